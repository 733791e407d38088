#pragma once

#include "room/connection/velmo_player_manager.h"
#include "room/sync/online_avatar_manager.h"
#include "simulation/room_visit.h"

#include <gmock/gmock.h>

namespace velmo::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// This application's copy of a user's player object. Enters the application.
inline VelmoPlayerManager& Player(SimulatedApp& app, const std::string& nickName)
{
    app.Enter();
    for (const auto& player : VelmoPlayerManager::PlayerList()) {
        if (player->playerNickName.Value() == nickName)
            return *player;
    }
    throw std::runtime_error(nickName + " is not in the room");
}

/// The model that this application shows for a user.
inline SceneObject& Model(SimulatedApp& app, const std::string& nickName)
{
    for (const auto& model : Player(app, nickName).AvatarManager()->onlineAvatars) {
        if (model->IsShown())
            return *model;
    }
    throw std::runtime_error(nickName + " has no avatar");
}

class PresenceFixture : public testing::Test {
protected:
    /// Long enough for the seating, the avatars and the labels to appear.
    static constexpr double SettlingTime = 1.5;

    /// User i has avatar i + 1. The third is on a phone.
    void FillRoom(std::size_t count)
    {
        for (std::size_t i = apps.size(); i < count; ++i) {
            SimulatedApp& app = sim.Launch({.scene = i == 2 ? "mobile" : "desktop"});
            ReachEntryPanel(app, names[i]);
            app.Get<AvatarManager>().ChangeAvatar(static_cast<int>(i) + 1);
            Enter(app, names[i]);
        }
        sim.Run(SettlingTime);
    }

    void Enter(SimulatedApp& app, const std::string& nickName)
    {
        PressEnter(app, nickName);
        ASSERT_TRUE(sim.RunUntil([&] { return HasEntered(app); }));
        apps.push_back(&app);
    }

    void Leave(std::size_t user)
    {
        apps[user]->Click("LeaveButton");
        ASSERT_TRUE(sim.RunUntil([&] { return apps[user]->Shows("YesButton"); }));
        apps[user]->Click("YesButton");
        sim.Run(SettlingTime);
    }

    const std::vector<std::string> names{"counselor", "client1", "client2", "client3"};
    Simulation sim;
    std::vector<SimulatedApp*> apps;
};

} // namespace velmo::test
