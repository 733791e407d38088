#include "platform/scene/format.h"
#include "platform/transport/client_endpoint.h"
#include "platform/transport/host_endpoint.h"
#include "server_process/server_process.h"
#include "servers/loads.h"
#include "support/figure.h"

#include <cstring>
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
    std::mutex mutex;
    std::vector<double> voiceDelays;
    std::vector<double> faceDelays;
    std::size_t voiceDue = 0;
    std::size_t voiceHeard = 0;
};

/// A counselor and three clients. Everybody's face goes to everybody; they take turns to speak, without a pause.
class Room {
public:
    Room(Machines& machines, const ServerAccess& relay, Tally& tally)
        : tally_(tally)
        , host_(machines.Next(), {.relay = relay, .accessKey = relay.accessKey, .voice = NewVoice()})
    {
        const ServerAccess access{Await(host_, HostEvent::Kind::Listening).address, host_.Fingerprint(),
                                  relay.accessKey};
        while (clients_.size() < ClientsPerRoom) {
            auto& client = clients_.emplace_back(machines.Next(), access, NewVoice());
            host_.Admit(Await(client, ClientEvent::Kind::Connected).localId);
        }
    }

    void Step(std::size_t step, std::size_t speakers)
    {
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
    std::vector<std::shared_ptr<VoicePath>> voices_;
    HostEndpoint host_;
    std::list<ClientEndpoint> clients_;
};

/// Gives the share of a core that the relay used.
double Measure(std::string_view name, std::size_t roomCount, std::size_t speakers)
{
    test::ServerProcess relay("relay", {"--room-ports", "0", "0", "--max-rooms-per-address", "1000"});
    Tally tally;
    Machines machines;
    std::list<Room> rooms;
    while (rooms.size() < roomCount)
        rooms.emplace_back(machines, relay.Access(), tally);
    std::this_thread::sleep_for(500ms);

    const double cpuBefore = relay.CpuSeconds();
    const auto start = Clock::now();
    for (std::size_t step = 0; step < Steps; ++step) {
        std::this_thread::sleep_until(start + step * 1ms);
        // Real rooms are not in step with each other.
        for (std::size_t ownStep = step; Room & room : rooms)
            room.Step(ownStep += 37, speakers);
    }
    const double seconds = MillisecondsSince(start) / 1000;
    const double cores = (relay.CpuSeconds() - cpuBefore) / seconds;
    std::this_thread::sleep_for(300ms);
    rooms.clear();

    const auto print = [&](std::string_view figure, double value, std::string_view unit) {
        PrintFigure(Format("relay_{}_{}", name, figure), value, unit);
    };
    print("voice_delay_median", Median(tally.voiceDelays), "ms");
    print("voice_delay_p99", Percentile(tally.voiceDelays, 0.99), "ms");
    print("face_delay_p99", Percentile(tally.faceDelays, 0.99), "ms");
    print("voice_heard", tally.voiceHeard / seconds, "packets/s");
    print("voice_lost", 100.0 * (tally.voiceDue - tally.voiceHeard) / tally.voiceDue, "%");
    print("cpu", 100 * cores, "%");
    print("memory", relay.PeakMegabytes(), "MB");
    return cores;
}

} // namespace

void MeasureRelay()
{
    const double ten = Measure("10_rooms", 10, 1);
    const double hundred = Measure("100_rooms", 100, 1);
    PrintFigure("relay_rooms_per_core", 100 / hundred, "rooms");
    PrintFigure("relay_cpu_growth_from_10_to_100_rooms", hundred / ten, "times");
    Measure("100_rooms_all_speaking", 100, PeersPerRoom);
}

} // namespace velmo::bench
