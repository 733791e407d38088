#include "platform/net/network_connection.h"

#include "platform/base/format.h"
#include "platform/net/host_session.h"

namespace velmo {

namespace {

// What one client sends is passed on to the others, so a flood would fill their queues and not its own.
constexpr double AllowedBytesPerSecond = 128 * 1024;
constexpr double AllowedBurst = 1024 * 1024;
constexpr double CostOfMessage = 32;

} // namespace

NetworkConnection::NetworkConnection(HostSession& host, transport::PeerId id, double connectedAt)
    : host_(host)
    , id_(id)
    , connectedAt_(connectedAt)
{
}

std::string NetworkConnection::ToString() const
{
    return Format("connection({})", id_);
}

void NetworkConnection::AdmitToVoice()
{
    if (open_ && !IsLocal() && !std::exchange(admitted_, true))
        host_.Endpoint().Admit(id_);
}

void NetworkConnection::Disconnect()
{
    if (!IsLocal() && std::exchange(open_, false))
        host_.Endpoint().Disconnect(id_);
}

bool NetworkConnection::Charge(std::size_t bytes, double now)
{
    const double repaid = (now - std::exchange(chargedAt_, now)) * AllowedBytesPerSecond;
    debt_ = std::max(debt_ - repaid, 0.0) + static_cast<double>(bytes) + CostOfMessage;
    return debt_ <= AllowedBurst;
}

} // namespace velmo
