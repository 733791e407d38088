#pragma once

#include "common/message_info.h"

#include <cstddef>
#include <vector>

namespace velmo {

/// What one visit's chat log may take, so that no sender can make the replay to a newcomer outgrow what a person
/// could have said, make the exit notice outgrow what the back-end takes, or keep anybody else from being heard.
///
/// The log is shared out by place, not by the user id that a client claims: the counselor has a reserve of its
/// own, and each client place of the room a share that every connection holding that place in the visit draws on.
/// A share refills at about the pace of somebody typing fast, up to a burst, and gives a place at most its part of
/// the rest of the log in the whole visit. So nobody gets more by coming back under another id, and no place can
/// spend another's. A line is measured as the log and the exit notice hold it: every string as it reads in JSON, and
/// a fixed share for the entry itself. Times are the world's, in seconds.
class ChatBudget {
public:
    enum class Refusal { None, TooLong, SenderSpent, LogFull };

    /// The counselor's; the clients' places count from 1.
    static constexpr int CounselorPlace = 0;

    /// In bytes of UTF-8: several pages of Japanese, pasted at once.
    static constexpr std::size_t LongestText = 16 * 1024;
    /// What a client place may write at once: two of the longest pastes with room to spare, or some five
    /// hundred short lines.
    static constexpr std::size_t Burst = 48 * 1024;
    /// How fast a client place's share refills: a short line every three seconds, for as long as it likes.
    static constexpr double BytesPerSecond = 32;
    /// For the whole log.
    static constexpr std::size_t WholeLog = 4 * 1024 * 1024;
    /// Of the whole log, what only the counselor's own lines may take. The client places share the rest equally.
    static constexpr std::size_t CounselorReserve = 1024 * 1024;
    static constexpr std::size_t PerEntry = 64;

    /// A log that holds nothing yet, at `now`, for a room of `clientPlaces` client places.
    explicit ChatBudget(int clientPlaces = 0, double now = 0);

    static std::size_t Cost(const MessageInfo& line);

    /// Why the line must not go into the log from that place at that time, if it must not.
    Refusal Check(const MessageInfo& line, int place, double now) const;
    /// Counts the line against the place. Its share goes no lower than empty.
    void Spend(const MessageInfo& line, int place, double now);
    /// `Check` and, if it passes, `Spend`.
    Refusal Take(const MessageInfo& line, int place, double now);

    /// What the log holds, in all.
    std::size_t Spent() const { return total_; }
    /// What one client place may put into the log in a whole visit.
    std::size_t PlaceTotal() const;

private:
    struct Share {
        double credit = Burst;
        double at = 0;
        std::size_t spent = 0;
    };

    Share Refilled(int place, double now) const;

    /// The counselor's first.
    std::vector<Share> shares_;
    std::size_t total_ = 0;
};

} // namespace velmo
