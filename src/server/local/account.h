#pragma once

#include "platform/system/files.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace velmo {

struct Account {
    std::string email;
    std::string password;
    std::string userId;
    bool staff = false;
    /// Empty without a reservation. In the file, a name that the accounts of one room share; once read, that room's id.
    std::string room;
    /// From the moment of the login to the start of the reservation.
    std::chrono::minutes startsIn{};
};

/// Throws `SettingsError`. Each room that the file names gets an id from `newRoomId`, for every account that names it.
std::vector<Account> ReadAccounts(const Path& path, const std::function<std::string()>& newRoomId);

} // namespace velmo
