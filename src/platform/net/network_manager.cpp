/*
 * Owns at most one session, a host's or a client's, and drives it from the world's two network
 * steps: input polls it, output flushes it. The session reports back through the events, and the
 * handlers here answer by adding or removing player objects or by sending the Ready message. Every
 * stop, a fatal error included, ends in `StopClient`.
 */
#include "platform/net/network_manager.h"

#include "platform/base/guard.h"
#include "platform/net/client_session.h"
#include "platform/net/host_session.h"
#include "platform/scene/world.h"

namespace velmo {

void NetworkManager::StartHost()
{
    StartHosting(relay, {});
}

void NetworkManager::StartDirectHost(const transport::Address& local)
{
    StartHosting(std::nullopt, local);
}

void NetworkManager::StartClient()
{
    if (RefuseSecondStart())
        return;
    // Checked before the cast, which would wrap: 65536 would become port 0.
    if (!std::in_range<std::uint16_t>(networkPort))
        throw transport::NetworkError("the host's port is out of range");
    const transport::Address address{networkAddress, static_cast<std::uint16_t>(networkPort)};
    // Reached only past the checks above, so a start that they turn down keeps the last attempt's
    // answer.
    accessRefused_ = false;
    session_ = std::make_shared<ClientSession>(
        *this, GetWorld().Service<transport::Network>(),
        transport::ServerAccess{address, hostFingerprint, relay.accessKey, entranceSecret});
}

void NetworkManager::StopHost()
{
    if (IsServerActive())
        StopClient();
}

void NetworkManager::StopClient()
{
    // Emptied before any event is raised: a handler that stops again finds nothing to stop, and
    // `IsServerActive` is already false. The local pointer keeps the session alive until the last
    // event is through.
    const std::shared_ptr<Session> session = std::exchange(session_, nullptr);
    if (!session)
        return;
    if (session->IsHost())
        Guard(*this, [this] { OnStopHost(); });
    session->Close();
    Guard(*this, [this] { OnStopClient(); });
    Guard(*this, [this] { OnClientDisconnect(); });
}

bool NetworkManager::IsServerActive() const
{
    return session_ && session_->IsHost();
}

bool NetworkManager::IsClientConnected() const
{
    return session_ && session_->IsConnected();
}

std::vector<Handle<NetworkConnection>> NetworkManager::Connections() const
{
    return Host() ? Host()->Connections() : std::vector<Handle<NetworkConnection>>{};
}

std::optional<transport::ServerAccess> NetworkManager::PublicEndpoint() const
{
    const HostSession* host = Host();
    if (!host || !host->PublicAddress())
        return std::nullopt;
    return transport::ServerAccess{*host->PublicAddress(), host->Endpoint().Fingerprint()};
}

void NetworkManager::OnCreate()
{
    GetWorld().networkInput.Subscribe(this, [this] {
        // A handler may empty the member during `Poll`; this copy then holds the session until the
        // call returns.
        if (const std::shared_ptr<Session> session = session_)
            Guard(*this, [&] { session->Poll(); });
    });
    GetWorld().networkOutput.Subscribe(this, [this] {
        // Tested anew, as the session may have been stopped since this frame's input.
        if (session_)
            session_->Flush();
    });
}

void NetworkManager::OnFatalError(const std::string&)
{
    StopHost();
}

void NetworkManager::OnServerAddPlayer(NetworkConnection& connection)
{
    if (HostSession* host = Host())
        host->AddPlayer(connection);
}

void NetworkManager::OnServerDisconnect(NetworkConnection& connection)
{
    if (HostSession* host = Host())
        host->RemovePlayer(connection);
}

void NetworkManager::OnClientConnect()
{
    if (session_)
        session_->SendToHost(MakeMessage(MessageKind::Ready).Written());
}

HostSession* NetworkManager::Host() const
{
    // The cast is valid only while `HostSession` is the one kind of session whose `IsHost` is
    // true.
    return IsServerActive() ? static_cast<HostSession*>(session_.get()) : nullptr;
}

bool NetworkManager::RefuseSecondStart() const
{
    if (session_)
        log::Warning("A client or a host is running already.");
    return session_ != nullptr;
}

void NetworkManager::StartHosting(std::optional<transport::ServerAccess> through, const transport::Address& local)
{
    if (RefuseSecondStart())
        return;
    // A direct host has no relay to go through, yet still takes its access key from `relay`.
    const transport::HostOptions options{.relay = std::move(through),
                                         .local = local,
                                         .accessKey = relay.accessKey,
                                         .entranceSecret = entranceSecret,
                                         .maxClients = static_cast<std::size_t>(maxConnections),
                                         .voice = voice_};
    accessRefused_ = false;
    // Stored before `OnStartHost`, so that the handler already finds the server active.
    session_ = std::make_shared<HostSession>(*this, GetWorld().Service<transport::Network>(), options);
    OnStartHost();
}

} // namespace velmo
