/*
 * Holds new connections until they have shown who they are. `Accept` makes a place and wraps the
 * stream in a `Caller`, which observes its own link. The first frame is parsed as a hello and
 * judged, and the link is then either refused or offered to the handler. `Tick` drives the
 * deadlines and clears away callers that have ended or whose link was taken.
 */
#include "platform/transport/link/reception.h"

#include "platform/base/log.h"
#include "platform/transport/security/secrets.h"

namespace velmo::transport {

class Reception::Caller : private Link::Observer {
public:
    Caller(Reception& reception, std::unique_ptr<Stream> stream, const IpAddress& ip)
        : reception_(reception)
        , ip_(ip)
        , since_(reception.network_.Now())
        , link_(std::make_unique<Link>(reception.network_, std::move(stream), reception.credentials_,
                                       static_cast<Link::Observer&>(*this)))
    {
    }

    // Also false once the handler has moved the link out, so that `Sweep` removes the empty
    // caller.
    bool IsOpen() const { return link_ && link_->IsOpen(); }
    Link::Progress Progress() const { return link_ ? link_->GetProgress() : Link::Progress::Opened; }
    const IpAddress& Ip() const { return ip_; }
    Time Since() const { return since_; }
    // Needs a link. `Reception::Tick` sweeps first, so callers whose link was taken are gone by
    // then.
    void Tick() { link_->Tick(); }

private:
    void OnFrame(ByteView frame) override
    {
        if (const Verdict verdict = reception_.Judge(ParseHello(frame), *link_); verdict != Verdict::Welcome)
            link_->Refuse(verdict);
        else
            reception_.handler_(link_);
    }

    void OnClosed(const std::string& reason) override { log::Info("A caller was not let in: {}", reason); }

    Reception& reception_;
    IpAddress ip_;
    Time since_;
    std::unique_ptr<Link> link_;
};

Reception::Reception(Network& network, const Options& options, Handler handler)
    : network_(network)
    , options_(options)
    , credentials_(LoadCredentials(options.identity))
    , handler_(std::move(handler))
{
}

// Defined here because destroying `callers_` needs the complete `Caller`.
Reception::~Reception() = default;

void Reception::Accept(std::unique_ptr<Stream> stream)
{
    // Read before the move, which leaves `stream` empty.
    const IpAddress from = stream->Remote().ip;
    Accept(std::move(stream), from);
}

void Reception::Accept(std::unique_ptr<Stream> stream, const IpAddress& from)
{
    // Done before the newcomer is added, so that it cannot be the one chosen to go.
    MakePlace(callers_, from, options_.waiting, network_.Now());
    callers_.push_back(std::make_unique<Caller>(*this, std::move(stream), from));
}

void Reception::Tick()
{
    Sweep(callers_);
    for (const auto& caller : callers_)
        caller->Tick();
}

Verdict Reception::Judge(const Hello& hello, const Link& link) const
{
    // The first mismatch decides: a caller with both a wrong version and a wrong key is told of
    // the version alone.
    if (hello.version != ProtocolVersion)
        return Verdict::WrongVersion;
    if (hello.service != options_.service)
        return Verdict::WrongService;
    if (!SameSecret(AsBytes(hello.accessKey), AsBytes(options_.accessKey)))
        return Verdict::WrongAccessKey;
    if (options_.entranceSecret && !link.IsEntranceProof(*options_.entranceSecret, hello.entranceProof))
        return Verdict::WrongEntrance;
    return Verdict::Welcome;
}

} // namespace velmo::transport
