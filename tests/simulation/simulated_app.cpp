/*
 * Builds one application around in-memory services and offers a user's actions on its controls.
 * The constructor hooks up the log, provides the services, parses the configuration and then
 * starts the scene, in that order, because the scene runs on what came before. Lookups through
 * Object and Get make this world the current one first. Clicks and typing take no simulated time
 * by themselves; LogIn and ShowFace also run the simulation, which steps all its applications.
 */
#include "simulation/simulated_app.h"

#include "app/scenes/scenes.h"
#include "platform/controls/button.h"
#include "platform/controls/input_field.h"
#include "platform/controls/toggle.h"
#include "platform/phone/face_mesh.h"
#include "platform/phone/orientation_sensor.h"
#include "platform/phone/permissions.h"
#include "platform/system/device.h"
#include "platform/system/file_dialog.h"
#include "simulation/idle_plugin.h"
#include "simulation/simulation.h"
#include "support/find_object.h"

namespace velmo::test {

namespace {

struct PlainDevice final : DeviceInspector {
    Pending<DeviceDescription> Describe() override { return Pending<DeviceDescription>::Resolved({}); }
};

// Answers from a variable that it refers to but does not own. `chosenFile` is declared before
// `world`, so it outlives the services held there.
struct ScriptedFileDialog final : FileDialog {
    explicit ScriptedFileDialog(Path& choice)
        : choice(choice)
    {
    }

    Pending<Path> Open(const std::string&, const FileFilter&) override
    {
        // Taking the choice also clears it, so one choice serves one dialog and the next is
        // cancelled unless the test picks again.
        return Pending<Path>::Resolved(std::exchange(choice, {}));
    }

