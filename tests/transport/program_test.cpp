/*
 * Runs the server programs as processes of their own and judges them from outside: by exit code,
 * by error output, by the files they leave and by whether clients can use them. Relay and
 * matchmaker are reached through a stage on the loopback network, the local back-end over HTTP at
 * the address in the settings that the program wrote. Those settings are read only after the
 * program has reported that it is ready. The tests on notices post through Notify and then compare
 * the file with the names that were accepted.
 */
#include "platform/base/format.h"
#include "platform/system/json_record.h"
#include "platform/system/settings_file.h"
#include "programs/local_server.h"
#include "server_process/server_process.h"
#include "transport/stage.h"

#include <fstream>

#include <httplib.h>

namespace velmo::test {
namespace {

using namespace transport;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Posts an enter notice to the local back-end at `apiHost`, and tells whether it was kept.
bool Notify(const std::string& apiHost, const std::string& nickName)
{
    httplib::Client web(apiHost);
    // The long comment makes a notice more than 400 bytes, so that a block of 4096 is full after
    // fewer than eleven.
    const JsonRecord notice{{"room_id", "room-1"}, {"nickname", nickName}, {"comment", std::string(400, 'c')}};
    const httplib::Result answer = web.Post("/api/enter.php", notice.ToJson(), "application/json");
    // A refused notice still answers with status 200 and says so in its body. Anything else means
    // that the back-end itself failed, which must not pass for a refusal.
    if (!answer || answer->status != 200)
        throw std::runtime_error("the back-end did not answer");
    return JsonRecord::Parse(answer->body).value_or(JsonRecord{}).Get<bool>("success");
}

/// The notices' nick names, one for each line; fails the test on a line that is not a whole notice.
std::vector<std::string> NickNames(const Path& notices)
{
    const std::string text(AsText(ReadFile(notices)));
    // The message shows what follows the last line break. Without any break, rfind gives npos, and
    // npos + 1 is 0, so the whole text is shown.
    EXPECT_TRUE(text.empty() || text.ends_with('\n')) << text.substr(text.rfind('\n') + 1);
    std::vector<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::optional<JsonRecord> notice = JsonRecord::Parse(line);
        EXPECT_TRUE(notice) << line;
        // A line that cannot be read still adds an empty name, so the list keeps one entry for
        // each line.
        names.push_back(notice ? notice->Get<std::string>("nickname") : "");
    }
    return names;
}

/// `velmo-server local` keeping its files on a file system of 64 KiB of its own, which no other process sees. It
/// needs no privileges, only the user namespaces that the system gives everyone.
class LocalServerOnSmallDisk {
public:
    LocalServerOnSmallDisk()
    {
        std::filesystem::create_directory(folder / "disk");
        if (!process.WaitForOutput("ready"))
            throw std::runtime_error("velmo-server did not start on a disk of its own: " + process.Errors());
        apiHost = SettingsFile::Load(Disk() / "server/velmo.toml").Text("web.apiHost");
    }

    /// The disk as this process sees it, through the server's own view of the file systems.
    Path Disk() const { return Format("/proc/{}/root{}", process.Id(), (folder / "disk").string()); }

    /// Fills the disk but for one block, as a full disk is when it comes to notices of several blocks' worth.
    void FillAllButOneBlock() const
    {
        constexpr std::size_t Block = 4096;
        std::ofstream filler(Disk() / "filler", std::ios::binary);
        // Flushing after each block brings a full disk to light in the loop's condition and not
        // only on closing.
        const std::string block(Block, 'f');
        // A disk of 16 blocks, of which the settings take one.
        for (int blocks = 0; blocks < 16 && filler.write(block.data(), Block).flush(); ++blocks)
            continue;
        filler.close();
        const std::uintmax_t size = std::filesystem::file_size(Disk() / "filler");
        // Rounds down to whole blocks and gives one back: 61,440 bytes, which are 15 blocks,
        // become 57,344. At least one whole block must have been written, as the sizes are
        // unsigned.
        std::filesystem::resize_file(Disk() / "filler", size - size % Block - Block);
    }

    // Declared before the process, whose arguments name it, and so removed only after the process
    // object is gone.
    TemporaryFolder folder;
    // The shell receives the disk's folder as $0 and the server program as $1. Both unshare and
    // the shell's exec replace the running program without starting another, so process.Id() is
    // the server's own id, on which Disk relies.
    Program process{"unshare",
                    {"--user", "--map-root-user", "--mount", "sh", "-c",
                     R"(mount -t tmpfs -o size=64k velmo-test "$0" && exec "$1" local --dir "$0/server")",
                     folder / "disk", ProgramFolder() / "velmo-server"}};
    std::string apiHost;
};

TEST(ServerProgram, TheRelayCarriesARoomAndEndsCleanlyOnSigterm)
{
    ServerProcess relay("relay", {"--room-ports", "0", "0", "--public-host", "localhost"});
    Stage stage(Edge::Loopback);
    HostParty& host = stage.StartHost({.relay = relay.Access()});
    // The access that the host hands out names the public host from the command line.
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
        // exchange stores the new id and returns the one before, so each id must exceed that of
        // the previous run, even after a kill that left no time to save anything.
        EXPECT_GT(id, std::exchange(lastId, id));
        // A killed process reports 128 + 9 = 137, while the other two signals let it end cleanly
        // with 0.
        EXPECT_EQ(matchmaker.Stop(signal), signal == SIGKILL ? 128 + SIGKILL : 0);
        EXPECT_TRUE(stage.Eventually([&] { return host.Has(OnMatchmaker::Lost); }));
        matchmaker.Start();
    }
}

