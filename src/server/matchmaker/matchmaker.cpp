#include "server/matchmaker/matchmaker.h"

namespace velmo::server {

using namespace transport;

namespace {

// Listing is the one request that costs far more to answer than to ask, so it is rationed: one more is allowed at
// each tick, and none while earlier answers lie unread.
constexpr int MaxListsInARow = 20;
constexpr std::size_t MaxQueuedBeforeList = 1024 * 1024;

} // namespace

class Matchmaker::Caller : private Link::Observer {
public:
    Caller(Network& network, MatchTable& table, MatchTable::CallerId id, std::unique_ptr<Link> link)
        : network_(network)
        , table_(table)
        , id_(id)
        , link_(std::move(link))
    {
        link_->Establish(*this, MaxRequestSize);
        link_->Send(Encode(Reply{.address = {ToString(Ip()), link_->Remote().port}}));
    }

    bool IsOpen() const { return link_->IsOpen(); }
    const IpAddress& Ip() const { return link_->Remote().ip; }

    void Tick()
    {
        listsLeft_ = std::min(listsLeft_ + 1, MaxListsInARow);
        link_->Tick();
    }

private:
    void OnFrame(ByteView frame) override
    {
        const MatchRequest request = ParseMatchRequest(frame);
        if (request.kind == MatchRequest::Kind::List) {
            if (listsLeft_ == 0 || link_->Queued() > MaxQueuedBeforeList)
                return link_->Send(EncodeAnswer(false));
            --listsLeft_;
        }
        link_->Send(table_.Answer({id_, Subscriber(Ip())}, request, network_.Now()));
    }

    // A creator that has lost its link may not have noticed yet, and then needs as long again to come back.
    void OnClosed(const std::string&) override { table_.Disconnect(id_, network_.Now() + SilenceLimit); }

    Network& network_;
    MatchTable& table_;
    MatchTable::CallerId id_;
    std::unique_ptr<Link> link_;
    int listsLeft_ = MaxListsInARow;
};

Matchmaker::Matchmaker(Network& network, const MatchmakerOptions& options)
    : network_(network)
    , options_(options)
    , table_(options.firstMatchId, options.maxMatches, options.maxMatchesPerAddress, options.roomIdsPerAddress)
    , reception_(network, {Service::Matchmaker, options.identity, options.accessKey, options.handshakes},
                 std::bind_front(&Matchmaker::OnCaller, this))
    , listener_(network.Listen(options.local, [this](auto stream) { reception_.Accept(std::move(stream)); }))
    , port_(listener_->Port())
    , timer_(network.Every(TickInterval, [this] { Tick(); }))
{
}

Matchmaker::~Matchmaker() = default;

void Matchmaker::OnCaller(std::unique_ptr<Link>& link)
{
    Sweep(callers_);
    if (callers_.size() >= options_.maxConnections
        || CountFrom(callers_, link->Remote().ip) >= options_.maxConnectionsPerAddress)
        link->Refuse(Verdict::Full);
    else
        callers_.push_back(std::make_unique<Caller>(network_, table_, ++lastCaller_, std::move(link)));
}

void Matchmaker::Tick()
{
    reception_.Tick();
    table_.Expire(network_.Now());
    Sweep(callers_);
    for (const auto& caller : callers_)
        caller->Tick();
}

} // namespace velmo::server
