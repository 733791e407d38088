#pragma once

#include "platform/scene/world.h"

namespace velmo {

/// Lets the scene register a component as its class's instance just before any creation callback runs.
class InstanceClaim {
public:
    virtual ~InstanceClaim() = default;
    virtual void ClaimInstance() = 0;
};

/// Gives the component class `T` an instance in each world: the one created last, unless `ClaimInstance` is
/// overridden.
template <class T>
class OnePerWorld : public InstanceClaim {
public:
    /// The current world's instance; empty until one has been created.
    static Handle<T> Instance() { return World::Current().State<Slot>().instance; }

    void ClaimInstance() override { World::Current().State<Slot>().instance = static_cast<T*>(this); }

private:
    struct Slot {
        Handle<T> instance;
    };
};

} // namespace velmo
