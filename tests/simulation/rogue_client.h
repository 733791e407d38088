#pragma once

#include "platform/net/network_component.h"
#include "platform/transport/client_endpoint.h"
#include "simulation/simulation.h"

namespace velmo::test {

/// A client that holds the access key and obeys nothing. It sends whatever commands the test gives it.
class RogueClient {
public:
    /// Connects to the room that `host` hosts.
    RogueClient(Simulation& simulation, SimulatedApp& host);

    const std::shared_ptr<transport::VoicePath> voice = std::make_shared<transport::VoicePath>();

    /// Asks for a player object and waits for it.
    void GetReady();

    /// The message for command number `call` of the component `T` on its own player object.
    template <class T, class... Args>
    NetworkWriter MakeCommand(std::uint32_t call, const Args&... args) const
    {
        const auto components = Player().GetComponentsInChildren<NetworkComponent>();
        const auto found =
            std::ranges::find(components, Handle<NetworkComponent>(Player().GetComponentInChildren<T>()));
        const auto index = static_cast<std::uint32_t>(found - components.begin());
        return MakeMessage(MessageKind::Command, player_->Id(), index, call, args...);
    }

    /// Sends that command and lets it take effect.
    template <class T, class... Args>
    void Command(std::uint32_t call, const Args&... args)
    {
        Send(MakeCommand<T>(call, args...));
    }

    /// Sends any bytes as a message, and lets no time pass.
    void SendRaw(ByteView message);

    /// Gives the user id and then the role, as an honest client does.
    void Introduce(const std::string& userId, bool claimsToHost = false);

    /// The host's copy of its player object.
    SceneObject& Player() const { return player_->Object(); }
    bool IsConnected();
    /// Every message that has come through its connection, decrypted and end to end.
    std::string Received();
    const std::vector<Bytes>& Messages();

private:
    void Poll();
    void Send(const NetworkWriter& message);

    Simulation& simulation_;
    SimulatedApp& host_;
    MemoryNetwork machine_;
    std::optional<transport::ClientEndpoint> endpoint_;
    Handle<NetworkIdentity> player_;
    std::vector<Bytes> messages_;
    bool connected_ = false;
};

} // namespace velmo::test
