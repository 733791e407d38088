/*
 * Runs the client's side of a connection. `Poll` takes the endpoint's events, and a message goes
 * by its kind to the object or component it names. A violation met on the way comes back from
 * `Dispatch` and ends in `Fail`, which reports it and stops the client.
 */
#include "platform/net/client_session.h"

#include "platform/base/guard.h"
#include "platform/net/network_component.h"
#include "platform/net/network_manager.h"

namespace velmo {

ClientSession::ClientSession(NetworkManager& manager, transport::Network& network, const transport::ServerAccess& host)
    : Session(manager)
    , endpoint_(std::make_unique<transport::ClientEndpoint>(network, host, manager.Voice()))
{
}

void ClientSession::Poll()
{
    for (const transport::ClientEvent& event : endpoint_->Poll()) {
        // An earlier event of the same batch may have closed the session; the remaining ones are
        // then dropped.
        if (!IsClosed())
            HandleEvent(event);
    }
}

void ClientSession::HandleEvent(const transport::ClientEvent& event)
{
    using enum transport::ClientEvent::Kind;
    switch (event.kind) {
    case Connected: return Connect();
    case Message:
        if (const auto violation = Dispatch([&] { HandleMessage(event.message); }))
            Fail("InvalidMessage", *violation);
        return;
    case Disconnected: return manager_.StopClient();
    // Set before `Fail`, so it is already in place when `OnClientError` runs.
    case Failed: manager_.accessRefused_ = event.accessRefused; return Fail("ConnectionFailed", event.reason);
    }
}

void ClientSession::HandleMessage(ByteView message)
{
    NetworkReader reader(message);
    switch (reader.Read<MessageKind>()) {
    case MessageKind::Spawn: return HandleSpawn(reader);
    case MessageKind::Despawn: return RemoveObject(ReadObject(reader).Id());
    case MessageKind::Changes: return ReadObject(reader).ReadComponent(reader).ReadChanges(reader);
    case MessageKind::ClientCall:
        return ReadObject(reader).ReadComponent(reader).ReceiveCall(MessageKind::ClientCall, reader);
    case MessageKind::Ready:
    // Only logged, so the session goes on, whereas an unknown kind throws.
    case MessageKind::Command: return log::Error("A command was refused: this peer does not run the server.");
    }
    throw ProtocolError("the message is of no known kind");
}

void ClientSession::HandleSpawn(NetworkReader& reader)
{
    const auto id = reader.Read<NetId>();
    const auto isLocalPlayer = reader.Read<bool>();
    // A known id throws before `hasPlayer_` is touched. The exchange lets the first local player
    // through and refuses a second.
    if (objects_.contains(id) || (isLocalPlayer && std::exchange(hasPlayer_, true)))
        throw ProtocolError("the object exists already");
    // Checked before the object is added: with a limit of 4, a fifth object is accepted and a
    // sixth refused.
    if (std::ssize(objects_) > manager_.maxConnections)
        throw ProtocolError("the room has too many objects");

    const NetworkIdentity& object = CreateObject(id, isLocalPlayer, {});
    // The state is read first, so the local player starts with the host's values.
    object.ReadFullState(reader);
    if (isLocalPlayer)
        object.StartLocalPlayer();
}

void ClientSession::Fail(std::string_view error, const std::string& reason)
{
    Guard(manager_, [&] { manager_.Events().OnClientError(error, reason); });
    // The handler may have stopped this session and started the next.
    if (!IsClosed())
        manager_.StopClient();
}

} // namespace velmo
