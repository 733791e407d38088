#include "platform/base/format.h"
#include "platform/system/qt/keychain.h"
#include "programs/program.h"

#include <gmock/gmock.h>

// The keychain library picks its back-end once per process, so each case runs in a child with a session of its own.

namespace velmo {
namespace {

/// The daemon returns before its name is on the bus.
constexpr const char* UnlockedKeyring =
    "echo -n unlock | gnome-keyring-daemon --unlock --components=secrets >/dev/null\n"
    "gdbus wait --session --timeout 30 org.freedesktop.secrets";

/// Runs keychain-probe with `arguments` after `setUp`, and checks that the secret is in no file afterwards.
std::string RunInSession(const std::string& setUp, const std::string& arguments = {}, const std::string& tearDown = {})
{
    const test::TemporaryFolder home;
    const std::string folder = home.GetPath();
    test::Program session("dbus-run-session",
                          {"--", "sh", "-c", setUp + "\ntimeout 30 \"$0\" " + arguments + "\n" + tearDown,
                           ProgramFolder() / "keychain-probe"},
                          {"HOME=" + folder, "XDG_DATA_HOME=" + folder, "XDG_CONFIG_HOME=" + folder,
                           "XDG_RUNTIME_DIR=" + folder, "DISPLAY=", "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(session.Wait(), 0) << session.Errors();
    EXPECT_EQ(test::Program("grep", {"-r", "-D", "skip", "correct horse", folder}).Wait(), 1);
    return session.Output();
}

/// The milliseconds of the probe's slowest call.
int SlowestCall(const std::string& output)
{
    const std::size_t start = output.find("slowest call [");
    EXPECT_NE(start, std::string::npos) << output;
    return start == std::string::npos ? -1 : std::stoi(output.substr(start + 14));
}

TEST(Keychain, KeepsEachEntryInTheSecretService)
{
    EXPECT_THAT(RunInSession(UnlockedKeyring),
                testing::HasSubstr("can keep [yes] written [yes] kept [correct horse] other [] removed []"));
}

TEST(Keychain, KeepsNothingWithoutASecretService)
{
    EXPECT_THAT(RunInSession("export DBUS_SESSION_BUS_ADDRESS=unix:path=$HOME/none"),
                testing::HasSubstr("can keep [no] written [no] kept [] other [] removed []"));
}

TEST(Keychain, ALockedKeyringKeepsNothingAndSaysSo)
{
    // Its prompt cannot open without a display, as when the user dismisses it.
    const std::string output = RunInSession(Format("{}\ngdbus call --session --dest org.freedesktop.secrets "
                                                   "--object-path /org/freedesktop/secrets --method "
                                                   "org.freedesktop.Secret.Service.Lock "
                                                   "\"['/org/freedesktop/secrets/collection/login']\" >/dev/null",
                                                   UnlockedKeyring),
                                            "--once");
    EXPECT_THAT(output, testing::HasSubstr("written [no] kept []"));
    EXPECT_LT(SlowestCall(output), KeychainPatience.count() + 1000);
}

TEST(Keychain, AKeyringThatNeverAnswersIsGivenUpInTime)
{
    // A stopped daemon keeps its name on the bus, and its calls wait as they do behind an open prompt.
    const std::string output = RunInSession(
        Format("{}\npid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus "
               "--method org.freedesktop.DBus.GetConnectionUnixProcessID org.freedesktop.secrets "
               "| sed 's/.* \\([0-9]*\\),.*/\\1/')\nkill -STOP \"$pid\"",
               UnlockedKeyring),
        "--once", "kill -CONT \"$pid\"");
    EXPECT_THAT(output, testing::HasSubstr("can keep [no] written [no] kept []"));
    const int slowest = SlowestCall(output);
    EXPECT_GE(slowest, KeychainPatience.count() - 100);
    EXPECT_LT(slowest, KeychainPatience.count() + 1000);
}

} // namespace
} // namespace velmo
