/*
 * Registers two server subcommands whose options are parsed into shared option structs. Parsing
 * fills those structs, and the command's callback then passes them to `Serve`, which reads the
 * secret files, starts the server and blocks until a termination signal arrives. The structs are
 * held by shared pointers because parsing happens after the registering functions have returned.
 * `Serve` ends in `ServeUntilTerminated`, so `HoldTerminationSignals` must have run before a
 * server starts its threads.
 */
#include "server/room_commands.h"

#include "platform/base/log.h"
#include "platform/system/files.h"
#include "platform/transport/security/secrets.h"
#include "server/matchmaker/socket_matchmaker.h"
#include "server/relay/socket_relay.h"
#include "server/termination.h"

#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

namespace velmo {

using namespace server;
using transport::MaxAccessKeySize;
using transport::MinAccessKeySize;

namespace {

// Bounds how much `ReadText` takes from one file, so a wrong path to something huge is not read
// whole.
constexpr std::size_t MaxSecretFileSize = 64 * 1024;
// Upper bound for the default of `--threads` alone; the option itself accepts up to 256.
constexpr unsigned UsualRelayThreads = 4;

/// Secrets come in files, as a command line is there for every user of the machine to read.
struct SecretFiles {
    std::string certificate;
    std::string privateKey;
    std::string accessKey;
};

// Goes through `ReadFile` with the size limit and copies the bytes into a string without trimming
// them, which is why `ReadAccessKey` strips line ends itself.
std::string ReadText(const Path& file)
{
    return std::string(AsText(ReadFile(file, MaxSecretFileSize)));
}

std::string ReadAccessKey(const Path& file)
{
    std::string key = ReadText(file);
    // Editors and shell tools tend to end a file with a newline, which is not part of the key. For
    // "abc\n" the last kept character is at 2, so erasing starts at 3. If the text is nothing but
    // blanks, `find_last_not_of` gives npos, adding 1 wraps to 0, and the key becomes empty.
    key.erase(key.find_last_not_of(" \t\r\n") + 1);
    // Measured after trimming, so trailing blanks neither help a short key nor spoil a long one.
    if (key.size() < MinAccessKeySize || key.size() > MaxAccessKeySize)
        throw FileError(file, Format("an access key has {} to {} characters", MinAccessKeySize, MaxAccessKeySize));
    return key;
}

// Takes `options` by value: the secrets are filled into this copy, while the struct that the
// parser wrote keeps none of them. The files are read before `start`, so an unreadable one ends
// the command before it listens.
template <class Options, class Start>
void Serve(const std::string& name, Options options, const SecretFiles& files, Start start)
{
    options.identity = {ReadText(files.certificate), ReadText(files.privateKey)};
    options.accessKey = ReadAccessKey(files.accessKey);

    transport::RaiseSocketLimit();
    // `options` outlives `server`, because locals are destroyed before the function's parameters.
    // Leaving this scope after the wait is what destroys the server.
    const auto server = start(options);
    // The port is asked of the server, as the option may be 0 and the real number is known only
    // once it listens. The line is not flushed here; `ServeUntilTerminated` flushes the same
    // stream.
    std::cout << Format("{} listening on port {} with fingerprint {}", name, server.Port(),
                        options.identity.Fingerprint())
              << '\n';
    ServeUntilTerminated();
}

/// Adds a command with the options that both servers have. `start` makes the running server from them.
template <class Options, class Start>
CLI::App& AddCommand(CLI::App& program, const std::string& name, const std::string& description,
                     std::shared_ptr<Options> options, Start start)
{
    const auto files = std::make_shared<SecretFiles>();
    CLI::App& command = *program.add_subcommand(name, description);
    command.add_option("--certificate", files->certificate, "PEM file with the certificate and its chain")->required();
    command.add_option("--private-key", files->privateKey, "PEM file with the certificate's key")->required();
    command.add_option("--access-key-file", files->accessKey, "File with the key that callers must present")
        ->required();
    command.add_option("--address", options->local.host, "IPv4 or IPv6 address to listen on; all by default");
    command.add_option("--port", options->local.port, "TCP port; 0 takes a free one")->capture_default_str();
    // Acts while the options are being processed, so the log is already verbose when the command's
    // callback starts the server.
    command.add_flag_callback(
        "--verbose", [] { log::ProcessLog().verbose = true; }, "Log ordinary events too");
    // Copies the shared pointers, not the structs, so the callback sees what parsing stored after
    // this line. These copies also keep alive the variables that the options write into.
    command.callback([=] { Serve(name, *options, *files, start); });
    return command;
}

// The option keeps a reference to `value`, so it must live until parsing is over; callers pass
// members of structs that the command's callback shares. The value held at registration is shown
// as the default, and numbers outside `lowest` to `highest` are refused as wrong usage.
void AddNumber(CLI::App& command, const std::string& name, std::size_t& value, const std::string& description,
               std::size_t lowest = 1, std::size_t highest = 1'000'000'000)
{
    command.add_option(name, value, description)->check(CLI::Range(lowest, highest))->capture_default_str();
}

void AddHandshakeLimits(CLI::App& command, transport::WaitingLimits& limits)
{
    AddNumber(command, "--max-handshakes", limits.total, "Callers not yet let in, beyond which bare starts are closed");
    AddNumber(command, "--max-handshakes-per-address", limits.perAddress, "Callers not yet let in from one address");
}

} // namespace

void AddMatchmakerCommand(CLI::App& program)
{
    const auto options = std::make_shared<MatchmakerOptions>();
    // Returns the server as a temporary that is built directly in the variable of `Serve`, so it
    // need not be movable.
    const auto start = [](const MatchmakerOptions& chosen) { return SocketMatchmaker(chosen); };
    CLI::App& command =
        AddCommand(program, "matchmaker", "Keep the list in which clients find their rooms", options, start);
    AddNumber(command, "--max-matches", options->maxMatches, "Matches at one time", 1, transport::MaxMatches);
    AddNumber(command, "--max-matches-per-address", options->maxMatchesPerAddress, "Matches created from one address");
    AddNumber(command, "--room-ids-per-address", options->roomIdsPerAddress,
              "Distinct room ids that one address may ask about in an hour");
    AddNumber(command, "--max-connections", options->maxConnections, "Callers at one time");
    AddNumber(command, "--max-connections-per-address", options->maxConnectionsPerAddress, "Callers from one address");
    AddHandshakeLimits(command, options->handshakes);
}

void AddRelayCommand(CLI::App& program)
{
    using PortRange = std::pair<std::uint16_t, std::uint16_t>;
    const auto options = std::make_shared<RelayOptions>();
    const auto setRoomPorts = [options](const PortRange& range) {
        // Runs during parsing, so a bad pair is reported as wrong usage. 7000 7010 and 7000 7000
        // pass, and so does 0 0. 7010 7000 is refused for its order, and 0 7010 because 0 may not
        // begin a real range.
        if (range.first > range.second || (range.first == 0 && range.second != 0))
            throw CLI::ValidationError("--room-ports", "not a range of ports");
        std::tie(options->firstRoomPort, options->lastRoomPort) = range;
    };
    // `hardware_concurrency` may answer 0 when the count is unknown, which the lower bound turns
    // into 1. Two cores give 2 threads, and sixteen give 4.
    const auto threads =
        std::make_shared<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1U, UsualRelayThreads));
    // Captures the pointer rather than the number, since `--threads` is parsed after this lambda
    // is made. The copy kept by the command's callback also keeps that number alive for the
    // parser.
    const auto start = [threads](const RelayOptions& chosen) { return SocketRelay(chosen, *threads); };
    CLI::App& command = AddCommand(program, "relay", "Carry rooms between hosts and their clients", options, start);
    // The option writes through a function and has no variable to take a default from, so the
    // default in the help text is put together by hand.
    command
        .add_option_function<PortRange>("--room-ports", setRoomPorts,
                                        "TCP and UDP ports for rooms; 0 0 takes free ones")
        ->type_name("FIRST LAST")
        ->default_str(Format("{} {}", options->firstRoomPort, options->lastRoomPort));
    command.add_option("--public-host", options->publicHost,
                       "Where clients reach the rooms; by default where hosts do");
    AddNumber(command, "--threads", *threads, "Threads that carry rooms", 1, 256);
    AddNumber(command, "--max-rooms", options->maxRooms, "Rooms at one time");
    AddNumber(command, "--max-rooms-per-address", options->maxRoomsPerAddress, "Rooms hosted from one address");
    AddNumber(command, "--max-bytes-per-second", options->maxBytesPerSecond, "For each visitor and direction",
              16 * 1024);
    AddNumber(command, "--max-datagrams-per-second", options->maxDatagramsPerSecond, "For each visitor and direction",
              100);
    AddHandshakeLimits(command, options->handshakes);
}

} // namespace velmo
