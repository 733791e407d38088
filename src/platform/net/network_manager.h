#pragma once

#include "platform/net/network_events.h"
#include "platform/scene/scene_object.h"
#include "platform/transport/server_access.h"
#include "platform/transport/voice_path.h"

namespace velmo {

class HostSession;
class Session;

/// Hosts a room or joins one, and keeps a player object for each connection on every peer. Subclasses override the
/// `NetworkEvents`. It needs the world's `transport::Network` service.
class NetworkManager : public Component, protected NetworkEvents {
public:
    /// Its access key is also the one that hosts and clients share.
    transport::ServerAccess relay;
    /// Clients besides the host's own.
    int maxConnections = 8;
    /// Must give every copy the same networked components in the same order.
    ObjectTemplate playerTemplate;

    /// Where `StartClient` connects, and the only certificate that it accepts there.
    std::string networkAddress;
    std::int64_t networkPort = 0;
    std::string hostFingerprint;
    /// A client must know it to enter the room, and proves that without telling it to anybody on the way.
    std::string entranceSecret;

    /// Both start the server and the host's own client, which connects with the next frame's input. While a client
    /// or a host runs they only warn.
    void StartHost();
    /// Listens on a port of this machine instead of the relay's; see `transport::Network::Listen`.
    void StartDirectHost(const transport::Address& local = {});
    /// Throws when the target cannot be used; otherwise the outcome comes through the events.
    void StartClient();

    /// Both send what is queued and raise their events before they return, and do nothing while nothing runs.
    void StopHost();
    /// Stopping the host's own client stops the host.
    void StopClient();

    bool IsServerActive() const;
    /// Connecting or connected; the host's own client counts.
    bool IsClientActive() const { return session_ != nullptr; }
    bool IsClientConnected() const;

    /// The server's connections in the order of their arrival, the host's own first.
    std::vector<Handle<NetworkConnection>> Connections() const;
    /// Where clients reach this host, and by which certificate they know it. None until `OnHostReachable`.
    std::optional<transport::ServerAccess> PublicEndpoint() const;

    /// The last client or host that failed was refused for this installation's access key, which only the operator
    /// can mend. Cleared by the next start.
    bool WasAccessRefused() const { return accessRefused_; }

    /// The same path for the application's whole life.
    const std::shared_ptr<transport::VoicePath>& Voice() const { return voice_; }

protected:
    void OnCreate() override;

    /// Stops the host.
    void OnFatalError(const std::string& error) override;
    /// Spawns the connection's player object.
    void OnServerAddPlayer(NetworkConnection& connection) override;
    /// Destroys the connection's player object.
    void OnServerDisconnect(NetworkConnection& connection) override;
    /// Asks the host for the room's objects and for this peer's own.
    void OnClientConnect() override;

private:
    friend class ClientSession;
    friend class HostSession;
    friend class Session;

    NetworkEvents& Events() { return *this; }
    HostSession* Host() const;
    bool RefuseSecondStart() const;
    void StartHosting(std::optional<transport::ServerAccess> through, const transport::Address& local);

    std::shared_ptr<transport::VoicePath> voice_ = std::make_shared<transport::VoicePath>();
    std::shared_ptr<Session> session_;
    bool accessRefused_ = false;
};

} // namespace velmo
