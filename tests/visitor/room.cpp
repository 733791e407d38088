/*
 * Plays the part of a visit that takes place in the room: getting in, waiting there, leaving, and
 * finally quitting. Waits inside the room also end when the room disappears, and RequireRoom then
 * turns that into an exception. The conditions read dialog_ and labels_, which Watch refreshes
 * while window_.watch is set, so the watch must stay in place until Quit removes it.
 */
#include "visitor/visitor.h"

#include "core/game/velmo_game_manager.h"
#include "platform/controls/button.h"
#include "platform/controls/label.h"
#include "programs/usage.h"
#include "room/connection/velmo_room_manager.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

namespace velmo::test {

namespace {

/// A client waits this long for the counselor.
constexpr double LongestWait = 600;

} // namespace

void Visitor::EnterRoom()
{
    window_.Type("NickNameField", plan_.nickName);
    if (!plan_.comment.empty())
        window_.Type("CommentField", plan_.comment);

    QElapsedTimer sincePress;
    std::uint64_t pressedInFrame = 0;
    const Referable listener;
    // The timer starts in the button's own click event, subscribed before the click, so the time
    // the driver spends on finding and pressing the button is not counted.
    window_.Find("EnterRoomButton")->GetComponent<Button>()->onClick.Subscribe(&listener, [&] {
        sincePress.start();
        pressedInFrame = world_.FrameCount();
    });
    window_.Click("EnterRoomButton");
    // Matches just the beginning of the dialog, so whatever follows it may vary. Without this, a
    // refused entry would be waited on for the full 600 seconds.
    const auto hasFailed = [this] { return dialog_.starts_with("入室に失敗"); };
    window_.WaitUntil(
        "the room", [&] { return window_.Shows("CounselingRoom") || hasFailed(); }, LongestWait);
    // Taken as soon as the room shows, so the wait for a name below adds nothing to it. It is
    // printed after RequireRoom has confirmed the place.
    const std::string duration = Format("{} ms, {} frames", sincePress.elapsed(), world_.FrameCount() - pressedInFrame);

    // One who finds the room full is shown it for a moment, but never gets a name there.
    window_.WaitUntil("a place in the room", [this] {
        return !window_.Shows("CounselingRoom") || !VelmoRoomManager::LocalPlayerNickName().empty();
    });
    RequireRoom();
    Say("entry took " + duration);
    Say("entered");
    WaitInRoom("company", [this] { return labels_.size() >= plan_.company; });
}

void Visitor::Stay()
{
    // Milliseconds, so a stay of 2.5 seconds becomes 2500. The time runs from here, after the
    // chat.
    const QDeadlineTimer end(static_cast<qint64>(plan_.staySeconds * 1000));
    WaitInRoom("the end of the stay", [&] { return end.hasExpired(); });
    if (!plan_.screenshots.empty()) {
        Photograph("chat");
        window_.Click("CloseChatButton");
        Photograph("room");
    }
    const World::Scope scope(world_);
    // The list of players includes the counselor, so a size of one means that the others have
    // gone. Clients skip this wait.
    if (plan_.company > 0 && VelmoGameManager::Instance()->CurrentRole() == RoleEnum::Counselor)
        WaitInRoom("the others to leave", [] { return VelmoRoomManager::Players().size() == 1; });
}

// The limit grows with the stay: 900 seconds of stay may take up to 1500 here, where LongestWait
// alone would cut it short.
void Visitor::WaitInRoom(const std::string& what, const std::function<bool()>& condition)
{
    window_.WaitUntil(
        what, [&] { return !window_.Shows("CounselingRoom") || condition(); }, plan_.staySeconds + LongestWait);
    RequireRoom();
}

// Prints the names that were not there at the last look. The list is replaced as a whole, so a
// name that goes and comes back is printed again.
void Visitor::WatchNameLabels()
{
    std::vector<std::string> shown;
    if (const Handle<SceneObject> root = world_.Root().Find("NameLabels")) {
        for (const Handle<Label>& label : root->GetComponentsInChildren<Label>()) {
            if (label->Object().IsShown() && !label->text.empty())
                shown.push_back(label->text);
        }
    }
    for (const std::string& name : shown) {
        if (std::ranges::find(labels_, name) == labels_.end())
            Say("label: " + name);
    }
    labels_ = std::move(shown);
}

void Visitor::LeaveRoom()
{
    window_.Click("LeaveButton");
    window_.Click("YesButton");
    window_.WaitFor("LoginPanel");
    if (plan_.visits > 1)
        ReportUsage();
}

// Begins at the login panel that LeaveRoom waited for. The start-up wait and the window size
// belong to Arrive and are not repeated.
void Visitor::ComeAgain()
{
    bubbles_ = 0;
    LogIn();
    Prepare();
    EnterRoom();
    Chat();
    Stay();
    LeaveRoom();
}

void Visitor::ReportUsage()
{
    // By then the exit notice has gone and the links have closed.
    window_.Wait(2);
    const Usage usage = UsageOf(static_cast<int>(QCoreApplication::applicationPid()));
    Say(Format("holding {:.1f} MB, {} threads, {} sockets", usage.megabytes, usage.threads, usage.sockets));
}

void Visitor::Quit()
{
    // Watch throws when the application has quit without relaunching, which is just what the wait
    // below looks for.
    window_.watch = {};
    // Quitting waits for the exit notice.
    world_.RequestQuit();
    window_.WaitUntil("the application's end", [this] { return world_.HasQuit(); });
}

void Visitor::RequireRoom()
{
    if (window_.Shows("CounselingRoom"))
        return;
    // The dialog may come later than the room's disappearance. Watch fills dialog_ and prints it
    // while this waits.
    window_.WaitUntil("the reason", [this] { return !dialog_.empty(); });
    Photograph("turned-out");
    throw std::runtime_error("the visit ended before its time");
}

} // namespace velmo::test
