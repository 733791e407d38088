/*
 * Runs the built program as a separate process and judges it by its exit status, output and error
 * text. A local server supplies the configuration, a folder for files and the accounts to visit
 * with. The tests go from starts that must fail, through the dialogs of a failed login, to visits
 * that reach a room or find earlier choices again. Several of them run the program repeatedly
 * against one server, so the order of their steps matters.
 */
#include "platform/system/settings_file.h"
#include "platform/system/text.h"
#include "programs/local_server.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Program, ABadConfigurationEndsWithStatus2AndNamesFileAndKey)
{
    const LocalServer server;
    // The server's working configuration is the base for the cases that add a single fault, so the
    // message cannot come from some other missing setting.
    const std::string good(AsText(ReadFile(server.Config())));
    const std::string accessKey = SettingsFile::Load(server.Config()).RequiredText("network.accessKey");
    // Each text is paired with what must follow the file's path in the error. Broken syntax is
    // reported by line, a bad value by its key. "fifteen-letters" has 15 characters, one fewer
    // than the least allowed.
    const std::pair<std::string, const char*> cases[]{
        {"", "web.apiHost: must be set"},
        {"[web\n", "line 1"},
        {"[web]\napiHost = 'http://example.com'", "web.apiHost: must be an https address"},
        {good + "[room]\nmaxPlayerCount = 'four'", "room.maxPlayerCount: must be a whole number"},
        {good + "[debug]\ndebugmode = true", "debug.debugmode: is not a known setting"},
        {good + "[presets]\navatars = ['bad.toml']", "presets.avatars: "},
        {ReplaceAll(good, accessKey, "fifteen-letters"), "network.accessKey: must have 16 to 256 characters"},
    };
    const Path file = server.folder / "bad.toml";
    for (const auto& [text, message] : cases) {
        WriteFileAtomically(file, AsBytes(text));
        Program velmo("velmo", {"--config", file, "--data-dir", server.folder / "data"});
        EXPECT_EQ(velmo.Wait(), 2) << text;
        EXPECT_THAT(velmo.Errors(), HasSubstr(file.string() + ": " + message));
    }

    // Without --config the program looks for velmo.toml in the data folder, where there is none.
    Program missing("velmo", {"--data-dir", server.folder / "data"});
    EXPECT_EQ(missing.Wait(), 2);
    EXPECT_THAT(missing.Errors(), HasSubstr("data/velmo.toml"));
}

TEST(Program, FromTheDesktopAnErrorAtTheStartStaysOnScreenUntilItIsClosed)
{
    const LocalServer server;
    const Path file = server.folder / "bad.toml";
    WriteFileAtomically(file, AsBytes(std::string_view("[web\n")));
    const std::vector<std::string> arguments{"--errors-in-window", "--config", file, "--data-dir",
                                             server.folder / "data"};
    Program shown("velmo", arguments);
    // The error must be reported before the wait below, or the program might be found running only
    // because it had not read the file yet.
    EXPECT_TRUE(WaitUntil([&] { return shown.Errors().find("line 1") != std::string::npos; }));
    // Wait gives -1 for a program that is still running when the time is up, here after two
    // seconds.
    EXPECT_EQ(shown.Wait(std::chrono::seconds(2)), -1) << "the window waits for the user";
    // A program ended by a signal counts as 128 plus its number, so SIGTERM, 15, gives 143.
    EXPECT_EQ(shown.Stop(), 128 + SIGTERM);

    // Empty display variables leave the program no screen to open a window on, although the
    // arguments still ask for one.
    Program headless("velmo", arguments, {"DISPLAY=", "WAYLAND_DISPLAY="});
    EXPECT_EQ(headless.Wait(), 2) << "where no window can open, it ends as from a terminal";

    // A data folder that cannot be made stops the start as a bad setting does.
    WriteFileAtomically(server.folder / "file", AsBytes(std::string_view("not a folder")));
    // The configuration is good here, and the data folder's path names a plain file, so only the
    // folder can stop the start.
    Program notAFolder("velmo", {"--config", server.Config(), "--data-dir", server.folder / "file"});
    EXPECT_EQ(notAFolder.Wait(), 2);
    EXPECT_THAT(notAFolder.Errors(), HasSubstr("the data folder cannot be used"));
}

