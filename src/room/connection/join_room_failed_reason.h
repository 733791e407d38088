#pragma once

#include <array>
#include <string_view>

namespace velmo {

enum class JoinRoomFailedReason { RoomNotFound, PlayerCountMax, InvalidRoom, Timeout, NoInternetConnection, Unknown };

constexpr std::string_view ToString(JoinRoomFailedReason reason)
{
    constexpr std::array names{"RoomNotFound", "PlayerCountMax",       "InvalidRoom",
                               "Timeout",      "NoInternetConnection", "Unknown"};
    return names.at(static_cast<std::size_t>(reason));
}

/// What the failure dialog tells the user.
constexpr std::string_view JoinRoomFailedMessages(JoinRoomFailedReason reason)
{
    constexpr std::array messages{
        "ルームが存在しない", "ルーム内人数が上限", "ルームが無効", "タイムアウト", "インターネット接続がありません",
        "原因不明",
    };
    return messages.at(static_cast<std::size_t>(reason));
}

/// The code that the back-end is sent.
constexpr std::string_view JoinRoomFailedReasonString(JoinRoomFailedReason reason)
{
    constexpr std::array codes{
        "RoomNotFound",   "System:RoomIsFull",           "System:InvalidRoom",
        "System:Timeout", "System:NoInternetConnection", "System:SystemError",
    };
    return codes.at(static_cast<std::size_t>(reason));
}

} // namespace velmo
