/*
 * Turns the account entries of a settings file into a list in file order. Room names are swapped
 * for ids through a map that lives for one call, so a second read draws new ids.
 */
#include "server/local/account.h"

#include "platform/base/format.h"
#include "platform/system/settings_file.h"

#include <map>

namespace velmo {

std::vector<Account> ReadAccounts(const Path& path, const std::function<std::string()>& newRoomId)
{
    constexpr int minutesPerYear = 365 * 24 * 60;
    SettingsFile file = SettingsFile::Load(path);
    std::vector<Account> accounts;
    std::map<std::string, std::string> roomIds;
    for (int i = 0; i < file.Count("account"); ++i) {
        const auto key = [i](const char* name) { return Format("account[{}].{}", i, name); };
        Account& account = accounts.emplace_back();
        account.email = file.RequiredText(key("email"));
        account.password = file.RequiredText(key("password"));
        account.userId = file.RequiredText(key("userId"));
        account.staff = file.Flag(key("staff"));
        if (const std::string room = file.Text(key("room")); !room.empty()) {
            // Only a name not met before is inserted, so rooms a, b, a call `newRoomId` twice, and
            // the first and third accounts share an id.
            auto [named, isNew] = roomIds.try_emplace(room);
            if (isNew)
                named->second = newRoomId();
            account.room = named->second;
        }
        // A negative value puts the start before the login.
        account.startsIn =
            std::chrono::minutes(file.Integer(key("startsInMinutes"), 0, -minutesPerYear, minutesPerYear));
    }
    // Comes after the loop, once every known key has been asked for.
    file.RejectUnreadKeys();
    return accounts;
}

} // namespace velmo
