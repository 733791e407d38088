/*
 * Takes a link through the calling side of the greeting: once TLS stands it sends the hello, and
 * the first frame back decides. A welcome makes the outer observer the link's own, so that later
 * frames and the closing bypass this class; any other verdict drops the link. The timer keeps
 * ticking the link throughout.
 */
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
    , hello_{.service = service, .accessKey = server.accessKey}
    , entranceSecret_(server.entranceSecret)
    , maxFrameSize_(maxFrameSize)
    , link_(network, Checked(server), *this)
    , timer_(network.Every(TickInterval, [this] { Tick(); }))
{
}

void OutgoingLink::OnSecured()
{
    // The proof can be made only now, as it is bound to this very connection.
    if (hello_.service == Service::Host)
        hello_.entranceProof = link_.ProveEntrance(entranceSecret_);
    link_.Send(Encode(hello_));
}

void OutgoingLink::OnFrame(ByteView frame)
{
    const Reply reply = ParseReply(frame);
    if (reply.verdict != Verdict::Welcome) {
        // Set before `Drop`, as the observer may ask for it from within `OnClosed`.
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
    // The link may have ended in its own tick just above.
    if (welcomed_ && link_.IsOpen())
        observer_.OnTick();
}

} // namespace velmo::transport
