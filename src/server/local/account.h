#pragma once

#include "platform/system/files.h"

#include <chrono>
#include <string>
#include <vector>

namespace velmo {

struct Account {
    std::string email;
    std::string password;
    std::string userId;
    bool staff = false;
    /// Empty without a reservation.
    std::string room;
    /// From the moment of the login to the start of the reservation.
    std::chrono::minutes startsIn{};
};

/// Throws `SettingsError`.
std::vector<Account> ReadAccounts(const Path& path);

} // namespace velmo
