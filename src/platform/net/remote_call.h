#pragma once

#include "platform/base/callback.h"
#include "platform/net/network_component.h"

#include <tuple>

namespace velmo {

/// What commands and client calls share. Calls travel reliably and run in the order sent, at the start of the
/// receiver's frame; that holds for the host's own client too. A call on an object that has left the room is dropped.
class RemoteCall {
public:
    RemoteCall(const RemoteCall&) = delete;
    RemoteCall& operator=(const RemoteCall&) = delete;

protected:
    template <class... Args>
    RemoteCall(NetworkComponent& component, MessageKind kind, Callback<Args...> handler)
        : component_(component)
        , kind_(kind)
        , index_(static_cast<std::uint32_t>(component.receivers_.size()))
    {
        const auto run = [handler](NetworkReader& reader) {
            std::tuple<Args...> arguments{reader.Read<Args>()...};
            reader.ExpectEnd();
            std::apply(handler, std::move(arguments));
        };
        component.receivers_.push_back({kind, run});
    }

    template <class... Args>
    void ToHost(const Args&... args) const
    {
        component_.SendToHost(Encode(args...).Written());
    }

    template <class... Args>
    void ToClients(const std::function<bool(const NetworkConnection&)>& wanted, const Args&... args) const
    {
        component_.SendToClients(Encode(args...).Written(), wanted);
    }

private:
    template <class... Args>
    NetworkWriter Encode(const Args&... args) const
    {
        return MakeMessage(kind_, component_.Identity().Id(), component_.index_, index_, args...);
    }

    NetworkComponent& component_;
    MessageKind kind_;
    std::uint32_t index_;
};

/// A call from the object's owner to the host's copy. Its arguments are well-formed and nothing more: the handler
/// checks their values, and may throw `ProtocolError` to be rid of the sender.
template <class... Args>
class Command : public RemoteCall {
public:
    /// `handler` is a method of `owner`, or a function that may capture it.
    template <class Owner, class Handler>
    Command(Owner* owner, Handler handler)
        : RemoteCall(*owner, MessageKind::Command, Callback<Args...>(owner, handler))
    {
    }

    void operator()(const Args&... args) const { ToHost(args...); }
};

/// A call from the host to the clients' copies of the object.
template <class... Args>
class ClientCall : public RemoteCall {
public:
    template <class Owner, class Handler>
    ClientCall(Owner* owner, Handler handler)
        : RemoteCall(*owner, MessageKind::ClientCall, Callback<Args...>(owner, handler))
    {
    }

    /// To every client, the owner and the host's own included.
    void operator()(const Args&... args) const
    {
        Where([](const NetworkConnection&) { return true; }, args...);
    }

    /// A target call: to that client alone, or to nobody once it has gone.
    void operator()(const Handle<NetworkConnection>& target, const Args&... args) const
    {
        Where([&](const NetworkConnection& client) { return &client == target.Get(); }, args...);
    }

    /// To the clients that `wanted` picks. Not a byte of it reaches the others.
    void Where(const std::function<bool(const NetworkConnection&)>& wanted, const Args&... args) const
    {
        ToClients(wanted, args...);
    }
};

} // namespace velmo