    Path& choice;
};

void RequireUsable(const Control& control)
{
    if (!control.IsUsable())
        throw std::runtime_error(Format("{} cannot be used", control.Object().name));
}

} // namespace

// The world's seed is drawn from the simulation's generator, so the order of launches decides
// which seed an application gets.
SimulatedApp::SimulatedApp(Simulation& simulation, AppSetup setup)
    : simulation(simulation)
    , storage(setup.storage)
    , network(std::make_shared<MemoryNetwork>(simulation.internet))
    , sound(std::make_shared<audio::SteppedSoundDevices>(setup.microphones))
    , world(simulation.random.Next())
{
    // Set before anything else, so that lines written while the scene starts are caught. An error
    // lands in both lists. The callback holds `this`, so the object must not move.
    world.log.write = [this](log::Level level, std::string_view line) {
        log.emplace_back(line);
        if (level == log::Level::Error)
            errors.emplace_back(line);
    };
    const World::Scope scope(world);
    cameras->names = setup.cameras;
    ProvideServices(setup);
    // The test's text follows the generated one, whose last table is [web]. A key in `setup.toml`
    // with no table header before it therefore falls under [web].
    SettingsFile file =
        SettingsFile::Parse(simulation.Configuration(setup.accessKey) + setup.toml, storage->dataFolder / "velmo.toml");
    AppSettings settings = ReadAppSettings(file);
    if (!setup.realTracker) {
        // The tracker's files need only exist.
        settings.tracker.exePath = "/proc/self/exe";
        settings.tracker.modelPath = storage->dataFolder.GetPath();
    }
    StartScene(world, settings, setup.scene);
}

void SimulatedApp::ProvideServices(const AppSetup& setup)
{
    world.Provide(
        std::make_shared<AppInfo>(AppInfo{"Velmo", UserStorage::Version, setup.platform, storage->dataFolder / ""}));
    world.Provide<WallClock>(simulation.clock);
    // These pointers aim at members but share ownership of the whole storage, so it lives as long
    // as a service is in use.
    world.Provide(std::shared_ptr<PreferenceStore>(storage, &storage->preferences));
    world.Provide(std::shared_ptr<CredentialStore>(storage, &storage->credentials));
    // Sockets and processes are swapped together: the fake tracker's frames travel through
    // `trackerPorts`, and a real tracker needs real sockets.
    world.Provide<UdpSockets>(setup.realTracker ? MakeSystemUdpSockets() : trackerPorts);
    world.Provide<ChildProcesses>(setup.realTracker ? MakeSystemChildProcesses() : tracker);
    world.Provide<CameraList>(cameras);
    world.Provide<audio::SoundDevices>(sound);
    world.Provide<HttpClient>(simulation.web);
    world.Provide<FileDialog>(std::make_shared<ScriptedFileDialog>(chosenFile));
    world.Provide<DeviceInspector>(std::make_shared<PlainDevice>());
    world.Provide<transport::Network>(network);
    world.Provide<RuntimePermissions>(std::make_shared<GrantedPermissions>());
    world.Provide<OrientationSensor>(std::make_shared<WindowShapeOrientation>());
    world.Provide(std::make_shared<JavaBridge>());
    Java().Register(face_mesh::PluginClass, [] { return std::make_unique<IdlePlugin>(); });
}

World& SimulatedApp::Enter()
{
    simulation.Enter(world);
    return world;
}

SceneObject& SimulatedApp::Object(std::string_view name)
{
    const Handle<SceneObject> object = FindObject(Enter().Root(), name);
    if (!object)
        throw std::runtime_error(Format("there is no object named {}", name));
    return *object;
}

void SimulatedApp::Click(std::string_view name)
{
    RequireUsable(Get<Control>(name));
    // A toggle is tried first. Anything else must carry a Button, or the lookup fails.
    if (const Handle<Toggle> toggle = Object(name).GetComponent<Toggle>())
        toggle->Click();
    else
        Get<Button>(name).Click();
}

void SimulatedApp::Type(std::string_view field, std::string text)
{
    auto& input = Get<InputField>(field);
    RequireUsable(input);
    input.Select();
    input.Edit(std::move(text));
}

bool SimulatedApp::Shows(std::string_view name)
{
    // Searches without entering the world, so the test's current world stays as it is. An unknown
    // name gives false here, where Object would throw.
    const Handle<SceneObject> object = FindObject(world.Root(), name);
    return object && object->IsShown();
}

std::string SimulatedApp::Text(std::string_view name)
{
    const SceneObject& object = Object(name);
    const Handle<InputField> field = object.GetComponent<InputField>();
    // A field answers with its own text even if there are labels beneath it. For a button, the
    // label is found among its children.
    return field ? field->text : object.GetComponentInChildren<Label>()->text;
}

std::string SimulatedApp::Dialog()
{
    const Handle<SceneObject> text = world.Root().Find("DialogText");
    return text && text->IsShown() ? text->GetComponent<Label>()->text : "";
}

void SimulatedApp::SendFace(MiensoData face)
{
    face.time = world.Time();
    // The port is the one that the application put on the tracker's command line. Before the
    // tracker is started there is no such option to read, and the face is dropped.
    if (tracker->IsRunning())
        trackerPorts->Send(std::stoi(tracker->Option("--port")), EncodeFrame(face));
}

void SimulatedApp::ShowFace(const MiensoData& face, double seconds)
{
    // Two frames pass per face, which makes about 30 faces a second at 60 frames a second. The end
    // is measured in this world's time, so the application must be getting frames.
    for (const double end = world.Time() + seconds; world.Time() < end; simulation.Step(2))
        SendFace(face);
}

void SimulatedApp::LogIn(const std::string& email, const std::string& password)
{
    // A dialog left over from an earlier attempt is closed before the fields are filled in.
    if (Shows("Dialog"))
        Click("OkButton");
    Type("EmailField", email);
    Type("PasswordField", password);
    Click("LoginButton");
    // Covers the frame that the web holds an answer back, and leaves some for the panels to
    // change.
    simulation.Step(8);
}

} // namespace velmo::test
