#pragma once

namespace velmo {

/// How a login ended.
enum class LoginResultEnum {
    Success,
    Failed_InvalidInput,
    Failed_NoReservation,
    Failed_TooEarlyToEnterRoom,
    Failed_NoInternetConnection,
    Failed_Unknown
};

} // namespace velmo
