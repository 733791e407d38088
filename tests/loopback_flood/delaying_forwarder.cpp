#include "loopback_flood/delaying_forwarder.h"

namespace velmo::test {

using namespace transport;

namespace {

constexpr Duration CarryInterval = std::chrono::milliseconds(1);

} // namespace

DelayingForwarder::DelayingForwarder(Network& network, const Address& target, Duration lag)
    : network_(network)
    , target_(target)
    , lag_(lag)
    , listener_(network.Listen({"127.0.0.1", 0}, [this](auto stream) { OnCaller(std::move(stream)); }))
    , port_(listener_->Port())
    , timer_(network.Every(CarryInterval, [this] { Carry(); }))
{
}

void DelayingForwarder::OnCaller(std::unique_ptr<Stream> stream)
{
    Connection& connection = connections_.emplace_back();
    for (Flow* flow : {&connection.fromCaller, &connection.fromTarget}) {
        flow->forwarder = this;
        flow->connection = &connection;
    }
    connection.fromCaller.toTarget = true;
    connection.caller = std::move(stream);
    connection.caller->Observe(connection.fromCaller);
    due_.push_back({network_.Now() + lag_, &connection});
}

void DelayingForwarder::Flow::OnData(ByteView data)
{
    forwarder->due_.push_back(
        {forwarder->network_.Now() + forwarder->lag_, connection, toTarget, Bytes(data.begin(), data.end())});
}

void DelayingForwarder::Flow::OnEnded(const std::string&)
{
    forwarder->due_.push_back({forwarder->network_.Now() + forwarder->lag_, connection, toTarget, {}, true});
}

void DelayingForwarder::Carry()
{
    const Time now = network_.Now();
    while (!due_.empty() && due_.front().at <= now) {
        const Due due = std::move(due_.front());
        due_.pop_front();
        Connection& connection = *due.connection;
        std::unique_ptr<Stream>& to = due.toTarget ? connection.target : connection.caller;
        if (due.end) {
            if (to)
                to->Close();
            connection.caller.reset();
            connection.target.reset();
        } else if (!due.bytes.empty()) {
            if (to)
                to->Write(due.bytes);
        } else if (connection.caller) {
            connection.target = network_.Connect(target_);
            connection.target->Observe(connection.fromTarget);
        }
    }
}

} // namespace velmo::test
