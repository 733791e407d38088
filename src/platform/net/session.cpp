/*
 * Keeps the player objects of one stay in a room, listed by id, for hosts and clients alike.
 * Creation lists an object before activating it, and removal unlists it before hiding it, so
 * callbacks find the list up to date. Incoming messages look objects up here, and a broken
 * protocol comes back from `Dispatch` as a reason.
 */
#include "platform/net/session.h"

#include "platform/base/guard.h"
#include "platform/net/network_manager.h"
#include "platform/scene/world.h"

namespace velmo {

void Session::Close()
{
    closed_ = true;
    ReleaseEndpoint();
    // Ends because `RemoveObject` takes out the entry even when its handle is empty.
    while (!objects_.empty())
        RemoveObject(objects_.begin()->first);
}

void Session::Connect()
{
    connected_ = true;
    Guard(manager_, [this] { manager_.Events().OnClientConnect(); });
}

NetworkIdentity& Session::CreateObject(NetId id, bool isLocalPlayer, Handle<NetworkConnection> owner)
{
    SceneObject& object = manager_.GetWorld().Root().AddChild(Format("Player{}", id), false);
    auto& identity = object.AddComponent<NetworkIdentity>(*this, id, isLocalPlayer, std::move(owner));
    objects_[id] = identity;
    if (manager_.playerTemplate)
        manager_.playerTemplate(object);
    // Must follow the template, which adds the components, and precede activation.
    identity.CollectComponents();
    object.SetActive(true);
    return identity;
}

void Session::RemoveObject(NetId id)
{
    const auto entry = objects_.extract(id);
    if (!entry || !entry.mapped())
        return;
    NetworkIdentity& identity = *entry.mapped();
    // From here on `IsSpawned` and `IsServer` are false, also for whatever runs while the object
    // is hidden.
    identity.session_ = {};
    // Hidden at once, it takes no part in the rest of the frame.
    identity.Object().SetActive(false);
    identity.Object().Destroy();
}

NetworkIdentity& Session::ReadObject(NetworkReader& reader) const
{
    const auto entry = objects_.find(reader.Read<NetId>());
    if (entry == objects_.end())
        throw ProtocolError("there is no such object");
    return *entry->second;
}

std::optional<std::string> Session::Dispatch(const std::function<void()>& handle) const
{
    try {
        handle();
    } catch (const ProtocolError& violation) {
        return violation.what();
    } catch (const std::exception& error) {
        // Logged only: the empty result does not blame the sender.
        LogEscapedError(typeid(*this), error);
    }
    return std::nullopt;
}

} // namespace velmo
