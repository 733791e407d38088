#include "server/relay/arrival.h"

#include "platform/transport/link/link.h"

namespace velmo::server {

using namespace transport;

Arrival::Arrival(Network& network, std::unique_ptr<Stream> accepted, VisitorAlias alias, Handler handler)
    : stream(std::move(accepted))
    , network_(network)
    , since_(network.Now())
    , ip_(stream->Remote().ip)
    , alias_(alias)
    , handler_(std::move(handler))
{
    stream->Observe(*this);
}

void Arrival::Tick()
{
    const Duration waited = network_.Now() - since_;
    if (waited >= HandshakeLimit || (Progress() == 0 && waited >= OpeningLimit))
        stream.reset();
}

void Arrival::OnData(ByteView data)
{
    firstBytes.insert(firstBytes.end(), data.begin(), data.end());
    try {
        opening = ParseOpening(firstBytes);
    } catch (const ProtocolError&) {
        return stream.reset();
    }
    if (opening.kind == Opening::Kind::Incomplete)
        return;
    stream->Pause(true);
    handler_(*this);
}

} // namespace velmo::server
