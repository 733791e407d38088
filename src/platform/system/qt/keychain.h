#pragma once

#include "platform/system/credential_store.h"

#include <chrono>

namespace velmo {

/// How long a call to the keychain may take. A keychain that works answers within milliseconds; a locked one may be
/// showing a prompt, which holds the keyboard of the whole display for as long as it stays.
constexpr std::chrono::milliseconds KeychainPatience{3000};

/// The entry of that name in the desktop's keychain. It needs Qt's event loop on the calling thread.
std::shared_ptr<CredentialStore> MakeKeychainEntry(const std::string& service, const std::string& entry);

} // namespace velmo