TEST(Program, AnUnknownSceneIsRefusedWithTheKnownOnes)
{
    Program velmo("velmo", {"--scene", "landmark"});
    EXPECT_NE(velmo.Wait(), 0);
    EXPECT_THAT(velmo.Errors(), HasSubstr("desktop,mobile,landmarks,multiplayer,matchmaker,voice"));
}

TEST(Program, EachLoginFailureShowsItsOwnDialog)
{
    LocalServer server;
    const auto expectDialog = [&](const char* account, const char* password, const char* text) {
        const auto visitor = server.Visit(account, {"--password", password, "--verbose"});
        EXPECT_EQ(visitor->Wait(), 1) << visitor->Errors();
        EXPECT_THAT(visitor->Output(), testing::ContainsRegex(std::string("^dialog: ") + text));
        // The password of the first case must not turn up in the error text, even with --verbose.
        EXPECT_THAT(visitor->Errors(), Not(HasSubstr("hunter2")));
    };
    expectDialog("client1", "hunter2", "ログインに失敗しました。ログイン情報を確認してください。");
    expectDialog("unreserved", "demo", "予約が存在しません。");
    expectDialog("early", "demo", "次の予約は[0-9/]+ [0-9:]+からです。");
    // The last case repeats the first account with the right password, so only the stopped server
    // can make it fail. It has to come last, as the others need the server's answers.
    EXPECT_EQ(server.process.Stop(), 0);
    expectDialog("client1", "demo", "ログインに失敗しました。インターネット接続がありません。");
}

TEST(Program, APhoneRelaunchesAtItsFirstStartAndAfterAPauseThatLeavesTheRoom)
{
    const LocalServer server;
    const auto phone = server.Visit("counselor", {"--scene", "mobile", "--nickname", "佐藤", "--put-away"});
    EXPECT_EQ(phone->Wait(), 0) << phone->Errors();
    // The pattern has to match the whole output, which fixes the order: relaunch, hint, login,
    // leaving the room, back at the login.
    EXPECT_THAT(phone->Output(),
                testing::MatchesRegex(
                    "relaunching\ndialog: [^\n]*ロングタップ[^\n]*\nlogged in\n.*\nleft\n.*back at the login\n"));
    EXPECT_THAT(server.Notices(), HasSubstr("exit.php"));
}

struct ProgramInScene : testing::TestWithParam<const char*> { };

TEST_P(ProgramInScene, BothRolesReachTheEntryAndFindTheirChoicesAgain)
{
    const LocalServer server;
    const auto visit = [&](const char* account, std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--scene", GetParam()});
        const auto visitor = server.Visit(account, arguments);
        EXPECT_EQ(visitor->Wait(), 0) << visitor->Errors();
        // Messages from the QML engine name the .qml file they come from, so a fault in a scene
        // shows up here even if the visit succeeds.
        EXPECT_THAT(visitor->Errors(), Not(HasSubstr(".qml")));
        return visitor->Output();
    };
    const Path picture = ResourceFolder() / "backgrounds/1-sunny-room.jpg";
    // The first visit makes the choices and the next, without arguments, must find them, so the
    // two cannot change places. The client's background stays 0 after the counselor's 6, which
    // shows that the choice does not pass from one account to the other.
    EXPECT_THAT(visit("counselor", {"--avatar", "5", "--background-file", picture}),
                HasSubstr("avatar 5 background 6"));
    EXPECT_THAT(visit("counselor", {}), HasSubstr("avatar 5 background 6"));
    EXPECT_THAT(visit("client1", {"--avatar", "2"}), HasSubstr("avatar 2 background 0"));
    EXPECT_THAT(visit("client1", {}), HasSubstr("avatar 2 background 0"));
}

// The scene's name becomes the last part of the test's name, in place of a number.
INSTANTIATE_TEST_SUITE_P(Scenes, ProgramInScene, testing::Values("desktop", "mobile"),
                         [](const auto& scene) { return scene.param; });

} // namespace
} // namespace velmo::test
