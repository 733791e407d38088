#include "platform/base/format.h"
#include "platform/transport/client_endpoint.h"
#include "platform/transport/host_endpoint.h"
#include "server_process/server_process.h"
#include "servers/loads.h"
#include "support/figure.h"
#include "support/temporary_folder.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <list>

namespace velmo::bench {

using namespace transport;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t ClientsPerRoom = 3;
constexpr std::size_t PeersPerRoom = ClientsPerRoom + 1;
constexpr std::size_t VoiceSize = 90;
constexpr std::size_t FaceSize = 150;

// The load is driven in steps of a millisecond.
constexpr std::size_t VoicePeriod = 10;
constexpr std::size_t FacePeriod = 33;
constexpr std::size_t TurnLength = 1000;
constexpr std::size_t Steps = 8000;
/// Real rooms are not in step with each other.
constexpr std::size_t StepsBetweenRooms = 37;

/// The applications are spread over this many processes, each with network threads of its own and in a session of its
/// own, so that the load cannot starve the relay of the processor, nor itself become the queue that is measured.
constexpr std::size_t Drivers = 4;
constexpr std::size_t NetworksPerDriver = 2;
constexpr std::string_view Built = "built";
constexpr std::string_view Driven = "driven";
constexpr int StartSignal = SIGUSR1;

/// Alongside every so many rooms through the relay, one room whose host listens on loopback itself.
constexpr std::size_t RelayedPerDirect = 10;

Bytes Stamped(std::size_t size)
{
    Bytes bytes(size);
    const Clock::time_point now = Clock::now();
    std::memcpy(bytes.data(), &now, sizeof now);
    return bytes;
}

double AgeOf(ByteView stamped)
{
    Clock::time_point sent;
    std::memcpy(&sent, stamped.data(), sizeof sent);
    return MillisecondsSince(sent);
}

/// The delays are those of one crossing, from the sender's call to the receiver's. So they hold both applications'
/// own work, and for faces up to a step of waiting to be polled, on top of what the relay adds.
struct Tally {
    void Write(std::ostream& file) const
    {
        for (const std::vector<double>* delays : {&voiceDelays, &faceDelays}) {
            const std::size_t count = delays->size();
            file.write(reinterpret_cast<const char*>(&count), sizeof count);
            file.write(reinterpret_cast<const char*>(delays->data()),
                       static_cast<std::streamsize>(count * sizeof(double)));
        }
        file.write(reinterpret_cast<const char*>(&voiceDue), sizeof voiceDue);
        file.write(reinterpret_cast<const char*>(&voiceHeard), sizeof voiceHeard);
    }

    /// Adds what `Write` wrote.
    void Read(std::istream& file)
    {
        for (std::vector<double>* delays : {&voiceDelays, &faceDelays}) {
            std::size_t count = 0;
            file.read(reinterpret_cast<char*>(&count), sizeof count);
            std::vector<double> more(count);
            file.read(reinterpret_cast<char*>(more.data()), static_cast<std::streamsize>(count * sizeof(double)));
            delays->insert(delays->end(), more.begin(), more.end());
        }
        std::size_t due = 0;
        std::size_t heard = 0;
        file.read(reinterpret_cast<char*>(&due), sizeof due);
        file.read(reinterpret_cast<char*>(&heard), sizeof heard);
        if (!file)
            throw std::runtime_error("a load driver's results cannot be read");
        voiceDue += due;
        voiceHeard += heard;
    }

    std::mutex mutex;
    std::vector<double> voiceDelays;
    std::vector<double> faceDelays;
    std::size_t voiceDue = 0;
    std::size_t voiceHeard = 0;
};

/// A counselor and three clients. Everybody's face goes to everybody; they take turns to speak, without a pause.
class Room {
public:
    /// Without `relay`, the host listens on loopback itself.
    Room(Machines& machines, const std::optional<ServerAccess>& relay, std::size_t phase, Tally& tally)
        : tally_(tally)
        , phase_(phase)
        , host_(machines.Next(), HostOptionsFor(relay))
    {
        const ServerAccess access{Await(host_, HostEvent::Kind::Listening).address, host_.Fingerprint(),
                                  test::ServerProcess::AccessKey};
        while (clients_.size() < ClientsPerRoom) {
            auto& client = clients_.emplace_back(machines.Next(), access, NewVoice());
            host_.Admit(Await(client, ClientEvent::Kind::Connected).localId);
        }
    }

