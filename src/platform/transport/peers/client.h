#pragma once

#include "platform/transport/client_endpoint.h"
#include "platform/transport/link/mailbox.h"
#include "platform/transport/link/outgoing_link.h"
#include "platform/transport/peers/voice_lane.h"

namespace velmo::transport {

/// The half of a `ClientEndpoint` that lives on the network's thread.
class Client : private OutgoingLink::Observer {
public:
    Client(Network& network, const ServerAccess& host, std::shared_ptr<VoicePath> voice, Mailbox<ClientEvent>& events);
    ~Client() override;

    void SendFrames(ByteView frames);

private:
    void OnWelcome(const Reply& reply) override;
    void OnFrame(ByteView frame) override;
    void OnClosed(const std::string& reason) override;
    void OnTick() override { lane_->Probe(); }
    void AttachVoice(PeerId id);

    Network& network_;
    std::shared_ptr<VoicePath> voice_;
    Mailbox<ClientEvent>& events_;
    OutgoingLink link_;
    std::unique_ptr<DatagramSocket> socket_;
    /// Shared only so that a packet posted by another thread can tell that it comes too late.
    std::shared_ptr<VoiceLane> lane_;
};

} // namespace velmo::transport
