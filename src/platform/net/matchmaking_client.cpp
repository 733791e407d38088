/*
 * Sends requests to the matchmaker and brings the answers back to callbacks. Ask files each
 * handler in awaited_ under its request's id; Poll runs the deferred work, then passes the
 * connection's events to HandleEvent, which finds the handler again. Requests go out only once
 * Connect has made the client ready; before that, handlers are queued with an empty answer, which
 * they treat as failure. Creating and joining share Adopt, which stores the result in current_
 * unless epoch_ has moved on. The claim outlives the connection and, through claimFile, the
 * process.
 */
#include "platform/net/matchmaking_client.h"

#include "platform/base/guard.h"
#include "platform/net/network_manager.h"
#include "platform/scene/world.h"
#include "platform/system/json_record.h"
#include "platform/transport/security/secrets.h"

#include <charconv>

namespace velmo {

using transport::MatchmakerConnection;
using transport::MatchmakerEvent;

namespace {

constexpr std::size_t LargestClaimFile = 4096;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base = 10)
{
    Number number{};
    // The whole text has to be the number: "12x" stops at the x and gives none, as do an empty
    // text and a value too large for the type, such as 256 for a byte.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<transport::MatchTicket> ParseTicket(std::string_view hex)
{
    transport::MatchTicket ticket{};
    // Two digits make one byte. Checking the length first keeps every substr below within the
    // text.
    if (hex.size() != 2 * ticket.size())
        return std::nullopt;
    for (std::size_t i = 0; i < ticket.size(); ++i) {
        // "0f" gives 15. A pair such as "0x" gives none, because parsing stops after the first
        // character.
        const auto byte = ParseNumber<std::uint8_t>(hex.substr(2 * i, 2), 16);
        if (!byte)
            return std::nullopt;
        ticket[i] = *byte;
    }
    return ticket;
}

} // namespace

Routine MatchmakingClient::Connect()
{
    // A call while an attempt is running, or when the client is ready, opens no second connection
    // and only joins the wait.
    if (!connection_) {
        accessRefused_ = false;
        connection_ = std::make_unique<MatchmakerConnection>(GetWorld().Service<transport::Network>(), matchmaker);
    }
    // A failed attempt ends the wait too, since Disconnect resets connection_.
    while (connection_ && !ready_)
        co_await NextFrame();
}

void MatchmakingClient::Disconnect()
{
    connection_.reset();
    ready_ = false;
    current_.reset();
    // The waiting handlers are not called here but queued with an empty answer, so they report
    // failure from Poll and never run inside the caller of Disconnect.
    for (auto& [request, answer] : std::exchange(awaited_, {}))
        deferred_.emplace_back([unanswered = std::move(answer)] { unanswered({}); });
}

void MatchmakingClient::CreateMatch(int capacity, MatchData data, MatchCallback callback)
{
    const Handle<NetworkManager> manager = Manager();
    const auto host = manager ? manager->PublicEndpoint() : std::nullopt;
    if (host) {
        // When the endpoint names no host of its own, the address that the matchmaker saw us under
        // is announced.
        data[ExternalAddressKey] = host->address.host.empty() ? externalAddress_ : host->address.host;
        // Stored as a 64-bit integer because StartClient reads the port with Match::Integer, which
        // finds no other kind.
        data[PortKey] = std::int64_t{host->address.port};
        data[FingerprintKey] = host->fingerprint;
    } else if (manager && manager->IsServerActive()) {
        // The server runs but its public endpoint is not known yet, so the creation is tried again
        // from the next Poll, if need be frame after frame. Giving up the match raises epoch_ and
        // ends this with a failed callback, as does a server that has stopped.
        deferred_.emplace_back([=, this, epoch = epoch_] {
            if (epoch == epoch_ && manager->IsServerActive())
                CreateMatch(capacity, data, callback);
            else
                callback(false, Match{.data = data});
        });
        return;
    }
    // If the creation is given up before its answer comes, Adopt takes it back with Destroy; a
    // join is taken back with Leave.
    Ask([&](MatchmakerConnection& connection) { return connection.Create(capacity, data, TicketFor(data)); },
        Adopt(Match{.data = data}, &MatchmakerConnection::Destroy, std::move(callback)));
}

void MatchmakingClient::SetClaimant(const std::string& claimant)
{
    claimant_ = claimant;
    // A claim in memory for the same claimant is kept rather than read again. One of another
    // claimant may stay in claim_, but the comparisons with claimant_ keep it from being used.
    if (!claim_ || claim_->claimant != claimant)
        ReadKeptClaim();
}

bool MatchmakingClient::CreatedMatch(const Match& match) const
{
    // A match without a textual room id never passes, since none is unequal to every string, even
    // an empty one.
    return claim_ && claim_->claimant == claimant_ && claim_->match == match.id
        && match.Text(transport::RoomIdKey) == claim_->roomId;
}

void MatchmakingClient::ListMatches(int page, int pageSize, const MatchData& filter, ListCallback callback)
{
    Ask([&](MatchmakerConnection& connection) { return connection.List(page, pageSize, filter); },
        [callback = std::move(callback)](const MatchmakerEvent& answer) {
            if (!answer.success)
                return callback(false, std::nullopt);
            // A successful answer without matches gives an empty list, as opposed to none on
            // failure. The client number of a listed match stays 0.
            std::vector<Match> matches;
            matches.reserve(answer.matches.size());
            for (const transport::Match& listed : answer.matches)
                matches.push_back({.id = listed.id, .data = listed.data});
            callback(true, matches);
        });
}

void MatchmakingClient::JoinMatch(const Match& match, MatchCallback callback)
{
    Ask([&](MatchmakerConnection& connection) { return connection.Join(match.id); },
        Adopt(match, &MatchmakerConnection::Leave, std::move(callback)));
}

void MatchmakingClient::SetMatchData(const MatchData& data, MatchCallback callback)
{
    if (!current_) {
        deferred_.emplace_back([callback] { callback(false, {}); });
        return;
    }
    // The current match takes the new values before the matchmaker answers. The callback gets a
    // copy made now, whatever becomes of current_ meanwhile.
    for (const auto& [key, value] : data)
        current_->data[key] = value;
    Ask([&](MatchmakerConnection& connection) { return connection.SetData(current_->id, data); },
        [callback, match = *current_](const MatchmakerEvent& answer) { callback(answer.success, match); });
}

void MatchmakingClient::LeaveMatch()
{
    GiveUpMatch(&MatchmakerConnection::Leave);
}

void MatchmakingClient::DestroyMatch()
{
    GiveUpMatch(&MatchmakerConnection::Destroy);
}

void MatchmakingClient::StartClient(const Match& match) const
{
    NetworkManager& manager = *Manager();
    // Another peer wrote these data, so an entry that is missing or of the wrong kind becomes an
    // empty text or port 0 instead of an exception here.
    manager.networkAddress = match.Text(ExternalAddressKey).value_or("");
    manager.networkPort = match.Integer(PortKey).value_or(0);
    manager.hostFingerprint = match.Text(FingerprintKey).value_or("");
    manager.StartClient();
}

void MatchmakingClient::OnCreate()
{
    GetWorld().networkInput.Subscribe(this, &MatchmakingClient::Poll);
}

void MatchmakingClient::Start()
{
    if (connectOnStart)
        StartTask(Connect());
}

Handle<NetworkManager> MatchmakingClient::Manager() const
{
    return Object().GetComponent<NetworkManager>();
}

void MatchmakingClient::Ask(const Request& request, AnswerHandler answer)
{
    // ready_ is cleared together with connection_, so the pointer is dereferenced only while a
    // connection exists.
    if (ready_)
        awaited_.emplace(request(*connection_), std::move(answer));
    else
        deferred_.emplace_back([answer = std::move(answer)] { answer({}); });
}

MatchmakingClient::AnswerHandler MatchmakingClient::Adopt(Match match, Undo undo, MatchCallback callback)
{
    // The epoch is captured with the request and compared when the answer comes. If a creation
    // starts at epoch 0 and LeaveMatch raises it to 1, a successful answer finds 0 != 1: the new
    // match is undone and the callback gets false.
    return [=, this, epoch = epoch_](const MatchmakerEvent& answer) mutable {
        if (!answer.success || answer.matches.empty())
            return callback(false, match);
        match = {answer.matches.front().id, answer.clientId, answer.matches.front().data};
        const bool wanted = epoch == epoch_;
        if (wanted)
            current_ = match;
        else
            std::invoke(undo, *connection_, match.id);
        // Done before the callback, so that CreatedMatch already knows the match there. An
        // unwanted match leaves the former claim in place.
        if (wanted && answer.ticket != transport::MatchTicket{}) {
            claim_ = Claim{claimant_, match.id, match.Text(transport::RoomIdKey).value_or(""), answer.ticket};
            KeepClaim();
        }
        callback(wanted, match);
    };
}

const transport::MatchTicket& MatchmakingClient::TicketFor(const MatchData& data) const
{
    // Static, because a reference to it is returned.
    static constexpr transport::MatchTicket none{};
    const auto roomId = data.find(transport::RoomIdKey);
    // The ticket goes along only for the claimant it was given to and the very room id it belongs
    // to. A room id held as an integer does not equal the textual one.
    const bool claimed = claim_ && claim_->claimant == claimant_ && roomId != data.end()
        && roomId->second == transport::MatchValue(claim_->roomId);
    return claimed ? claim_->ticket : none;
}

void MatchmakingClient::KeepClaim() const
{
    if (claimFile.empty())
        return;
    // The match id is written as text, the form in which ReadKeptClaim parses it.
    const JsonRecord record{{"claimant", claim_->claimant},
                            {"roomId", claim_->roomId},
                            {"match", std::to_string(claim_->match)},
                            {"ticket", transport::ToHex(claim_->ticket)}};
    try {
        WriteFileAtomically(claimFile, AsBytes(record.ToJson()));
    } catch (const FileError& error) {
        // The room is still ours for this run; only a restart would have to wait for the matchmaker to let it go.
        log::Warning("The proof of the match cannot be kept: {}", error.what());
    }
}

void MatchmakingClient::ReadKeptClaim()
{
    std::error_code missing;
    // With the error code, exists does not throw; a path that cannot be examined counts as no
    // file.
    if (claimFile.empty() || !std::filesystem::exists(claimFile, missing))
        return;
    std::optional<JsonRecord> record;
    try {
        record = JsonRecord::Parse(AsText(ReadFile(claimFile, LargestClaimFile)));
    } catch (const FileError& error) {
        return log::Warning("The kept proof of a match cannot be read: {}", error.what());
    }
    // Without a record the empty text fails to parse, so the one check below covers both a missing
    // record and damaged fields. After it, record is known to be set.
    const auto match = ParseNumber<MatchId>(record ? record->Get<std::string>("match") : "");
    const auto ticket = ParseTicket(record ? record->Get<std::string>("ticket") : "");
    if (!match || !ticket)
        return log::Warning("The kept proof of a match in {} is damaged, and is not used", claimFile.string());
    // A claim of another claimant is ignored, and its file stays as it is.
    if (record->Get<std::string>("claimant") == claimant_)
        claim_ = Claim{claimant_, *match, record->Get<std::string>("roomId"), *ticket};
}

void MatchmakingClient::GiveUpMatch(Undo undo)
{
    // Raised even without a current match, so that a creation or join still under way is disowned
    // when its answer arrives.
    ++epoch_;
    // The claim stays: the request may be lost with the connection, and then the ticket still takes the room back.
    if (const std::optional<Match> match = std::exchange(current_, std::nullopt))
        std::invoke(undo, *connection_, match->id);
}

void MatchmakingClient::Poll()
{
    // The queue is emptied before it runs, so work added meanwhile waits for the next frame. This
    // comes before the connection check because failures must be delivered without a connection
    // too.
    for (const auto& work : std::exchange(deferred_, {}))
        Guard(*this, work);
    if (!connection_)
        return;
    for (const MatchmakerEvent& event : connection_->Poll()) {
        // A callback may have ended the connection that these events came from.
        if (connection_ && (ready_ || event.kind != MatchmakerEvent::Kind::Answer))
            Guard(*this, [&] { HandleEvent(event); });
    }
}

void MatchmakingClient::HandleEvent(const MatchmakerEvent& event)
{
    using enum MatchmakerEvent::Kind;
    switch (event.kind) {
    case Connected:
        ready_ = true;
        accessRefused_ = false;
        externalAddress_ = event.externalAddress;
        return;
    case Answer:
        // The handler leaves the map before it runs, so it cannot run twice and may itself send
        // new requests. An answer to an unknown request is ignored.
        if (const auto awaited = awaited_.extract(event.request))
            awaited.mapped()(event);
        return;
    // Disconnecting first lets the callback see a client that is not ready, so it may call Connect
    // at once.
    case Lost: Disconnect(); return onLostConnection(event.reason);
    case Failed:
        log::Warning("The matchmaker cannot be reached: {}", event.reason);
        accessRefused_ = event.accessRefused;
        return Disconnect();
    }
}

} // namespace velmo