    void Step(std::size_t commonStep, std::size_t speakers)
    {
        std::size_t step = commonStep + phase_;
        if (step % VoicePeriod == 0) {
            for (std::size_t i = 0; i < speakers; ++i)
                voices_.at((step / TurnLength + i) % PeersPerRoom)->Send(Stamped(VoiceSize));
            tally_.voiceDue += speakers * (PeersPerRoom - 1);
        }
        for (const HostEvent& event : host_.Poll()) {
            if (event.kind == HostEvent::Kind::Message) {
                tally_.faceDelays.push_back(AgeOf(event.message));
                SendToClients(Bytes(FaceSize + 1));
            } else if (event.kind != HostEvent::Kind::Connected) {
                throw std::runtime_error("a room broke: " + event.reason);
            }
        }
        if (step % FacePeriod == 0) {
            SendToClients(Stamped(FaceSize));
            host_.Flush();
        }
        for (ClientEndpoint& client : clients_)
            StepClient(client, step += FacePeriod / PeersPerRoom);
    }

private:
    HostOptions HostOptionsFor(const std::optional<ServerAccess>& relay)
    {
        HostOptions options{.relay = relay, .accessKey = test::ServerProcess::AccessKey, .voice = NewVoice()};
        if (!relay)
            options.local = {"127.0.0.1", 0};
        return options;
    }

    void StepClient(ClientEndpoint& client, std::size_t step)
    {
        for (const ClientEvent& event : client.Poll()) {
            if (event.message.size() == FaceSize)
                tally_.faceDelays.push_back(AgeOf(event.message));
        }
        if (step % FacePeriod == 0) {
            client.Send(Stamped(FaceSize));
            client.Flush();
        }
    }

    void SendToClients(ByteView message)
    {
        for (PeerId peer = HostPeer + 1; peer <= PeersPerRoom; ++peer)
            host_.Send(peer, message);
    }

    std::shared_ptr<VoicePath> NewVoice()
    {
        auto voice = std::make_shared<VoicePath>();
        voice->SetReceiver([&tally = tally_, atHost = voices_.empty()](PeerId speaker, ByteView packet) {
            const double age = AgeOf(packet);
            const std::scoped_lock lock(tally.mutex);
            ++tally.voiceHeard;
            if (atHost || speaker == HostPeer)
                tally.voiceDelays.push_back(age);
        });
        return voices_.emplace_back(voice);
    }

    Tally& tally_;
    std::size_t phase_;
    std::vector<std::shared_ptr<VoicePath>> voices_;
    HostEndpoint host_;
    std::list<ClientEndpoint> clients_;
};

/// The rooms that one process drives. Each tally is written only by its thread and its network threads.
class Driver {
public:
    /// Takes the rooms numbered `index`, `index + Drivers` ... of the `roomCount` through the relay and every tenth
    /// one alongside that is direct.
    Driver(std::size_t index, std::size_t roomCount, const ServerAccess& relay)
    {
        const std::size_t directCount = std::max<std::size_t>(1, roomCount / RelayedPerDirect);
        for (std::size_t room = index; room < roomCount + directCount; room += Drivers) {
            const bool direct = room % (RelayedPerDirect + 1) == RelayedPerDirect;
            rooms_.emplace_back(machines_, direct ? std::nullopt : std::optional(relay), room * StepsBetweenRooms,
                                direct ? direct_ : relayed_);
        }
    }

    void Drive(Clock::time_point start, std::size_t speakers)
    {
        for (std::size_t step = 0; step < Steps; ++step) {
            std::this_thread::sleep_until(start + step * 1ms);
            for (Room& room : rooms_)
                room.Step(step, speakers);
        }
    }