TEST(ServerProgram, LocalWritesSettingsThatLeadToItsMatchmakerAndRelay)
{
    LocalServer local;
    SettingsFile settings = SettingsFile::Load(local.Config());
    // Address and fingerprint come from the table of the server in question, but the access key is
    // shared by both.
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

TEST(ServerProgram, LocalKeepsEachNoticeWholeOnAFullDiskAndTakesThemAgainOnceThereIsRoom)
{
    const LocalServerOnSmallDisk local;
    local.FillAllButOneBlock();
    std::vector<std::string> kept;
    // Stops at the first refusal, before that notice is added: if number 8 is refused, `kept`
    // holds 0 to 7.
    for (int notice = 0; notice < 40 && Notify(local.apiHost, Format("kept-{}", notice)); ++notice)
        kept.push_back(Format("kept-{}", notice));
    ASSERT_FALSE(kept.empty());
    ASSERT_LT(kept.size(), 40U) << "the disk never filled";
    EXPECT_FALSE(Notify(local.apiHost, "refused"));
    // Part of a refused notice left in the file would show up here as a broken or extra line.
    EXPECT_EQ(NickNames(local.Disk() / "server/notices.jsonl"), kept);

    std::filesystem::remove(local.Disk() / "filler");
    ASSERT_TRUE(Notify(local.apiHost, "after"));
    kept.push_back("after");
    EXPECT_EQ(NickNames(local.Disk() / "server/notices.jsonl"), kept);
    const std::string errors = local.process.Errors();
    EXPECT_THAT(errors,
                HasSubstr("notices.jsonl: refusing notices, as they cannot be written: No space left on device"));
    // At least two notices were refused, but the complaint is written once. The check before this
    // one matters, as two searches that find nothing would be equal too.
    EXPECT_EQ(errors.find("refusing"), errors.rfind("refusing")) << errors;
    EXPECT_THAT(errors, HasSubstr("taking notices again"));
}

TEST(ServerProgram, LocalCutsOffTheUnfinishedLastNoticeOfAnEarlierRun)
{
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder / "server");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server starts. Its last line has no line break and is 15 bytes long, the number expected in
    // the message below.
    std::ofstream(folder / "server/notices.jsonl") << R"({"nickname":"whole"})" << '\n' << R"({"nickname":"ha)";
    Program server("velmo-server", {"local", "--dir", folder / "server"});
    ASSERT_TRUE(server.WaitForOutput("ready")) << server.Errors();
    EXPECT_THAT(server.Errors(), HasSubstr("cut off an unfinished last line of 15 bytes"));
    ASSERT_TRUE(Notify(SettingsFile::Load(folder / "server/velmo.toml").Text("web.apiHost"), "next"));
    EXPECT_EQ(NickNames(folder / "server/notices.jsonl"), (std::vector<std::string>{"whole", "next"}));
}

TEST(ServerProgram, SaysWhyItCannotStart)
{
    const Identity identity = Identity::Make();
    const auto fails = [](const char* reason) { return ThrowsMessage<std::runtime_error>(HasSubstr(reason)); };
    EXPECT_THAT([&] { ServerProcess("relay", {}, identity, "short"); }, fails("16 to 256 characters"));
    EXPECT_THAT([&] { ServerProcess("relay", {"--room-ports", "9", "8"}); }, fails("not a range"));
    EXPECT_THAT([&] { ServerProcess("matchmaker", {}, {identity.certificate, "junk"}); }, fails("the private key"));
    // Certificate and key are each valid, but they come from two different identities.
    const Identity mixed{identity.certificate, Identity::Make().privateKey};
    EXPECT_THAT([&] { ServerProcess("matchmaker", {}, mixed); }, fails("not the certificate's"));

    // Started and stopped only to settle on an address. The squatter then occupies it, and the
    // second start fails because it insists on the same port.
    ServerProcess first("matchmaker");
    first.Stop();
    const auto network = MakeSocketNetwork();
    const OnNetwork<server::Matchmaker> squatter(*network, server::MatchmakerOptions{first.Access().address, identity});
    EXPECT_THAT([&] { first.Start(); }, fails("cannot listen on TCP 127.0.0.1:"));
}

} // namespace
} // namespace velmo::test
