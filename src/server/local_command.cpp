/*
 * Runs the web back-end, a matchmaker and a relay in one process, and writes the settings that
 * lead an application to them. The servers start first, since their ports, fingerprint and access
 * key go into velmo.toml. The command then waits for termination, and the servers end as `Serve`
 * returns.
 */
#include "server/local_command.h"

#include "platform/base/format.h"
#include "platform/system/system_clock.h"
#include "platform/transport/security/secrets.h"
#include "server/local/backend_server.h"
#include "server/local/notice_file.h"
#include "server/matchmaker/socket_matchmaker.h"
#include "server/relay/socket_relay.h"
#include "server/termination.h"

namespace velmo {

namespace {

/// Enough random bits that nobody finds a room by trying ids, as docs/operating.md reckons.
constexpr std::size_t RoomIdSize = 16;

std::string NewRoomId()
{
    // 16 random bytes become an id of 32 hex digits.
    std::array<std::uint8_t, RoomIdSize> bits{};
    transport::FillRandomly(bits);
    return transport::ToHex(bits);
}

struct LocalOptions {
    Path dir;
    Path accounts = ResourceFolder() / "accounts.toml";
};

/// A matchmaker and a relay on free loopback ports, under a certificate and an access key made for this run.
class RoomServers {
public:
    /// The tables of velmo.toml that lead to them.
    std::string Settings() const
    {
        return Format("[network]\naccessKey = \"{}\"\n", accessKey_) + Table("matchmaker", matchmaker_.Port())
            + Table("relay", relay_.Port());
    }

private:
    std::string Table(std::string_view name, std::uint16_t port) const
    {
        return Format("\n[network.{}]\nhost = \"{}\"\nport = {}\nfingerprint = \"{}\"\n", name, local_.host, port,
                      identity_.Fingerprint());
    }

    // Members are initialised in the order of declaration, so the address, identity and access key
    // must stay above the two servers that are built from them.
    transport::Address local_{"127.0.0.1", 0};
    transport::Identity identity_ = transport::Identity::Make();
    std::string accessKey_ = transport::MakeAccessKey();
    server::SocketMatchmaker matchmaker_{{.local = local_, .identity = identity_, .accessKey = accessKey_}};
    server::SocketRelay relay_{
        {.local = local_, .identity = identity_, .accessKey = accessKey_, .firstRoomPort = 0, .lastRoomPort = 0}, 1};
};

void Serve(const LocalOptions& options)
{
    // Read before anything is created, so an accounts file that is refused leaves no folder or
    // notices behind.
    std::vector<Account> accounts = ReadAccounts(options.accounts, NewRoomId);
    // True only when the folder was created here; one that already exists keeps its permissions.
    if (std::filesystem::create_directories(options.dir))
        std::filesystem::permissions(options.dir, std::filesystem::perms::owner_all);

    NoticeFile notices(options.dir / "notices.jsonl");
    const SystemClock clock;
    // Holds references to the clock and the notices, as `web` does to the backend. Locals are
    // destroyed in reverse order, so the web server stops before what it uses goes away.
    Backend backend(std::move(accounts), clock,
                    [&notices](const JsonRecord& notice) { return notices.Append(notice.ToJson()); });
    const BackendServer web(backend);
    const RoomServers rooms;

    const std::string config = Format("# Written by `velmo-server local`. It holds for as long as that server runs.\n\n"
                                      "{1}\n[web]\napiHost = \"{0}\"\nprobePage = \"{0}/\"\n",
                                      web.Address(), rooms.Settings());
    // Written last, when the servers it names have been set up.
    WriteFileAtomically(options.dir / "velmo.toml", AsBytes(config));
    ServeUntilTerminated();
}

} // namespace

void AddLocalCommand(CLI::App& program)
{
    // Shared with the callback, which runs during parsing, after this function has returned.
    const auto options = std::make_shared<LocalOptions>();
    CLI::App& command = *program.add_subcommand("local", "Run a stand-in for every server, on this machine only");
    command.add_option("--dir", options->dir, "Gets velmo.toml for the application, and notices.jsonl")
        ->type_name("DIR")
        ->required();
    command.add_option("--accounts", options->accounts, "The accounts (default: the demo accounts)")->type_name("FILE");
    command.callback([options] { Serve(*options); });
}

} // namespace velmo
