/*
 * Every update of the player list deals the labels out afresh: all are hidden, then one is shown
 * and initialised for each player but the local one. Labels left over stay hidden for later use,
 * and new ones are made only when the list has run out.
 */
#include "ui/name_labels/velmo_user_name_ui_manager.h"

#include "core/game/velmo_game_manager.h"
#include "room/connection/velmo_room_manager.h"

namespace velmo {

void VelmoUserNameUIManager::Start()
{
    VelmoGameManager::Instance()->RoomManager<VelmoRoomManager>()->OnPlayerListUpdated.Subscribe(
        this, &VelmoUserNameUIManager::UpdatePlayerNameUIList);
}

void VelmoUserNameUIManager::OnDisable()
{
    for (const Handle<VelmoUserNameUI>& label : std::exchange(nameUIList, {})) {
        if (label)
            label->Object().Destroy();
    }
}

void VelmoUserNameUIManager::UpdatePlayerNameUIList(const VelmoPlayerManager::List& players)
{
    // The list still changes while the player objects go, after the room's screen has.
    if (!IsRunning())
        return;
    // Labels can destroy themselves, and the empty handles they leave must go before the loop
    // below uses them.
    std::erase(nameUIList, Handle<VelmoUserNameUI>());
    for (const Handle<VelmoUserNameUI>& label : nameUIList)
        label->Object().SetActive(false);

    std::size_t used = 0;
    for (const Handle<VelmoPlayerManager>& player : players) {
        if (player->IsLocalPlayer())
            continue;
        if (used == nameUIList.size())
            nameUIList.push_back(
                nameUIRoot->Instantiate(userNameTemplate, "NameLabel").GetComponent<VelmoUserNameUI>());
        VelmoUserNameUI& label = *nameUIList[used++];
        // Must come before Initialize, which returns at once while the label is hidden.
        label.Object().SetActive(true);
        label.Initialize(*player);
    }
}

} // namespace velmo
