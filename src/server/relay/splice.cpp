#include "server/relay/splice.h"

#include "platform/transport/link/link.h"

namespace velmo::server {

using namespace transport;

namespace {

constexpr std::size_t TicksPerSecond = std::chrono::seconds(1) / TickInterval;
constexpr std::size_t MaxQueued = 64 * 1024;

/// Later than the two ends themselves give up, so it only catches those that cannot say so.
constexpr Duration IdleLimit = 2 * SilenceLimit;

} // namespace

Splice::Splice(Network& network, const RelayOptions& options, VisitorAlias alias, std::unique_ptr<Stream> visitor,
               ByteView firstBytes, std::unique_ptr<Stream> host)
    : network_(network)
    , bytesPerTick_(options.maxBytesPerSecond / TicksPerSecond)
    , datagramsPerTick_(options.maxDatagramsPerSecond / TicksPerSecond)
    , ip_(visitor->Remote().ip)
    , alias_(alias)
{
    flows_[ToHost].source = std::move(visitor);
    flows_[ToHost].opposite = &flows_[ToVisitor];
    flows_[ToVisitor].source = std::move(host);
    flows_[ToVisitor].opposite = &flows_[ToHost];
    for (Flow& flow : flows_) {
        flow.splice = this;
        flow.lastHeard = network.Now();
        flow.source->Observe(flow);
    }
    flows_[ToHost].OnData(firstBytes);
}

bool Splice::TakeDatagram(Direction direction)
{
    return IsOpen() && flows_[direction].datagrams++ < datagramsPerTick_;
}

void Splice::Tick()
{
    for (Flow& flow : flows_) {
        if (!IsOpen() || network_.Now() - flow.lastHeard >= IdleLimit)
            return Close();
        flow.bytes -= std::min(flow.bytes, bytesPerTick_);
        flow.datagrams = 0;
        flow.Regulate();
    }
}

void Splice::Close()
{
    for (Flow& flow : flows_) {
        if (flow.source)
            flow.source->Close();
        flow.source.reset();
    }
}

void Splice::Flow::OnData(ByteView data)
{
    lastHeard = splice->network_.Now();
    bytes += data.size();
    opposite->source->Write(data);
    Regulate();
}

void Splice::Flow::Regulate()
{
    source->Pause(bytes >= splice->bytesPerTick_ || opposite->source->Queued() >= MaxQueued);
}

} // namespace velmo::server
