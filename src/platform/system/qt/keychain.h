#pragma once

#include "platform/system/credential_store.h"

namespace velmo {

/// The entry of that name in the desktop's keychain. It needs Qt's event loop on the calling thread.
std::shared_ptr<CredentialStore> MakeKeychainEntry(const std::string& service, const std::string& entry);

} // namespace velmo
