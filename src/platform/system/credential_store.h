#pragma once

#include "platform/base/pending.h"
#include "platform/base/services.h"

#include <string>

namespace velmo {

/// One secret in the operating system's protected storage. Where there is no such storage, nothing is kept.
/// Every call answers within a few seconds: a storage that fails, waits for the user to unlock it or does not answer
/// in that time counts as one that keeps nothing.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// Empty when none is kept.
    virtual Pending<std::string> Read() = 0;
    /// Whether a secret written now would be kept. It asks the storage, which may take a moment.
    virtual Pending<bool> CanKeep() = 0;
    /// Whether it was kept.
    virtual Pending<bool> Write(const std::string& secret) = 0;
    virtual void Remove() = 0;
};

/// The current world's.
inline CredentialStore& Credentials()
{
    return Services::Current().Get<CredentialStore>();
}

} // namespace velmo
