#pragma once

#include "platform/system/files.h"

#include <cstdio>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace velmo::test {

/// One run of `velmo-tools`, which is ended after two minutes at the latest. No argument may hold an apostrophe.
class ToolRun {
public:
    /// Standard output and standard error, as far as they have been read.
    std::string output;

    explicit ToolRun(std::initializer_list<std::string> arguments)
    {
        std::string command = "exec 2>&1 timeout 120 '" + (ProgramFolder() / "velmo-tools").string() + "'";
        for (const std::string& argument : arguments)
            command += " '" + argument + "'";
        pipe_ = popen(command.c_str(), "r");
    }

    ToolRun(const ToolRun&) = delete;
    ToolRun& operator=(const ToolRun&) = delete;

    ~ToolRun()
    {
        if (pipe_)
            pclose(pipe_);
    }

    /// Waits for one more line; false at the end of the output.
    bool ReadLine()
    {
        int next = 0;
        while (next != '\n' && (next = std::fgetc(pipe_)) != EOF)
            output += static_cast<char>(next);
        return next != EOF;
    }

    /// Waits for the end and gives the exit status, or -1 after a crash. Call it once.
    int Finish()
    {
        while (ReadLine()) { }
        const int status = pclose(std::exchange(pipe_, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::FILE* pipe_;
};

inline void ExpectToolRun(std::initializer_list<std::string> arguments, int status, const std::string& text)
{
    ToolRun run(arguments);
    EXPECT_EQ(run.Finish(), status) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr(text));
}

} // namespace velmo::test
