#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace velmo {

/// Thrown when an empty handle is followed. The frame loop logs it and goes on.
class MissingObjectError : public std::runtime_error {
public:
    MissingObjectError()
        : std::runtime_error("an object is missing or has been destroyed")
    {
    }
};

/// Tells whether something still exists. Default-constructed, it stands for something that does not.
class Lifetime {
public:
    bool IsAlive() const { return alive_ && *alive_; }
    friend bool operator==(const Lifetime&, const Lifetime&) = default;

private:
    friend class Referable;
    std::shared_ptr<bool> alive_;
};

/// Base of everything that handles point to and that subscribes to events. Main thread only.
class Referable {
public:
    Referable() { lifetime_.alive_ = std::make_shared<bool>(true); }
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

    const Lifetime& GetLifetime() const { return lifetime_; }

protected:
    /// Empties every handle now, ahead of the destructor.
    void Expire() { *lifetime_.alive_ = false; }

private:
    Lifetime lifetime_;
};

/// A reference that owns nothing and reads as empty once its target is destroyed. `T` is a `Referable`, or an
/// interface that one implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) { }

    Handle(T* target)
        : target_(target)
        , lifetime_(target ? dynamic_cast<const Referable&>(*target).GetLifetime() : Lifetime{})
    {
    }

    template <std::derived_from<T> U>
    Handle(U& target)
        : Handle(&target)
    {
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get())
    {
    }

    /// Null when empty.
    T* Get() const { return lifetime_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return lifetime_.IsAlive(); }

    /// Both throw `MissingObjectError` when empty.
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!lifetime_.IsAlive())
            throw MissingObjectError();
        return target_;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

} // namespace velmo
