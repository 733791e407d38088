/*
 * Ties a spawned object to its session and numbers its networked components, so that a message can
 * address one by index. The numbers are given once the template has built the object and before
 * anything is read or written. Full state then travels as one block per component in that same
 * order.
 */
#include "platform/net/network_identity.h"

#include "platform/base/guard.h"
#include "platform/net/network_component.h"
#include "platform/net/session.h"

namespace velmo {

NetworkIdentity::NetworkIdentity(Session& session, NetId id, bool isLocalPlayer, Handle<NetworkConnection> owner)
    : session_(session)
    , id_(id)
    , isLocalPlayer_(isLocalPlayer)
    , owner_(std::move(owner))
{
}

bool NetworkIdentity::IsServer() const
{
    return session_ && session_->IsHost();
}

void NetworkIdentity::CollectComponents()
{
    components_ = Object().GetComponentsInChildren<NetworkComponent>();
    for (std::uint32_t i = 0; i < components_.size(); ++i) {
        components_[i]->identity_ = this;
        components_[i]->index_ = i;
    }
}

NetworkComponent& NetworkIdentity::ReadComponent(NetworkReader& reader) const
{
    const auto index = reader.Read<std::uint32_t>();
    if (index >= components_.size())
        throw ProtocolError("there is no such component");
    return *components_[index];
}

void NetworkIdentity::WriteFullState(NetworkWriter& writer) const
{
    for (const auto& component : components_) {
        NetworkWriter state;
        component->WriteFullState(state);
        // The length goes first, so the receiver can cut out the block without knowing the
        // component's format.
        writer.WriteVarint(state.Written().size());
        writer.WriteRaw(state.Written());
    }
}

void NetworkIdentity::ReadFullState(NetworkReader& reader) const
{
    for (const auto& component : components_) {
        // Each component sees its own block alone, so a misread cannot shift where the next one
        // starts.
        NetworkReader state(reader.ReadRaw(reader.Read<std::uint32_t>()));
        component->ReadFullState(state);
    }
    reader.ExpectEnd();
}

void NetworkIdentity::StartLocalPlayer() const
{
    for (const auto& component : components_)
        Guard(*component, [&] { component->OnStartLocalPlayer(); });
}

} // namespace velmo
