/*
 * Runs whole counselor and client programs against a local server and judges them by what they
 * print, their exit status and the notices that the server kept. A test starts its visitors
 * through `Visit` or the server itself, and orders them by waiting for a line of output, since
 * separate processes share no other clock. `UseMatchmaker` rewrites the server's configuration, so
 * it has to come before the visits it is meant for.
 */
#include "platform/base/format.h"
#include "platform/system/settings_file.h"
#include "programs/local_server.h"
#include "server_process/server_process.h"

#include <regex>

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Real windows and real sockets.
class RoomProcesses : public testing::Test {
protected:
    // The default stay of an hour outlasts a test, so such a visitor does not leave while others
    // are being checked. A test that wants the visitor to go passes a short stay, such as "1".
    std::unique_ptr<Program> Visit(const std::string& account, const std::string& seconds = "3600") const
    {
        return server.Visit(account, {"--nickname", account, "--stay", seconds, "--size", "800x450"});
    }

    /// Leads the visitors that follow to this matchmaker, which must take the local server's access key.
    void UseMatchmaker(const transport::ServerAccess& matchmaker) const
    {
        const std::string table = Format("[network.matchmaker]\nhost = '{}'\nport = {}\nfingerprint = '{}'\n",
                                         matchmaker.address.host, matchmaker.address.port, matchmaker.fingerprint);
        const std::string config(AsText(ReadFile(server.Config())));
        // Matches the header and all that follows up to the next `[`, which is the whole old
        // table. If the configuration has no such table, nothing matches and it is written back
        // unchanged. In the replacement a `$` would be read as a group reference, so the new
        // values must not hold one.
        const std::regex earlierTable(R"(\[network\.matchmaker\][^\[]*)");
        WriteFileAtomically(server.Config(), AsBytes(std::regex_replace(config, earlierTable, table)));
    }

    LocalServer server;
};

TEST_F(RoomProcesses, AClientWaitsForTheCounselorEntersAndLeavesByTheButton)
{
    const auto client = Visit("client1", "1");
    ASSERT_TRUE(client->WaitForOutput("dialog: まだ相談室の準備ができていません。")) << client->Errors();
    // The counselor starts only once the client has shown that it waits. Started together, the
    // client might find the room open and send no waiting notice.
    const auto counselor = Visit("counselor");
    EXPECT_EQ(client->Wait(), 0) << client->Errors();
    // A name label may still come out after the question on a slow machine.
    const std::string output = client->Output();
    EXPECT_THAT(output, HasSubstr("dialog: 本当に通話を終了してよいですか\n"));
    EXPECT_THAT(output, testing::EndsWith("\nleft\n"));
    EXPECT_THAT(output, Not(HasSubstr("ログアウトされました")));
    // The pattern also fixes the order: waiting, then entering, then leaving.
    EXPECT_THAT(server.Notices(), testing::ContainsRegex("waiting\\.php.*enter\\.php.*exit\\.php"));
    // Both found the room under the id that the server drew for it.
    EXPECT_THAT(server.Notices(), testing::ContainsRegex("\"room_id\":\"[0-9a-f]{32}\""));
}

TEST_F(RoomProcesses, TypedLinesComeOutAsBubbles)
{
    const auto counselor = Visit("counselor");
    const auto client =
        server.Visit("client1",
                     {"--nickname", "あき", "--say", "十三文字よりも長い、みんなへの一言🙂",
                      "--whisper", "内緒", "--microphone", "none"});
    EXPECT_EQ(client->Wait(), 0) << client->Errors();
    EXPECT_THAT(client->Output(), HasSubstr("microphone: マイクを使用できません\n"));
    // The whisper was given after the open line, so once it is out the other bubble can be checked
    // without a wait. That the client has ended does not yet mean that the counselor has printed
    // both.
    ASSERT_TRUE(counselor->WaitForOutput("bubble: あき: 内緒\n")) << counselor->Output();
    EXPECT_THAT(counselor->Output(),
                HasSubstr("bubble: あき: 十三文字よりも長い、みんなへの一言🙂\n"));
}

TEST_F(RoomProcesses, SigtermEndsAVisitWithItsExitNotice)
{
    const auto counselor = Visit("counselor");
    ASSERT_TRUE(counselor->WaitForOutput("entered")) << counselor->Errors();
    // A visit that is cut short ends with status 1 and a message, but it still has to send its
    // exit notice.
    EXPECT_EQ(counselor->Stop(SIGTERM), 1);
    EXPECT_THAT(counselor->Errors(), HasSubstr("ended before the visit was over"));
    EXPECT_THAT(server.Notices(), HasSubstr("exit.php"));
}

TEST_F(RoomProcesses, ACounselorWhoWasKilledOpensTheRoomAgainAtOnce)
{
    const auto killed = Visit("counselor");
    const auto client = Visit("client1");
    ASSERT_TRUE(client->WaitForOutput("entered")) << client->Errors();
    // SIGKILL cannot be caught, so the counselor has no chance to close the room or to say that it
    // leaves. The client has to notice the lost connection by itself.
    killed->Stop(SIGKILL);
    EXPECT_TRUE(client->WaitForOutput("dialog: ログアウトされました。"));

    const auto counselor = Visit("counselor");
    ASSERT_TRUE(counselor->WaitForOutput("entered")) << counselor->Output();
    // The temporary program lives until the end of this statement, so it is still running while
    // its output is awaited.
    EXPECT_TRUE(Visit("client1")->WaitForOutput("entered"));
}

TEST_F(RoomProcesses, AfterAMatchmakerRestartThoseInTheRoomStayAndANewcomerFindsIt)
{
    const std::string accessKey = SettingsFile::Load(server.Config()).RequiredText("network.accessKey");
    // Takes the access key from the server's own configuration, because `UseMatchmaker` replaces
    // the address and the fingerprint but leaves the key as it is.
    ServerProcess matchmaker("matchmaker", {}, transport::Identity::Make(), accessKey);
    UseMatchmaker(matchmaker.Access());
    const auto counselor = Visit("counselor");
    const auto client = Visit("client1");
    ASSERT_TRUE(client->WaitForOutput("entered")) << client->Errors();

    matchmaker.Stop(SIGKILL);
    // The new process takes the same port and identity, so the configuration written above still
    // leads to it.
    matchmaker.Start();
    EXPECT_TRUE(Visit("client2")->WaitForOutput("entered"));
    // Checked after the newcomer is in, so the restart is well over and a logout caused by it
    // would have had time to show.
    EXPECT_THAT(counselor->Output(), Not(HasSubstr("ログアウト")));
    EXPECT_THAT(client->Output(), Not(HasSubstr("ログアウト")));
}

} // namespace
} // namespace velmo::test
