#pragma once

#include "core/game/velmo_game_manager.h"
#include "core/phone/velmo_restart_manager.h"
#include "fake_tracker/face_frames.h"
#include "fake_tracker/fake_tracker.h"
#include "fake_tracker/fixed_camera_list.h"
#include "fake_tracker/memory_udp_sockets.h"
#include "memory_network/memory_network.h"
#include "memory_network/memory_servers.h"
#include "platform/system/app_info.h"
#include "platform/system/preference_store.h"
#include "simulation/memory_credentials.h"
#include "sounds/stepped_sound_devices.h"
#include "support/temporary_folder.h"

namespace velmo::test {

class Simulation;

/// What a user's machine keeps from one run of the application to the next.
struct UserStorage {
    static constexpr const char* Version = "1.2.3";

    /// As after the first start, so that a phone does not relaunch.
    UserStorage() { preferences.SetString(VelmoRestartManager::RestartKey, Version); }

    TemporaryFolder dataFolder;
    PreferenceStore preferences;
    MemoryCredentials credentials;
};

struct AppSetup {
    /// As for `--scene`.
    std::string scene;
    /// Added to the configuration file.
    std::string toml;
    RuntimePlatform platform = RuntimePlatform::Linux;
    std::vector<std::string> cameras{"内蔵カメラ"};
    std::vector<std::string> microphones{"内蔵マイク", "ヘッドセット"};
    /// Runs the real `facetracker` over real sockets. It keeps the wall clock's pace, not the simulation's.
    bool realTracker = false;
    /// The servers' unless a test gives another.
    std::string accessKey = MemoryServers::AccessKey;
    /// Pass an earlier application's to start it again.
    std::shared_ptr<UserStorage> storage = std::make_shared<UserStorage>();
};

/// One whole application: the real scenes and logic, with only the edges swapped.
class SimulatedApp {
public:
    SimulatedApp(Simulation& simulation, AppSetup setup);

    Simulation& simulation;
    const std::shared_ptr<UserStorage> storage;
    const std::shared_ptr<MemoryNetwork> network;
    const std::shared_ptr<audio::SteppedSoundDevices> sound;
    /// Warnings and errors, and ordinary lines too once `world.log.verbose` is set.
    std::vector<std::string> log;
    std::vector<std::string> errors;
    /// The desktop's face tracker, which sees no face until `ShowFace`.
    const std::shared_ptr<FakeTracker> tracker = std::make_shared<FakeTracker>();
    const std::shared_ptr<MemoryUdpSockets> trackerPorts = std::make_shared<MemoryUdpSockets>();
    const std::shared_ptr<FixedCameraList> cameras = std::make_shared<FixedCameraList>();
    /// What the user picks in the next file dialog; empty cancels it.
    Path chosenFile;
    /// Its main thread stands still: it gets no frames, while its sockets and their threads go on.
    bool frozen = false;
    World world;

    /// Makes this the current world until another is entered, so that the test can call into it.
    World& Enter();

    /// These enter the world, and throw when there is no such thing. Of several objects of one name, a shown one is
    /// taken; a name may be a path, as in "AvatarPanel/DecideButton".
    template <class T>
    T& Get()
    {
        return *Enter().FindComponent<T>();
    }
    template <class T>
    T& Get(std::string_view name)
    {
        return *Object(name).GetComponent<T>();
    }
    SceneObject& Object(std::string_view name);
    VelmoGameManager& Game() { return Get<VelmoGameManager>(); }

    /// What a user does and sees. Acting on a control that cannot be used throws.
    void Click(std::string_view name);
    void Type(std::string_view field, std::string text);
    bool Shows(std::string_view name);
    /// The text of a label, field or button.
    std::string Text(std::string_view name);
    /// Empty while no dialog is shown.
    std::string Dialog();

    /// Has the desktop's tracker report this face once.
    void SendFace(MiensoData face);
    /// Runs the simulation while the desktop's tracker sees this face.
    void ShowFace(const MiensoData& face, double seconds = 1);

    /// Fills in the login panel, presses its button and runs the simulation until the answer shows.
    void LogIn(const std::string& email, const std::string& password = "demo");

private:
    void ProvideServices(const AppSetup& setup);
};

} // namespace velmo::test
