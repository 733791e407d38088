#include "programs/program.h"

#include <gmock/gmock.h>

// The keychain library picks its back-end once per process, so each case runs in a child with a session of its own.

namespace velmo {
namespace {

/// Runs keychain-probe after `setUp`, and checks that the secret is in no file afterwards.
std::string RunInSession(const std::string& setUp)
{
    const test::TemporaryFolder home;
    const std::string folder = home.GetPath();
    test::Program session("dbus-run-session",
                          {"--", "sh", "-c", setUp + "\n\"$0\"", ProgramFolder() / "keychain-probe"},
                          {"HOME=" + folder, "XDG_DATA_HOME=" + folder, "XDG_CONFIG_HOME=" + folder,
                           "XDG_RUNTIME_DIR=" + folder, "DISPLAY=", "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(session.Wait(), 0) << session.Errors();
    EXPECT_EQ(test::Program("grep", {"-r", "-D", "skip", "correct horse", folder}).Wait(), 1);
    return session.Output();
}

TEST(Keychain, KeepsEachEntryInTheSecretService)
{
    EXPECT_THAT(RunInSession("echo -n unlock | gnome-keyring-daemon --unlock --components=secrets"),
                testing::HasSubstr("can keep [yes] kept [correct horse] other [] removed []"));
}

TEST(Keychain, KeepsNothingWithoutASecretService)
{
    EXPECT_THAT(RunInSession("export DBUS_SESSION_BUS_ADDRESS=unix:path=$HOME/none"),
                testing::HasSubstr("can keep [no] kept [] other [] removed []"));
}

} // namespace
} // namespace velmo
