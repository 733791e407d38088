#pragma once

#include "app/application.h"
#include "window_driver/window_driver.h"

namespace velmo::test {

struct VisitPlan {
    std::string email;
    std::string password = "demo";
    /// Positions in the pickers; without one, the stored choice stays.
    std::optional<int> avatar;
    std::optional<int> background;
    /// A picture that the counselor adds and chooses.
    Path backgroundFile;
    /// Without one, the visit ends at the room-entry panel.
    std::string nickName;
    std::string comment;
    std::vector<std::string> publicLines;
    std::vector<std::string> privateLines;
    /// So many others must be in the room before the chat begins. A counselor then sees them all out.
    std::size_t company = 0;
    double staySeconds = 0;
    /// All in one run.
    int visits = 1;
    bool putsAway = false;
    Path screenshots;
    std::optional<std::pair<int, int>> size;
};

/// Plays one user's visit and prints what that user sees.
class Visitor {
public:
    Visitor(Application& application, VisitPlan plan);

    /// Throws when it cannot get as far as the plan goes, once the application has ended in good order.
    void Play();
    /// The same, as far as into the room. False when the plan ends sooner.
    bool Arrive();

private:
    void FollowPlan();
    /// False when this run has nothing left to do.
    bool WaitForStart();
    void PutAwayAndBringBack();

    void LogIn();
    void Prepare();
    void Pick(const std::string& panel, std::optional<int> index);
    void AddBackgroundFile();
    void EnterRoom();
    /// Leaves the chat panel open.
    void Chat();
    void Send(const std::string& text);
    void Stay();
    void LeaveRoom();
    void ComeAgain();
    void ReportUsage();
    void Quit();
    /// Throws when the visit has ended, once the dialog that says why has been printed.
    void RequireRoom();
    void WaitInRoom(const std::string& what, const std::function<bool()>& condition);

    static void Say(const std::string& line);
    void Watch();
    void WatchNameLabels();
    void WatchBubbles();
    void WatchMicrophone();
    void Photograph(const std::string& step);

    World& world_;
    QWindow& frame_;
    WindowDriver window_;
    VisitPlan plan_;
    std::string dialog_;
    std::vector<std::string> labels_;
    std::string microphone_;
    Handle<SceneObject> bubbleArea_;
    int bubbles_ = 0;
    int ownBubbles_ = 0;
    int photographs_ = 0;
};

} // namespace velmo::test
