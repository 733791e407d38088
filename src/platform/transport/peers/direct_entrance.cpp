/*
 * Opens a port on this machine and passes its streams and datagrams to the observer. The
 * constructor calls OnListening before it returns, so the observer must be ready by then.
 */
#include "platform/transport/link/port.h"
#include "platform/transport/peers/entrance.h"

namespace velmo::transport {

namespace {

class DirectEntrance : public Entrance {
public:
    DirectEntrance(Network& network, const Address& local, Observer& observer)
    {
        const auto onStream = [&observer](std::unique_ptr<Stream> stream) {
            // Read first, because the next line gives the stream away.
            const IpAddress from = stream->Remote().ip;
            observer.OnStream(std::move(stream), from);
        };
        port_ = OpenPort(network, local, onStream, std::bind_front(&Observer::OnDatagram, &observer));
        // The listener is asked because `local` may name port 0, which takes a free one.
        observer.OnListening({local.host, port_.listener->Port()});
    }

    void SendDatagram(const SocketAddress& to, ByteView datagram) override { port_.datagrams->Send(to, datagram); }

private:
    Port port_;
};

} // namespace

std::unique_ptr<Entrance> OpenDirectEntrance(Network& network, const Address& local, Entrance::Observer& observer)
{
    return std::make_unique<DirectEntrance>(network, local, observer);
}

} // namespace velmo::transport
