#pragma once

#include "platform/base/callback.h"
#include "platform/base/guard.h"
#include "platform/net/network_component.h"

namespace velmo {

/// What the component knows of each of its variables, of which it may have 64.
class SyncVarBase {
public:
    SyncVarBase(const SyncVarBase&) = delete;
    SyncVarBase& operator=(const SyncVarBase&) = delete;
    virtual ~SyncVarBase() = default;

protected:
    explicit SyncVarBase(NetworkComponent& component)
        : component_(component)
        , bit_(std::uint64_t{1} << component.variables_.size())
    {
        component.variables_.push_back(this);
    }

    const NetworkComponent& Owner() const { return component_; }
    void MarkDirty() { component_.dirty_ |= bit_; }

private:
    friend class NetworkComponent;

    virtual void Write(NetworkWriter& writer) const = 0;
    virtual void Read(NetworkReader& reader) = 0;

    NetworkComponent& component_;
    std::uint64_t bit_;
};

/// A value that the host sets and every copy of the object follows. Changes leave at the end of the frame.
template <class T>
class SyncVar : public SyncVarBase {
public:
    explicit SyncVar(NetworkComponent* owner)
        : SyncVarBase(*owner)
    {
    }

    /// `hook(old, new)` runs on every peer, the host included, after each real change.
    template <class Component, class Hook>
    SyncVar(Component* owner, Hook hook)
        : SyncVarBase(*owner)
        , hook_(owner, hook)
    {
    }

    const T& Value() const { return value_; }

    /// Host only.
    void Set(T value)
    {
        if (!Owner().IsServer())
            return log::Error("A variable was left as it is: this peer does not run the server.");
        if (value != value_)
            MarkDirty();
        Assign(std::move(value));
    }

private:
    void Write(NetworkWriter& writer) const override { writer.Write(value_); }
    void Read(NetworkReader& reader) override { Assign(reader.Read<T>()); }

    void Assign(T value)
    {
        const T old = std::exchange(value_, std::move(value));
        if (old != value_)
            Guard(Owner(), [&] { hook_(old, value_); });
    }

    T value_{};
    Callback<const T&, const T&> hook_;
};

} // namespace velmo
