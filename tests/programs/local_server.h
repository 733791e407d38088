#pragma once

#include "platform/system/files.h"
#include "programs/program.h"

#include <memory>

namespace velmo::test {

/// A running `velmo-server local`, and the users who visit it.
class LocalServer {
public:
    LocalServer()
    {
        if (!process.WaitForOutput("ready"))
            throw std::runtime_error("velmo-server did not start: " + process.Errors());
    }

    TemporaryFolder folder;
    Program process{"velmo-server", {"local", "--dir", folder / "server"}};

    Path Config() const { return folder / "server/velmo.toml"; }
    /// One JSON object per line.
    std::string Notices() const { return std::string(AsText(ReadFile(folder / "server/notices.jsonl"))); }

    /// Starts `velmo-visitor` as a demo account, such as "client1", with that account's own data folder.
    std::unique_ptr<Program> Visit(const std::string& account, std::vector<std::string> arguments = {},
                                   std::vector<std::string> environment = {}) const
    {
        arguments.insert(arguments.begin(),
                         {"--config", Config(), "--data-dir", folder / account, "--email", account + "@example.com"});
        return std::make_unique<Program>("velmo-visitor", std::move(arguments), std::move(environment));
    }
};

} // namespace velmo::test
