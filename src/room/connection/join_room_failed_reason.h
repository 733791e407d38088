#pragma once

#include <array>
#include <string_view>

namespace velmo {

/// `HostedElsewhere`: the counselor found its room published by another application, which it never enters.
/// `AccessRefused`: a server does not take the access key of this installation, which only the operator can mend.
/// `MatchRefused`: the matchmaker did not publish the room of a counselor who hosts it, as when its list is full.
enum class JoinRoomFailedReason {
    RoomNotFound,
    PlayerCountMax,
    InvalidRoom,
    Timeout,
    NoInternetConnection,
    Unknown,
    HostedElsewhere,
    AccessRefused,
    MatchRefused,
};

constexpr std::string_view ToString(JoinRoomFailedReason reason)
{
    constexpr std::array names{"RoomNotFound",    "PlayerCountMax",       "InvalidRoom",
                               "Timeout",         "NoInternetConnection", "Unknown",
                               "HostedElsewhere", "AccessRefused",        "MatchRefused"};
    return names.at(static_cast<std::size_t>(reason));
}

/// What the failure dialog tells the user.
constexpr std::string_view JoinRoomFailedMessages(JoinRoomFailedReason reason)
{
    constexpr std::array messages{
        "ルームが存在しない",
        "ルーム内人数が上限",
        "ルームが無効",
        "タイムアウト",
        "インターネット接続がありません",
        "原因不明",
        "この相談室は、すでに別の場所で\n開かれています。\n"
        "安全のため入室を中止しました。\n運営担当者へご連絡ください。",
        "この端末の接続設定が\nサーバーに受け付けられませんでした。\n運営担当者へご連絡ください。",
        "相談室を公開できませんでした",
    };
    return messages.at(static_cast<std::size_t>(reason));
}

/// The code that the back-end is sent.
constexpr std::string_view JoinRoomFailedReasonString(JoinRoomFailedReason reason)
{
    constexpr std::array codes{
        "RoomNotFound",
        "System:RoomIsFull",
        "System:InvalidRoom",
        "System:Timeout",
        "System:NoInternetConnection",
        "System:SystemError",
        "System:RoomHostedElsewhere",
        "System:AccessRefused",
        "System:RoomNotPublished",
    };
    return codes.at(static_cast<std::size_t>(reason));
}

} // namespace velmo
