/*
 * Drives one simulated application by what its screen shows, and tells the ledger what this person
 * wrote, heard and lived through. Launch subscribes to the chat's events, and these alone open a
 * stay, fill it and end it in the ordinary way. The actions work the controls, and the results
 * come back later through those events. Crash and Supervise replace the application, so a
 * reference to it must not be kept across them.
 */
#include "soak/scenario/user.h"

#include "platform/controls/dropdown.h"
#include "platform/controls/toggle.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "simulation/room_visit.h"

namespace velmo::test {

User::User(Simulation& simulation, Ledger& ledger, std::string account, std::string scene)
    : account(std::move(account))
    , simulation_(simulation)
    , ledger_(ledger)
    , setup_{.scene = std::move(scene)}
{
    Launch();
}

void User::Launch()
{
    if (app_)
        simulation_.Remove(*app_);
    // A stay that is cut off here gets no ExpectExitNotice, since the process that would send the
    // notice is gone.
    stay_ = nullptr;
    app_ = &simulation_.Launch(setup_);

    auto& chat = app_->Get<VelmoChatManager>();
    chat.OnChatConnected.Subscribe(this, [this] {
        stay_ = &ledger_.BeginStay(VelmoGameManager::Instance()->UserId(),
                                   VelmoNetworkManager::Instance()->IsServerActive());
    });
    chat.OnGetMessage.Subscribe(this, [this](const MessageInfo& line) {
        if (!stay_)
            throw std::logic_error("a line arrived outside a room");
        ledger_.Hear(*stay_, line);
    });
    chat.OnChatDisconnected.Subscribe(this, [this] {
        ledger_.Note(account, "is out");
        // The stay is cleared first, so a line that arrives after the disconnection counts as an
        // error.
        if (const Stay* ended = std::exchange(stay_, nullptr); ended && ended->hosts)
            ledger_.ExpectExitNotice(*ended);
    });
}

void User::Approach()
{
    if (const std::string dialog = app_->Dialog(); !dialog.empty()) {
        const bool isWaiting = app_->Text("OkButton") == "キャンセル";
        // The cancel label marks a dialog that waits for something. Only one call in twenty gives
        // up on it: at one call per 0.3 s, as in Act, that is after about 6 s.
        if (isWaiting && simulation_.random.Below(20) != 0)
            return;
        // Only the first line of the dialog goes into the story; without a line break, find gives
        // npos and substr takes the whole text.
        ledger_.Note(account, "dismisses " + dialog.substr(0, dialog.find('\n')));
        app_->Click(app_->Shows("NoButton") ? "NoButton" : "OkButton");
    } else if (app_->Shows("LoginPanel")) {
        app_->Type("EmailField", account + "@example.com");
        app_->Type("PasswordField", "demo");
        app_->Click("LoginButton");
    } else if (app_->Shows("DecideButton")) {
        app_->Click("DecideButton");
    } else if (app_->Text("EnterRoomButton") == "入室") {
        PressEnter(*app_, account);
    }
}

std::string User::ChooseRecipient()
{
    const bool whispers = simulation_.random.Below(3) == 0;
    if (app_->Shows("PrivateToggle")) {
        const Handle<VelmoPlayerManager> host = VelmoPlayerManager::HostPlayer();
        // Set in both cases, so that the choice made for the previous line does not carry over.
        app_->Get<Toggle>("PrivateToggle").SetOn(whispers);
        return whispers ? host->playerUserId.Value().value() : "";
    }
    auto& dropdown = app_->Get<Dropdown>("SendTargetDropdown");
    for (const Handle<VelmoPlayerManager>& player : VelmoPlayerManager::PlayerList()) {
        const auto option =
            std::ranges::find(dropdown.Options(), player->playerNickName.Value().value_or("") + "のみに送信する");
        // Each player on offer gets a coin toss. With two of them, the first is chosen in 1/2 of
        // the cases, the second in 1/4, and in the last 1/4 the line goes to everyone after all.
        if (whispers && option != dropdown.Options().end() && simulation_.random.Below(2) == 0) {
            dropdown.Choose(static_cast<int>(option - dropdown.Options().begin()));
            return player->playerUserId.Value().value();
        }
    }
    dropdown.Choose(0);
    return {};
}

std::string User::Chat()
{
    app_->Enter();
    // ChooseRecipient uses the host without a check, so this has to come before it. An empty
    // result means that nothing was written.
    if (app_->Shows("Dialog") || !VelmoPlayerManager::HostPlayer() || !VelmoPlayerManager::LocalPlayer())
        return {};
    if (!app_->Shows("ChatPanel")) {
        app_->Click("ChatButton");
        return {};
    }
    // The ledger has to know the line and its recipient before the click, because a line may be
    // heard from then on.
    std::string text = ledger_.Write(*stay_, ChooseRecipient());
    app_->Type("ChatField", text);
    app_->Click("SendChatButton");
    // A text that is still in the field was not sent. It is returned all the same, but will not
    // come back.
    if (app_->Text("ChatField") == text)
        ledger_.Withdraw(*stay_, text);
    return text;
}

void User::Emote()
{
    app_->world.input.Press(Key::Shift);
    // Relies on the keys for the digits 1 to 5 having consecutive values.
    app_->world.input.Press(static_cast<Key>(static_cast<int>(Key::Digit1) + simulation_.random.Below(5)));
    app_->world.input.ReleaseAll();
}

void User::Leave()
{
    if (app_->Shows("Dialog"))
        return;
    ledger_.Note(account, "leaves");
    app_->Click("LeaveButton");
    // The confirmation needs a frame to appear. This steps the simulation directly, so Scenario's
    // checks do not run for that frame.
    simulation_.Step();
    if (app_->Shows("YesButton"))
        app_->Click("YesButton");
}

void User::CloseWindow()
{
    ledger_.Note(account, "closes the window");
    app_->world.RequestQuit();
}

void User::Crash(bool vanishes)
{
    // An exit notice that is under way would be lost with the process, which breaks no promise; let it go out first.
    simulation_.Step(4);
    ledger_.Note(account, vanishes ? "vanishes" : "crashes");
    // Both act on the old application's network and so must come before Launch. An hour is longer
    // than the whole run, so to the others the machine stays silent.
    if (vanishes)
        app_->network->Stall(std::chrono::hours(1));
    else
        app_->network->Crash();
    Launch();
}

void User::Supervise()
{
    // The list is emptied as it is read, so an error is judged once. This comes before the
    // relaunch below, which would replace the application together with its errors.
    for (const std::string& error : std::exchange(app_->errors, {})) {
        if (error.starts_with("velmo::"))
            throw std::runtime_error(Format("an error escaped at {}: {}", account, error));
    }
    if (app_->world.HasQuit())
        Launch();
}

} // namespace velmo::test
