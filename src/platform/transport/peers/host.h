/*
 * Ties together an entrance, a reception and the guests that came through them, with a timer that
 * drives their ticks. The order of the members matters, since they are destroyed in reverse.
 */
#pragma once

#include "platform/transport/host_endpoint.h"
#include "platform/transport/link/mailbox.h"
#include "platform/transport/link/reception.h"
#include "platform/transport/peers/entrance.h"

namespace velmo::transport {

/// The half of a `HostEndpoint` that lives on the network's thread.
class Host : private Entrance::Observer {
public:
    Host(Network& network, const HostOptions& options, const Identity& identity, Mailbox<HostEvent>& events);
    ~Host() override;

    void SendFrames(PeerId peer, ByteView frames);
    void Admit(PeerId peer);
    void Disconnect(PeerId peer);
    /// Passes a packet on to every admitted peer but its speaker.
    void Spread(PeerId speaker, ByteView packet);

private:
    class Guest;

    void OnListening(const Address& address) override;
    void OnStream(std::unique_ptr<Stream> stream, const IpAddress& from) override;
    void OnDatagram(const SocketAddress& from, ByteView datagram) override;
    void OnFailed(const std::string& reason, bool accessRefused) override;
    void OnCaller(std::unique_ptr<Link>& link);
    void Tick();
    Guest* Find(PeerId peer);

    Network& network_;
    std::size_t maxClients_;
    std::shared_ptr<VoicePath> voice_;
    Mailbox<HostEvent>& events_;
    // Raised before use, so the first guest gets id 2.
    PeerId lastPeer_ = HostPeer;
    Reception reception_;
    // Stands before guests_ so as to outlive them: their lanes hold plain pointers to it.
    std::unique_ptr<Entrance> entrance_;
    Crowd<Guest> guests_;
    // Last, so that it goes first and no tick can meet a half-destroyed host.
    std::unique_ptr<Timer> timer_;
};

} // namespace velmo::transport
