/*
 * Gathers what endpoints and voice paths deliver, so that a test can ask about it afterwards. A
 * Party polls its endpoint whenever it is asked about events and adds the news to a history that
 * it never empties, so a question also finds what came before. An Ear needs no polling: the path's
 * receiver fills it, and a lock guards what it has heard.
 */
#pragma once

#include "platform/transport/client_endpoint.h"
#include "platform/transport/host_endpoint.h"
#include "platform/transport/matchmaker_connection.h"

#include <algorithm>

namespace velmo::test {

/// Keeps what a voice path delivers, as "speaker:packet".
class Ear {
public:
    Ear()
    {
        path->SetReceiver([this](transport::PeerId speaker, ByteView packet) {
            const std::scoped_lock lock(mutex_);
            heard_.push_back(std::to_string(speaker) + ":" + std::string(AsText(packet)));
        });
    }

    std::vector<std::string> Heard() const
    {
        const std::scoped_lock lock(mutex_);
        return heard_;
    }

    // Compares the whole entry: a packet "hi" from speaker 3 is found only as "3:hi".
    bool Has(const std::string& entry) const { return std::ranges::count(Heard(), entry) > 0; }

    const std::shared_ptr<transport::VoicePath> path = std::make_shared<transport::VoicePath>();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> heard_;
};

/// An endpoint with every event that it has raised.
template <class Endpoint, class Event>
struct Party {
    // Needs an endpoint to be there; an empty optional must not be dereferenced.
    Endpoint* operator->() { return &*endpoint; }

    // Returns copies and leaves the history whole, so asking for one kind loses no events of
    // another, and asking twice finds the same ones again.
    std::vector<Event> Events(typename Event::Kind kind)
    {
        if (endpoint)
            std::ranges::move(endpoint->Poll(), std::back_inserter(events));
        std::vector<Event> found;
        std::ranges::copy_if(events, std::back_inserter(found), [&](const Event& event) { return event.kind == kind; });
        return found;
    }

    bool Has(typename Event::Kind kind) { return !Events(kind).empty(); }

    // A template's member is compiled only where it is used, so an event type without a Message
    // kind still fits Party.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const Event& event : Events(Event::Kind::Message))
            texts.emplace_back(AsText(event.message));
        return texts;
    }

    transport::PeerId Id() const { return ear.path->LocalId(); }
    void Say(const std::string& text) const { ear.path->Send(AsBytes(text)); }

    Ear ear;
    // Declared after the ear, so it is destroyed before it.
    std::optional<Endpoint> endpoint;
    std::vector<Event> events;
};

using HostParty = Party<transport::HostEndpoint, transport::HostEvent>;
using ClientParty = Party<transport::ClientEndpoint, transport::ClientEvent>;
using MatchParty = Party<transport::MatchmakerConnection, transport::MatchmakerEvent>;

using OnHost = transport::HostEvent::Kind;
using OnClient = transport::ClientEvent::Kind;
using OnMatchmaker = transport::MatchmakerEvent::Kind;

} // namespace velmo::test
