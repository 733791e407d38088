#pragma once

#include "platform/system/credential_store.h"

namespace velmo::test {

/// Without `available`, it is a machine that has no protected storage. A `locked` one says that it can keep a secret,
/// and then keeps none.
struct MemoryCredentials final : CredentialStore {
    std::string secret;
    bool available = true;
    bool locked = false;

    Pending<std::string> Read() override { return Pending<std::string>::Resolved(secret); }
    Pending<bool> CanKeep() override { return Pending<bool>::Resolved(available); }
    Pending<bool> Write(const std::string& value) override
    {
        const bool kept = available && !locked;
        if (kept)
            secret = value;
        return Pending<bool>::Resolved(kept);
    }
    void Remove() override { secret.clear(); }
};

} // namespace velmo::test
