#pragma once

#include "platform/system/text.h"
#include "simulation/room_visit.h"
#include "ui/chat/chat_log_ui.h"
#include "ui/chat/velmo_chat_ui_manager.h"

#include <gmock/gmock.h>

namespace velmo::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// "name:text", after "> " for an own line, and before the private mark in brackets.
inline std::vector<std::string> Bubbles(SimulatedApp& app)
{
    std::vector<std::string> lines;
    for (const Handle<ChatLogUI>& bubble : app.Object("Bubbles").GetComponentsInChildren<ChatLogUI>()) {
        lines.push_back(Format("{}{}:{}", bubble->background->sprite == bubble->myBackgroundSprite ? "> " : "",
                               bubble->nameText->text, ReplaceAll(bubble->messageText->text, "\n", "")));
        if (bubble->privateText->Object().IsActive())
            lines.back() += Format(" ({})", bubble->privateText->text);
    }
    return lines;
}

inline Dropdown& SendTargets(SimulatedApp& app)
{
    return app.Get<Dropdown>("SendTargetDropdown");
}

/// A room whose counselor, 先生, has the chat open.
class ChatFixture : public testing::Test {
protected:
    void Settle() { sim.Run(0.3); }

    /// Enters and opens the chat.
    SimulatedApp& Join(const std::string& account, Visit visit)
    {
        SimulatedApp& app = EnterRoom(sim, account, std::move(visit));
        Settle();
        app.Click("ChatButton");
        Settle();
        return app;
    }

    void Say(SimulatedApp& app, const std::string& text)
    {
        app.Type("ChatField", text);
        app.Click("SendChatButton");
        Settle();
    }

    void Leave(SimulatedApp& app)
    {
        app.Click("LeaveButton");
        Settle();
        app.Click("YesButton");
        Settle();
    }

    /// Enters again in the same run of the application.
    void Return(SimulatedApp& app, const std::string& account, const std::string& nickName)
    {
        ReachEntryPanel(app, account);
        app.Get<InputField>("CommentField").text.clear();
        PressEnter(app, nickName);
        ASSERT_TRUE(sim.RunUntil([&] { return HasEntered(app); }));
        Settle();
    }

    /// The chat member of each exit notice that has one.
    std::vector<std::string> ReportedLogs() const
    {
        std::vector<std::string> logs;
        for (const JsonRecord& notice : sim.web->Notices("exit.php")) {
            if (const auto chat = notice.Get<std::string>("chat"); !chat.empty())
                logs.push_back(chat);
        }
        return logs;
    }

    Simulation sim;
    SimulatedApp& counselor = Join("counselor", {.nickName = "先生"});
};

} // namespace velmo::test
