#pragma once

#include "platform/transport/link/crowd.h"
#include "platform/transport/link/link.h"

namespace velmo::transport {

/// Takes new connections through TLS and the check of the access key, and hands on those that pass.
class Reception {
public:
    struct Options {
        Service service{};
        Identity identity;
        std::string accessKey;
        /// How many may be in the middle of it at once.
        WaitingLimits waiting;
        /// If set, a caller must also prove that it knows this (`ProveEntrance`).
        std::optional<std::string> entranceSecret;
    };

    /// Must either call `Refuse` and leave the link where it is, or take it, `Establish` it and send the welcome.
    using Handler = std::function<void(std::unique_ptr<Link>& link)>;

    /// Throws `NetworkError` when the identity is unusable.
    Reception(Network& network, const Options& options, Handler handler);
    ~Reception();

    void Accept(std::unique_ptr<Stream> stream);
    /// For a stream whose own remote address is not the caller's.
    void Accept(std::unique_ptr<Stream> stream, const IpAddress& from);
    void Tick();

private:
    class Caller;

    Verdict Judge(const Hello& hello, const Link& link) const;

    Network& network_;
    Options options_;
    TlsCredentials credentials_;
    Handler handler_;
    Crowd<Caller> callers_;
};

} // namespace velmo::transport
