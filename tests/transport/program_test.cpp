#include "platform/system/settings_file.h"
#include "programs/local_server.h"
#include "server_process/server_process.h"
#include "transport/stage.h"

namespace velmo::test {
namespace {

using namespace transport;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ServerProgram, TheRelayCarriesARoomAndEndsCleanlyOnSigterm)
{
    ServerProcess relay("relay", {"--room-ports", "0", "0", "--public-host", "localhost"});
    Stage stage(Edge::Loopback);
    HostParty& host = stage.StartHost({.relay = relay.Access()});
    EXPECT_EQ(stage.AccessTo(host).address.host, "localhost");
    ClientParty& client = stage.Enter(host);

    EXPECT_EQ(relay.Stop(SIGTERM), 0);
    EXPECT_TRUE(stage.Eventually([&] { return host.Has(OnHost::Failed) && client.Has(OnClient::Disconnected); }));
}

TEST(ServerProgram, TheMatchmakerRestartsOnItsPortAndGivesNoIdTwice)
{
    ServerProcess matchmaker("matchmaker");
    Stage stage(Edge::Loopback);
    MatchId lastId = 0;
    for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
        MatchParty& host = stage.StartCaller(matchmaker.Access());
        const MatchId id = stage.AnswerTo(host, host->Create(4, {{"RoomId", "r"}})).matches.at(0).id;
        EXPECT_GT(id, std::exchange(lastId, id));
        EXPECT_EQ(matchmaker.Stop(signal), signal == SIGKILL ? 128 + SIGKILL : 0);
        EXPECT_TRUE(stage.Eventually([&] { return host.Has(OnMatchmaker::Lost); }));
        matchmaker.Start();
    }
}

TEST(ServerProgram, LocalWritesSettingsThatLeadToItsMatchmakerAndRelay)
{
    LocalServer local;
    SettingsFile settings = SettingsFile::Load(local.Config());
    const auto accessTo = [&](const std::string& table) {
        const auto port = static_cast<std::uint16_t>(settings.Integer(table + ".port", 0, 1, UINT16_MAX));
        return ServerAccess{{settings.Text(table + ".host"), port},
                            settings.Text(table + ".fingerprint"),
                            settings.Text("network.accessKey")};
    };
    Stage stage(Edge::Loopback);
    stage.Enter(stage.StartHost({.relay = accessTo("network.relay")}));
    MatchParty& caller = stage.StartCaller(accessTo("network.matchmaker"));
    EXPECT_TRUE(stage.AnswerTo(caller, caller->Create(4, {{"RoomId", "r"}})).success);
    EXPECT_EQ(local.process.Stop(), 0);
}

TEST(ServerProgram, SaysWhyItCannotStart)
{
    const Identity identity = Identity::Make();
    const auto fails = [](const char* reason) { return ThrowsMessage<std::runtime_error>(HasSubstr(reason)); };
    EXPECT_THAT([&] { ServerProcess("relay", {}, identity, "short"); }, fails("16 to 256 characters"));
    EXPECT_THAT([&] { ServerProcess("relay", {"--room-ports", "9", "8"}); }, fails("not a range"));
    EXPECT_THAT([&] { ServerProcess("matchmaker", {}, {identity.certificate, "junk"}); }, fails("the private key"));
    const Identity mixed{identity.certificate, Identity::Make().privateKey};
    EXPECT_THAT([&] { ServerProcess("matchmaker", {}, mixed); }, fails("not the certificate's"));

    ServerProcess first("matchmaker");
    first.Stop();
    const auto network = MakeSocketNetwork();
    const OnNetwork<server::Matchmaker> squatter(*network, server::MatchmakerOptions{first.Access().address, identity});
    EXPECT_THAT([&] { first.Start(); }, fails("cannot listen on TCP 127.0.0.1:"));
}

} // namespace
} // namespace velmo::test
