/*
 * Picks out the matches that can be joined for a room and puts them in order, reading the text and
 * time entries that the host published.
 */
#include "room/connection/room_match.h"

#include "platform/system/wall_clock.h"

#include <algorithm>

namespace velmo {

namespace {

constexpr std::chrono::hours OldestMatch{24};

std::optional<LocalTime> CreationTime(const Match& match)
{
    return ParseTime(match.Text(MatchKeyCreatedAt).value_or(""), CreatedAtPattern);
}

bool IsTimeExceeded(LocalTime createdAt, std::chrono::hours threshold)
{
    // The comparison is strict: a match exactly 24 hours old stays, and so does one dated in the
    // future.
    return Clock().Now() - createdAt > threshold;
}

} // namespace

bool IsMatchOfRoom(const Match& match, std::string_view roomId)
{
    return match.data.contains(MatchKeyHostAddress) && match.data.contains(MatchKeyHostPort)
        && match.data.contains(MatchKeyCreatedAt) && match.Text(MatchKeyRoomId) == roomId;
}

std::vector<Match> SortMatchesByDate(std::vector<Match> matches)
{
    std::erase_if(matches, [](const Match& match) {
        const std::optional<LocalTime> createdAt = CreationTime(match);
        return !createdAt || IsTimeExceeded(*createdAt, OldestMatch);
    });
    // Unreadable times are gone by now, so real times are compared. Matches of the same second
    // keep their order.
    std::ranges::stable_sort(matches, std::greater(), CreationTime);
    return matches;
}

} // namespace velmo
