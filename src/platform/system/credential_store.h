#pragma once

#include "platform/base/pending.h"
#include "platform/base/services.h"

#include <string>

namespace velmo {

/// One secret in the operating system's protected storage. Where there is no such storage, nothing is kept.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// Empty when none is kept.
    virtual Pending<std::string> Read() = 0;
    /// Whether a secret written now would be kept. It asks the storage, which may take a moment.
    virtual Pending<bool> CanKeep() = 0;
    virtual void Write(const std::string& secret) = 0;
    virtual void Remove() = 0;
};

/// The current world's.
inline CredentialStore& Credentials()
{
    return Services::Current().Get<CredentialStore>();
}

} // namespace velmo
