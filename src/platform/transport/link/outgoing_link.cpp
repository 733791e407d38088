#include "platform/transport/link/outgoing_link.h"

namespace velmo::transport {

namespace {

ServerAccess Checked(const ServerAccess& server)
{
    if (server.address.host.empty() || server.address.port == 0)
        throw NetworkError("no address to connect to");
    return server;
}

} // namespace

OutgoingLink::OutgoingLink(Network& network, const ServerAccess& server, Service service, std::size_t maxFrameSize,
                           Observer& observer)
    : observer_(observer)
    , maxFrameSize_(maxFrameSize)
    , link_(network, Checked(server), *this)
    , timer_(network.Every(TickInterval, [this] { Tick(); }))
{
    link_.Send(Encode(Hello{.service = service, .accessKey = server.accessKey}));
}

void OutgoingLink::OnFrame(ByteView frame)
{
    const Reply reply = ParseReply(frame);
    if (reply.verdict != Verdict::Welcome) {
        refusedAccess_ = reply.verdict == Verdict::WrongAccessKey;
        return link_.Drop(Describe(reply.verdict));
    }
    link_.Establish(observer_, maxFrameSize_);
    observer_.OnWelcome(reply);
    welcomed_ = true;
}

void OutgoingLink::Tick()
{
    link_.Tick();
    if (welcomed_ && link_.IsOpen())
        observer_.OnTick();
}

} // namespace velmo::transport
