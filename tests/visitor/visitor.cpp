/*
 * Drives one planned visit from the start-up to the end of the application, and prints changes in
 * what the window shows. FollowPlan sets the order of the steps, while Watch, hooked into the
 * window driver, compares the dialog, the name labels and the microphone button with what it saw
 * last. The steps read those remembered values, so a refused login is noticed through dialog_.
 */
#include "visitor/visitor.h"

#include "platform/controls/label.h"
#include "platform/phone/restarter.h"
#include "platform/system/text.h"

#include <iostream>

namespace velmo::test {

Visitor::Visitor(Application& application, VisitPlan plan)
    : world_(application.GetWorld())
    , frame_(application.Window())
    , window_(world_, application.Window())
    , plan_(std::move(plan))
{
    window_.watch = [this] { Watch(); };
}

void Visitor::Play()
{
    try {
        FollowPlan();
    } catch (const std::exception&) {
        // The application is ended in good order before the exception goes on to the caller.
        Quit();
        throw;
    }
}

void Visitor::FollowPlan()
{
    if (!Arrive())
        return;
    Chat();
    Stay();
    // No Quit here: the relaunch ends this process, and the next run finishes in WaitForStart.
    if (plan_.putsAway)
        return PutAwayAndBringBack();
    LeaveRoom();
    // Starts at one because the first visit is already over: three visits come again twice.
    for (int visit = 1; visit < plan_.visits; ++visit)
        ComeAgain();
    Quit();
    Say("left");
}

bool Visitor::Arrive()
{
    if (!WaitForStart())
        return false;
    if (plan_.size)
        world_.screen.requestedSize = {plan_.size->first, plan_.size->second};
    LogIn();
    Prepare();
    if (plan_.nickName.empty())
        return false;
    EnterRoom();
    return true;
}

void Visitor::LogIn()
{
    if (window_.Shows("Dialog")) {
        Photograph("hint");
        window_.Click("OkButton");
    }
    window_.Type("EmailField", plan_.email);
    window_.Type("PasswordField", plan_.password);
    Photograph("login");
    window_.Click("LoginButton");
    // Success hides the panel and refusal opens a dialog, so either one ends the wait. The panel
    // then tells which it was.
    window_.WaitUntil("the login's result", [this] { return !window_.Shows("LoginPanel") || !dialog_.empty(); });
    if (window_.Shows("LoginPanel")) {
        Photograph("refused");
        throw std::runtime_error("the login failed");
    }
    Say("logged in");
}

void Visitor::Say(const std::string& line)
{
    // The flush lets a process that reads this output see each line at once.
    std::cout << line << std::endl;
}

void Visitor::Watch()
{
    if (world_.HasQuit() && !world_.State<Restarter>().IsRelaunching())
        throw std::runtime_error("the application was ended before the visit was over");
    WatchBubbles();
    // A dialog under the restart cover counts as none.
    const std::string dialog = window_.Shows("Dialog") && !window_.Shows("RestartCover")
        ? window_.Find("DialogText")->GetComponent<Label>()->text
        : "";
    // The empty text is stored too, so the same message is printed again when it reappears after
    // closing. Line breaks are removed to keep it on one line.
    if (std::exchange(dialog_, dialog) != dialog && !dialog.empty())
        Say("dialog: " + ReplaceAll(dialog, "\n", ""));
    WatchNameLabels();
    WatchMicrophone();
}

void Visitor::WatchMicrophone()
{
    // The last name is kept while the button is hidden, so a later visit prints it just when it
    // differs.
    if (!window_.Shows("MuteButton"))
        return;
    const std::string name = window_.Find("MuteButton")->GetComponentInChildren<Label>()->text;
    if (std::exchange(microphone_, name) != name)
        Say("microphone: " + name);
}

void Visitor::Photograph(const std::string& step)
{
    if (plan_.screenshots.empty())
        return;
    // Lets pictures load and buttons finish their bounce.
    window_.Wait(0.4);
    std::filesystem::create_directories(plan_.screenshots);
    // The number runs on through all visits, so a repeated step gets a new file: 01-hint.png,
    // 02-login.png and so on.
    const Path file = plan_.screenshots / Format("{:02}-{}.png", ++photographs_, step);
    if (!window_.Screenshot().save(QString::fromStdString(file)))
        throw FileError(file, "cannot be written");
}

} // namespace velmo::test
