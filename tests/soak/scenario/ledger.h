#pragma once

#include "common/message_info.h"
#include "simulation/simulation.h"

#include <deque>

namespace velmo::test {

/// One user's time in a room, and the lines that came in it.
struct Stay {
    std::string userId;
    bool hosts = false;
    std::vector<MessageInfo> heard;
    std::vector<std::string> written;
};

/// Records who heard what, and throws as soon as that cannot be right. Every line's text is unique.
class Ledger {
public:
    explicit Ledger(Simulation& simulation)
        : simulation_(simulation)
    {
    }

    std::vector<std::string> story;
    int linesHeard = 0;

    void Note(std::string_view who, std::string_view what);

    Stay& BeginStay(std::string userId, bool hosts);
    /// Gives the text for a new line. An empty recipient is everyone.
    std::string Write(Stay& stay, const std::string& recipientId);
    /// The panel kept the line in its field: it is not due to come back.
    void Withdraw(Stay& stay, const std::string& text);
    void Hear(Stay& stay, const MessageInfo& line);
    /// The host's application is still running, so its exit notice is due.
    void ExpectExitNotice(const Stay& stay) { awaitedNotices_.push_back(&stay); }

    /// Every stay heard its host's lines once and in order, up to where it ended.
    void CheckOrder() const;
    /// A stay that goes on has heard everything, its own lines included.
    void CheckComplete(const Stay& stay, const Stay& host) const;
    void CheckExitNotices() const;

private:
    struct Intent {
        std::string senderId;
        std::string recipientId;
        const Stay* host = nullptr;

        bool IsFor(const std::string& userId) const
        {
            return recipientId.empty() || userId == senderId || userId == recipientId;
        }
    };

    std::vector<std::string> TextsFor(const Stay& stay, const std::string& userId) const;

    Simulation& simulation_;
    std::deque<Stay> stays_;
    std::map<std::string, Intent> intents_;
    std::vector<const Stay*> awaitedNotices_;
};

} // namespace velmo::test
