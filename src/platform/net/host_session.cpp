/*
 * Runs the server within the host's process and treats the host's own client as one more
 * connection. Poll turns transport events into connections and messages, and Receive hands each
 * message to the handler for its kind; Flush sends what has changed in the components. Messages to
 * and from the host's own client bypass the endpoint: they wait in loopback_ and go through the
 * same Receive. A remote client gets no objects until its Ready message, which replays the
 * existing ones; spawns, despawns and changes then follow as they happen. A closed connection is
 * first only marked, and taken out of the map later.
 */
#include "platform/net/host_session.h"

#include "platform/base/guard.h"
#include "platform/net/network_component.h"
#include "platform/net/network_manager.h"
#include "platform/scene/world.h"

namespace velmo {

HostSession::HostSession(NetworkManager& manager, transport::Network& network, const transport::HostOptions& options)
    : Session(manager)
    , endpoint_(std::make_unique<transport::HostEndpoint>(network, options))
{
}

void HostSession::Poll()
{
    const std::vector<transport::HostEvent> events = endpoint_->Poll();
    // The host's own connection has to exist before RunLoopback, which finds it with at() and
    // would throw if a message were queued without it.
    if (!IsConnected()) {
        AddConnection(transport::HostPeer);
        Connect();
    }
    RunLoopback();
    for (const transport::HostEvent& event : events) {
        // The host's own client keeps pace with the events. So it gets a leaver's last line while that object is
        // there, and knows all that was said before it replays the chat to a newcomer.
        RunLoopback();
        // A handler may have closed the session, and the remaining events are then dropped.
        if (IsClosed())
            return;
        Guard(manager_, [&] { HandleEvent(event); });
    }
    // Once more, so that the host's own client sees in this frame what the others' commands have caused.
    RunLoopback();
    // Catches connections that were closed by something other than a Disconnected event, such as a
    // refused message.
    RemoveClosedConnections();
}

void HostSession::Flush()
{
    // A component gives at most one message, however often its variables changed since the last
    // flush. The host's own client is left out because it works on these very objects, not on
    // copies.
    for (const auto& [id, object] : objects_) {
        for (const auto& component : object->components_) {
            if (const std::optional<Bytes> changes = component->TakeChanges())
                SendToOthers(*changes);
        }
    }
    endpoint_->Flush();
}

void HostSession::SendToHost(ByteView message)
{
    // The bytes are copied because the message is handled only when RunLoopback next runs, when
    // the caller's buffer may be gone.
    loopback_.emplace_back(message.begin(), message.end());
}

void HostSession::SendToClients(ByteView message, const std::function<bool(const NetworkConnection&)>& wanted)
{
    for (const auto& [peer, connection] : connections_) {
        // A client that is not ready has no copies of the objects yet. What it misses here is
        // contained in the full states that HandleReady sends it.
        if (!connection.open_ || !connection.ready_ || !wanted(connection))
            continue;
        if (connection.IsLocal())
            loopback_.emplace_back(message.begin(), message.end());
        else
            endpoint_->Send(peer, message);
    }
}

std::vector<Handle<NetworkConnection>> HostSession::Connections()
{
    std::vector<Handle<NetworkConnection>> connections;
    connections.reserve(connections_.size());
    for (auto& [peer, connection] : connections_)
        connections.emplace_back(connection);
    return connections;
}

void HostSession::AddPlayer(NetworkConnection& connection)
{
    // Ids are raised before use, so the first object gets 1, and a removed object's id is not
    // given out again. The player is set before the spawns go out, since SendSpawn compares it
    // with the object to tell the receiver which one is its own.
    NetworkIdentity& player = CreateObject(++lastId_, connection.IsLocal(), connection);
    connection.player_ = player;
    for (const auto& [peer, receiver] : connections_)
        SendSpawn(player, receiver);
    // A remote owner learns of its player from the spawn message. The host's own client gets none,
    // so its player is started directly.
    if (connection.IsLocal())
        player.StartLocalPlayer();
}

void HostSession::RemovePlayer(NetworkConnection& connection)
{
    // The player is cleared first, so a second call does nothing, and a later command from this
    // connection fails the ownership test in HandleCommand.
    if (const Handle<NetworkIdentity> player = std::exchange(connection.player_, {})) {
        SendToOthers(MakeMessage(MessageKind::Despawn, player->Id()).Written());
        RemoveObject(player->Id());
    }
}

void HostSession::ReleaseEndpoint()
{
    // The senders look at open_ before they use the endpoint, so all connections are closed before
    // the pointer is reset.
    for (auto& [peer, connection] : connections_)
        connection.open_ = false;
    endpoint_.reset();
}

void HostSession::HandleEvent(const transport::HostEvent& event)
{
    using enum transport::HostEvent::Kind;
    const auto sender = connections_.find(event.peer);
    switch (event.kind) {
    case Listening:
        publicAddress_ = event.address;
        return manager_.Events().OnHostReachable(event.address.host, event.address.port);
    case Connected: return AddConnection(event.peer);
    case Message:
        // Messages from a peer that is unknown or already closed are dropped silently.
        if (sender != connections_.end() && sender->second.open_)
            Receive(sender->second, event.message);
        return;
    case Disconnected:
        if (sender != connections_.end())
            sender->second.open_ = false;
        return RemoveClosedConnections();
    // The flag is set before the event, so that a handler of OnFatalError can already ask for it.
    case Failed: manager_.accessRefused_ = event.accessRefused; return manager_.Events().OnFatalError(event.reason);
    }
}

void HostSession::AddConnection(transport::PeerId peer)
{
    // A peer that is already in the map keeps its connection, as try_emplace leaves an existing
    // entry alone.
    connections_.try_emplace(peer, *this, peer, manager_.GetWorld().Time());
}

void HostSession::RemoveClosedConnections()
{
    for (const Handle<NetworkConnection>& connection : Connections()) {
        if (connection->open_ || IsClosed())
            continue;
        // The extracted node keeps the connection alive while the handler runs, although a lookup
        // by its peer id no longer finds it.
        const auto ended = connections_.extract(connection->Id());
        Guard(manager_, [&] { manager_.Events().OnServerDisconnect(ended.mapped()); });
    }
}

void HostSession::RunLoopback()
{
    // Takes the queue as it stands. Messages that the handlers add go into the emptied loopback_
    // and wait for the next call, so a command and a client call that cause each other cannot keep
    // this loop running.
    for (const Bytes& message : std::exchange(loopback_, {})) {
        if (!IsClosed())
            Receive(connections_.at(transport::HostPeer), message);
    }
}

void HostSession::Receive(NetworkConnection& sender, ByteView message)
{
    // A violation ends only the sender's connection and is reported as a server error; the session
    // goes on. Client calls are accepted from the loopback alone, since a remote peer has no
    // business sending them to the server.
    const std::optional<std::string> violation = Dispatch([&] {
        // The size is charged before anything is parsed, so malformed messages count too. The
        // host's own client is exempt.
        if (!sender.IsLocal() && !sender.Charge(message.size(), manager_.GetWorld().Time()))
            throw ProtocolError("the client sends too much");
        NetworkReader reader(message);
        const auto kind = reader.Read<MessageKind>();
        if (kind == MessageKind::Ready)
            HandleReady(sender);
        else if (kind == MessageKind::Command)
            HandleCommand(sender, reader);
        else if (kind == MessageKind::ClientCall && sender.IsLocal())
            HandleOwnClientCall(reader);
        else
            throw ProtocolError("the message is not one that a client sends");
    });
    if (violation) {
        sender.Disconnect();
        manager_.Events().OnServerError("InvalidMessage", *violation);
    }
}

void HostSession::HandleReady(NetworkConnection& sender)
{
    // The flag has to be set before the loop, because SendSpawn skips a receiver that is not
    // ready. A second Ready is refused instead of spawning every object twice.
    if (std::exchange(sender.ready_, true))
        throw ProtocolError("the client is ready already");
    for (const auto& [id, object] : objects_)
        SendSpawn(*object, sender);
    // Comes after the replay, so a newcomer knows the existing objects before a player that the
    // handler adds for it.
    manager_.Events().OnServerAddPlayer(sender);
}

void HostSession::HandleCommand(const NetworkConnection& sender, NetworkReader& reader) const
{
    const NetworkIdentity& object = ReadObject(reader);
    // A sender without a player holds null here, so none of its commands pass.
    if (&object != sender.player_.Get())
        throw ProtocolError("the client does not own the object");
    // The reader advances with each step: object id, component, call number, then the arguments.
    object.ReadComponent(reader).ReceiveCall(MessageKind::Command, reader);
}

void HostSession::HandleOwnClientCall(NetworkReader& reader) const
{
    // The object may have left the room while the call was queued.
    if (const auto entry = objects_.find(reader.Read<NetId>()); entry != objects_.end())
        entry->second->ReadComponent(reader).ReceiveCall(MessageKind::ClientCall, reader);
}

void HostSession::SendToOthers(ByteView message)
{
    SendToClients(message, [](const NetworkConnection& client) { return !client.IsLocal(); });
}

void HostSession::SendSpawn(const NetworkIdentity& object, const NetworkConnection& receiver)
{
    if (receiver.IsLocal() || !receiver.open_ || !receiver.ready_)
        return;
    NetworkWriter writer = MakeMessage(MessageKind::Spawn, object.Id(), &object == receiver.player_.Get());
    object.WriteFullState(writer);
    endpoint_->Send(receiver.Id(), writer.Written());
}

} // namespace velmo
