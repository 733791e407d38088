#pragma once

#include "platform/net/match.h"

// What a host publishes about its room, and how a search reads it.

namespace velmo {

inline constexpr auto MatchKeyHostAddress = "HostAddress";
inline constexpr auto MatchKeyHostPort = "HostPort";
inline constexpr auto MatchKeyRoomId = "RoomId";
inline constexpr auto MatchKeyCreatedAt = "CreatedAt";
inline constexpr auto MatchKeyUpdatedAt = "UpdatedAt";
inline constexpr auto MatchKeyPlayerCount = "PlayerCount";

/// Local time, with these very separators in every locale.
inline constexpr std::string_view CreatedAtPattern = "MM/dd/yyyy HH:mm:ss";

/// The match names this room, a host and a creation time.
bool IsMatchOfRoom(const Match& match, std::string_view roomId);

/// Newest first, without those whose creation time is unreadable or more than a day ago.
std::vector<Match> SortMatchesByDate(std::vector<Match> matches);

} // namespace velmo
