#pragma once

#include "platform/system/credential_store.h"

namespace velmo::test {

struct MemoryCredentials final : CredentialStore {
    std::string secret;

    Pending<std::string> Read() override { return Pending<std::string>::Resolved(secret); }
    void Write(const std::string& value) override { secret = value; }
    void Remove() override { secret.clear(); }
};

} // namespace velmo::test
