/*
 * A connection is a pair of `StreamEnd`s that run actions on each other through the internet's
 * agenda. Connects, writes and closes go through `Transmit`, which keeps them in order, while a
 * reset strikes both ends at once. The user owns a `Handle`, and arrived segments wait in
 * `received_` until there is an observer and no pause. The reader lowers the writer's `unread_`,
 * from which `Queued` and `OnDrained` follow.
 */
#include "memory_network/stream_end.h"

#include <utility>

namespace velmo::test {

using namespace transport;

namespace {

/// What the systems at both ends would buffer before a write has to queue.
constexpr std::size_t SystemBufferSize = 128 * 1024;
// A write of 40 KiB travels as 16, 16 and 8 KiB.
constexpr std::size_t SegmentSize = 16 * 1024;

} // namespace

class StreamEnd::Handle : public Stream {
public:
    explicit Handle(std::shared_ptr<StreamEnd> end)
        : end_(std::move(end))
    {
    }

    ~Handle() override
    {
        // With bytes still queued, the connection is reset instead of closed, and the other end
        // loses what it has not read. The `Close` that follows then sends nothing, as this end is
        // broken.
        if (Handle::Queued() > 0 && end_->other_)
            end_->Break();
        end_->Close();
    }

    void Observe(Observer& observer) override
    {
        end_->observer_ = &observer;
        // Scheduled, so that the observer is not called from within `Observe`.
        end_->DeliverSoon();
    }

    void Pause(bool paused) override
    {
        if (std::exchange(end_->paused_, paused) && !paused)
            end_->DeliverSoon();
    }

    void Write(ByteView data) override { end_->Write(data); }
    // 100 KiB unread count as 0 queued, 200 KiB as 72. The `min` keeps the unsigned difference
    // from wrapping.
    std::size_t Queued() const override { return end_->unread_ - std::min(end_->unread_, SystemBufferSize); }
    SocketAddress Remote() const override { return end_->remote_; }
    void Close() override { end_->Close(); }

private:
    std::shared_ptr<StreamEnd> end_;
};

std::unique_ptr<Stream> StreamEnd::Connect(MemoryInternet& internet, const std::shared_ptr<Machine>& machine,
                                           const Address& address)
{
    const auto caller = Make(internet, machine, machine->FreePort());
    if (const auto target = internet.Find(ParseIpAddress(address.host).value_or(IpAddress{}))) {
        const auto callee = Make(internet, target, address.port);
        caller->remote_ = callee->local_;
        callee->remote_ = caller->local_;
        caller->other_ = callee;
        // The callee learns of its caller only when this arrives. Writes made meanwhile line up
        // behind it, so they cannot come before the accept.
        caller->Transmit([caller](StreamEnd& end) {
            end.other_ = caller;
            end.Accept();
        });
    } else {
        caller->Fail("no such host");
    }
    return std::make_unique<Handle>(caller);
}

StreamEnd::StreamEnd(MemoryInternet& internet, std::shared_ptr<Machine> machine, std::uint16_t port)
    : internet_(internet)
    , machine_(std::move(machine))
    , local_{machine_->ip, port}
{
}

std::shared_ptr<StreamEnd> StreamEnd::Make(MemoryInternet& internet, const std::shared_ptr<Machine>& machine,
                                           std::uint16_t port)
{
    auto end = std::make_shared<StreamEnd>(internet, machine, port);
    std::erase_if(machine->streams, [](const auto& stream) { return stream.expired(); });
    machine->streams.push_back(end);
    return end;
}

void StreamEnd::Accept()
{
    // Looked up on arrival, so a listener opened while the connect was under way still accepts it.
    // A copy of the handler is called, as it may close its listener.
    const auto listener = machine_->listeners.find(local_.port);
    if (listener != machine_->listeners.end())
        return Listener::Handler(listener->second)(std::make_unique<Handle>(shared_from_this()));
    // The refusal has to leave before `other_` is dropped, as `Transmit` does nothing without it.
    Transmit([](StreamEnd& caller) { caller.Fail("connection refused"); });
    other_.reset();
}

void StreamEnd::Break()
{
    if (!other_)
        return;
    other_->Fail("connection reset");
    Fail("connection reset");
}

void StreamEnd::Write(ByteView data)
{
    if (other_ && internet_.tap)
        internet_.tap({local_, remote_, false, data});
    unread_ += data.size();
    while (!data.empty()) {
        const ByteView segment = data.first(std::min(data.size(), SegmentSize));
        data = data.subspan(segment.size());
        Transmit([bytes = Bytes(segment.begin(), segment.end())](StreamEnd& end) mutable {
            end.received_.push_back(std::move(bytes));
            end.Deliver();
        });
    }
}

void StreamEnd::Close()
{
    // Sent while `other_` is still there. A second `Close` finds it gone and does nothing.
    Transmit([](StreamEnd& end) {
        end.endReason_ = "closed by the other side";
        end.Deliver();
    });
    observer_ = nullptr;
    other_.reset();
}

void StreamEnd::Transmit(std::function<void(StreamEnd&)> action)
{
    if (!other_ || broken_ || machine_->crashed)
        return;
    // Delays are random: a segment that would take 1.1 ms must not overtake one sent just before
    // that takes 1.9. It gets the same arrival time instead, and the agenda keeps equal times in
    // order.
    lastArrival_ = std::max(lastArrival_, internet_.Arrival(*machine_, *other_->machine_));
    internet_.At(lastArrival_, [other = other_, action = std::move(action)] {
        if (!other->broken_ && !other->machine_->crashed)
            action(*other);
    });
}

void StreamEnd::Fail(const std::string& reason)
{
    broken_ = true;
    received_.clear();
    endReason_ = reason;
    DeliverSoon();
}

void StreamEnd::DeliverSoon()
{
    if (!received_.empty() || endReason_)
        internet_.At(internet_.Now(), [self = shared_from_this()] { self->Deliver(); });
}

void StreamEnd::Deliver()
{
    // Read anew for each segment, as `OnData` may pause or close this end. `Close` clears
    // `observer_` along with `other_`, so the loop ends before `other_` is used again.
    while (observer_ && !paused_ && !received_.empty()) {
        const Bytes bytes = std::move(received_.front());
        received_.pop_front();
        // Told only on crossing the limit: going from 130 to 114 KiB calls `OnDrained`, going on
        // to 98 does not.
        const bool wasQueued = other_->unread_ > SystemBufferSize;
        other_->unread_ -= bytes.size();
        if (wasQueued && other_->unread_ <= SystemBufferSize && other_->observer_)
            other_->observer_->OnDrained();
        observer_->OnData(bytes);
    }
    // Here `received_` is empty, so the end comes after all data. The observer is taken out first
    // and hears of it once.
    if (observer_ && !paused_ && endReason_)
        std::exchange(observer_, nullptr)->OnEnded(*endReason_);
}

} // namespace velmo::test
