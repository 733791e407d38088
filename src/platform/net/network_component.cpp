/*
 * Carries a component's calls and variables between peers. Outgoing calls are checked against this
 * peer's role and passed to the session; incoming ones are found by their number in receivers_.
 * Variables travel in full for a new copy, or as a set of dirty bits followed by the changed
 * values. Both peers must declare the same members in the same order, since values carry no names.
 */
#include "platform/net/network_component.h"

#include "platform/base/guard.h"
#include "platform/net/host_session.h"
#include "platform/net/sync_var.h"

namespace velmo {

void NetworkComponent::ReceiveCall(MessageKind kind, NetworkReader& reader) const
{
    const auto call = reader.Read<std::uint32_t>();
    // The kind is compared as well, so the number of a client call cannot be run as a command.
    if (call >= receivers_.size() || receivers_[call].kind != kind)
        throw ProtocolError("there is no such call");
    receivers_[call].run(reader);
}

void NetworkComponent::SendToHost(ByteView message) const
{
    if (!IsSpawned())
        return;
    if (!IsLocalPlayer())
        return log::Error("A command was refused: this peer does not own the object.");
    identity_->session_->SendToHost(message);
}

void NetworkComponent::SendToClients(ByteView message,
                                     const std::function<bool(const NetworkConnection&)>& wanted) const
{
    if (!IsSpawned())
        return;
    if (!IsServer())
        return log::Error("A client call was refused: this peer does not run the server.");
    // The cast relies on the check above: a peer that runs the server has a HostSession.
    static_cast<HostSession&>(*identity_->session_).SendToClients(message, wanted);
}

void NetworkComponent::WriteFullState(NetworkWriter& writer)
{
    for (const SyncVarBase* variable : variables_)
        variable->Write(writer);
    Guard(*this, [&] { WriteSnapshot(writer); });
}

void NetworkComponent::ReadFullState(NetworkReader& reader)
{
    // Mirrors the order in WriteFullState, as nothing in the stream marks where one value ends.
    for (SyncVarBase* variable : variables_)
        variable->Read(reader);
    ReadSnapshot(reader);
}

std::optional<Bytes> NetworkComponent::TakeChanges()
{
    // Clears the bits whether or not any client will get the message; a later newcomer receives
    // the full state instead.
    const std::uint64_t dirty = std::exchange(dirty_, 0);
    if (dirty == 0)
        return std::nullopt;
    NetworkWriter writer = MakeMessage(MessageKind::Changes, identity_->Id(), index_);
    writer.WriteVarint(dirty);
    for (const SyncVarBase* variable : variables_) {
        if (dirty & variable->bit_)
            variable->Write(writer);
    }
    return writer.Written();
}

void NetworkComponent::ReadChanges(NetworkReader& reader) const
{
    // Builds the largest valid set from the last variable's bit. With the bits 1, 2 and 4 it is 4
    // * 2 - 1 = 7; without variables only 0 remains.
    const std::uint64_t allBits = variables_.empty() ? 0 : variables_.back()->bit_ * 2 - 1;
    const std::uint64_t dirty = reader.ReadVarint(allBits);
    for (SyncVarBase* variable : variables_) {
        if (dirty & variable->bit_)
            variable->Read(reader);
    }
    // Leftover bytes would mean that the peers disagree about the variables.
    reader.ExpectEnd();
}

} // namespace velmo
