/*
 * Passes match requests from the main thread to a `Requester` behind `OnNetwork`, and brings the
 * outcomes back as events in a mailbox. The public methods fill in a `MatchRequest`, which
 * `State::Ask` numbers and posts. Answers are matched to requests by order alone: `Requester`
 * keeps a queue of open requests and gives each incoming answer to the oldest. Requests that could
 * not be sent stand in the same queue and fail when they reach its front.
 */
#include "platform/transport/matchmaker_connection.h"

#include "platform/transport/link/mailbox.h"
#include "platform/transport/link/outgoing_link.h"
#include "platform/transport/on_network.h"
#include "platform/transport/protocol/matchmaker_messages.h"

#include <deque>

namespace velmo::transport {

namespace {

using Kind = MatchmakerEvent::Kind;

/// The half of the connection that lives on the network's thread.
class Requester : private OutgoingLink::Observer {
public:
    Requester(Network& network, const ServerAccess& matchmaker, Mailbox<MatchmakerEvent>& events)
        : events_(events)
    {
        // An incomplete address leaves `link_` empty and is reported as an event. Later requests
        // then find no link and fail in `Ask`.
        try {
            link_.emplace(network, matchmaker, Service::Matchmaker, MaxAnswerSize,
                          static_cast<OutgoingLink::Observer&>(*this));
        } catch (const NetworkError& error) {
            events_.Put({.kind = Kind::Failed, .reason = error.what()});
        }
    }

    void Ask(RequestId id, const MatchRequest& request)
    {
        // A link that is still connecting counts as sendable, since it keeps frames until its
        // handshake is over.
        const bool sendable = link_ && (*link_)->IsOpen() && Fits(request.data);
        // Queued before `Send`, which may end the link from within: `OnClosed` then answers this
        // request along with the others.
        open_.push_back({id, sendable});
        if (sendable)
            (*link_)->Send(Encode(request));
        FailUnsent();
    }

private:
    struct OpenRequest {
        RequestId id;
        bool sent;
    };

    void OnWelcome(const Reply& reply) override
    {
        events_.Put({.kind = Kind::Connected, .externalAddress = reply.address.host});
    }

    void OnFrame(ByteView frame) override
    {
        if (open_.empty())
            throw ProtocolError("an answer to no request");
        AnswerOldest(ParseMatchAnswer(frame));
        FailUnsent();
    }

    void OnClosed(const std::string& reason) override
    {
        // Open requests are answered before the event that reports the end, so none is left
        // waiting after it.
        while (!open_.empty())
            AnswerOldest({});
        events_.Put({.kind = link_->WasWelcomed() ? Kind::Lost : Kind::Failed,
                     .reason = reason,
                     .accessRefused = link_->WasRefusedAccess()});
    }

    /// A request that never left still waits its turn, so that answers keep their order.
    void FailUnsent()
    {
        // With 4 sent, 5 unsent and 6 sent, the answer to 4 also releases 5 as failed, while 6
        // goes on waiting. An unsent request with nothing ahead of it fails at once.
        while (!open_.empty() && !open_.front().sent)
            AnswerOldest({});
    }

    // Needs a request in the queue; each caller checks that first.
    void AnswerOldest(MatchAnswer answer)
    {
        events_.Put({.kind = Kind::Answer,
                     .request = open_.front().id,
                     .success = answer.success,
                     .matches = std::move(answer.matches),
                     .clientId = answer.clientId,
                     .ticket = answer.ticket});
        open_.pop_front();
    }

    Mailbox<MatchmakerEvent>& events_;
    std::deque<OpenRequest> open_;
    std::optional<OutgoingLink> link_;
};

} // namespace

struct MatchmakerConnection::State {
    State(Network& network, const ServerAccess& matchmaker)
        : requester(network, matchmaker, events)
    {
    }

    RequestId Ask(const MatchRequest& request)
    {
        // The number is drawn here, before posting, so the caller has it without waiting for the
        // network. Counting starts at 1, while events that answer no request keep 0.
        requester.Post([id = ++lastRequest, request](Requester& self) { self.Ask(id, request); });
        return lastRequest;
    }

    RequestId lastRequest = 0;
    Mailbox<MatchmakerEvent> events;
    // Declared after `events`, which the requester refers to, so that it is destroyed first.
    OnNetwork<Requester> requester;
};

MatchmakerConnection::MatchmakerConnection(Network& network, const ServerAccess& matchmaker)
    : state_(std::make_unique<State>(network, matchmaker))
{
}

// Defined here, where `State` is complete, as `unique_ptr` needs that to delete it.
MatchmakerConnection::~MatchmakerConnection() = default;

std::vector<MatchmakerEvent> MatchmakerConnection::Poll()
{
    return state_->events.Take();
}

RequestId MatchmakerConnection::Create(std::uint32_t capacity, const MatchData& data, const MatchTicket& ticket)
{
    // Fields that are not named keep their defaults, here and in the requests below.
    return state_->Ask({.kind = MatchRequest::Kind::Create, .capacity = capacity, .ticket = ticket, .data = data});
}

RequestId MatchmakerConnection::List(std::uint32_t page, std::uint32_t pageSize, const MatchData& filter)
{
    return state_->Ask({.kind = MatchRequest::Kind::List, .page = page, .pageSize = pageSize, .data = filter});
}

RequestId MatchmakerConnection::Join(MatchId match)
{
    return state_->Ask({.kind = MatchRequest::Kind::Join, .match = match});
}

RequestId MatchmakerConnection::Leave(MatchId match)
{
    return state_->Ask({.kind = MatchRequest::Kind::Leave, .match = match});
}

RequestId MatchmakerConnection::SetData(MatchId match, const MatchData& data)
{
    return state_->Ask({.kind = MatchRequest::Kind::SetData, .match = match, .data = data});
}

RequestId MatchmakerConnection::Destroy(MatchId match)
{
    return state_->Ask({.kind = MatchRequest::Kind::Destroy, .match = match});
}

} // namespace velmo::transport