    /// Ends the rooms, then writes down what they have measured.
    void Write(const Path& file)
    {
        rooms_.clear();
        std::ofstream results(file, std::ios::binary);
        relayed_.Write(results);
        direct_.Write(results);
        if (!results.flush())
            throw FileError(file, "cannot be written");
    }

private:
    Machines machines_{NetworksPerDriver};
    Tally relayed_;
    Tally direct_;
    std::list<Room> rooms_;
};

/// Gives the share of a core that the relay used.
///
/// What the relay adds at the 99th percentile is taken as the 99th percentile of a crossing through it, less that of
/// the same traffic in the rooms alongside, which are driven by the same threads at the same time but whose hosts
/// listen on loopback themselves. So the load generator's own queues and the machine's other work weigh on both and
/// drop out, while all that the relay costs, its own process and the two extra passes through the system's network,
/// stays in.
double Measure(std::string_view name, std::size_t roomCount, std::size_t speakers)
{
    test::ServerProcess relay("relay", {"--room-ports", "0", "0", "--max-rooms-per-address", "1000"}, Identity::Make(),
                              test::ServerProcess::AccessKey, test::Program::Session::Own);
    const test::TemporaryFolder folder;
    std::list<test::Program> drivers;
    for (std::size_t index = 0; index < Drivers; ++index) {
        drivers.emplace_back(
            "bench-servers",
            std::vector<std::string>{std::string(DriveCommand), std::to_string(index), std::to_string(roomCount),
                                     std::to_string(speakers), std::to_string(relay.Access().address.port),
                                     relay.Access().fingerprint, (folder / std::to_string(index)).string()},
            std::vector<std::string>{}, test::Program::Session::Own);
    }
    const auto awaitAll = [&](std::string_view text) {
        for (test::Program& driver : drivers) {
            if (!driver.WaitForOutput(text))
                throw std::runtime_error("a load driver has failed: " + driver.Errors());
        }
    };
    awaitAll(Built);
    std::this_thread::sleep_for(500ms);

    const double cpuBefore = relay.CpuSeconds();
    const auto start = Clock::now();
    for (test::Program& driver : drivers)
        kill(driver.Id(), StartSignal);
    awaitAll(Driven);
    const double seconds = MillisecondsSince(start) / 1000;
    const double cores = (relay.CpuSeconds() - cpuBefore) / seconds;

    Tally relayed;
    Tally direct;
    for (std::size_t index = 0; test::Program & driver : drivers) {
        if (driver.Wait() != 0)
            throw std::runtime_error("a load driver has failed: " + driver.Errors());
        std::ifstream results(folder / std::to_string(index++), std::ios::binary);
        relayed.Read(results);
        direct.Read(results);
    }

    const auto print = [&](std::string_view figure, double value, std::string_view unit) {
        PrintFigure(Format("relay_{}_{}", name, figure), value, unit);
    };
    const double voiceP99 = Percentile(relayed.voiceDelays, 0.99);
    const double directVoiceP99 = Percentile(direct.voiceDelays, 0.99);
    const double faceP99 = Percentile(relayed.faceDelays, 0.99);
    const double directFaceP99 = Percentile(direct.faceDelays, 0.99);
    print("voice_delay_median", Median(relayed.voiceDelays), "ms");
    print("voice_delay_p99", voiceP99, "ms");
    print("voice_delay_p99_direct", directVoiceP99, "ms");
    print("voice_added_p99", voiceP99 - directVoiceP99, "ms");
    print("face_delay_p99", faceP99, "ms");
    print("face_delay_p99_direct", directFaceP99, "ms");
    print("face_added_p99", faceP99 - directFaceP99, "ms");
    print("voice_heard", relayed.voiceHeard / seconds, "packets/s");
    print("voice_lost", 100.0 * (relayed.voiceDue - relayed.voiceHeard) / relayed.voiceDue, "%");
    print("cpu", 100 * cores, "%");
    print("memory", relay.PeakMegabytes(), "MB");
    return cores;
}

} // namespace

int DriveRooms(const std::vector<std::string>& arguments)
{
    // Before any thread starts, so that none of them takes the signal.
    sigset_t start;
    sigemptyset(&start);
    sigaddset(&start, StartSignal);
    pthread_sigmask(SIG_BLOCK, &start, nullptr);

    const std::size_t index = std::stoul(arguments.at(0));
    const std::size_t roomCount = std::stoul(arguments.at(1));
    const std::size_t speakers = std::stoul(arguments.at(2));
    const ServerAccess relay{{"127.0.0.1", static_cast<std::uint16_t>(std::stoul(arguments.at(3)))},
                             arguments.at(4),
                             test::ServerProcess::AccessKey};
    Driver driver(index, roomCount, relay);
    fmt::print("{}\n", Built);
    std::fflush(stdout);
    int signal = 0;
    sigwait(&start, &signal);
    driver.Drive(Clock::now(), speakers);
    fmt::print("{}\n", Driven);
    std::fflush(stdout);
    std::this_thread::sleep_for(300ms);
    driver.Write(arguments.at(5));
    return 0;
}

void MeasureRelay()
{
    const double ten = Measure("10_rooms", 10, 1);
    const double hundred = Measure("100_rooms", 100, 1);
    PrintFigure("relay_rooms_per_core", 100 / hundred, "rooms");
    PrintFigure("relay_cpu_growth_from_10_to_100_rooms", hundred / ten, "times");
    Measure("100_rooms_all_speaking", 100, PeersPerRoom);
}

} // namespace velmo::bench
