#pragma once

#include "platform/system/credential_store.h"

namespace velmo::test {

/// Without `available`, it is a machine that has no protected storage.
struct MemoryCredentials final : CredentialStore {
    std::string secret;
    bool available = true;

    Pending<std::string> Read() override { return Pending<std::string>::Resolved(secret); }
    Pending<bool> CanKeep() override { return Pending<bool>::Resolved(available); }
    void Write(const std::string& value) override
    {
        if (available)
            secret = value;
    }
    void Remove() override { secret.clear(); }
};

} // namespace velmo::test
