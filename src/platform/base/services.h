#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace velmo {

/// The outside facilities of one running application, and the state that would otherwise be static, each kept under
/// its type. A `World` holds one and makes it current; a program without a world has none. Everything here belongs
/// to the thread that made it current.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() { Clear(); }

    /// The ones current on this thread. Throws when there are none.
    static Services& Current();
    /// Makes `services` current on this thread, or none when it is null, and gives back those that were.
    static Services* MakeCurrent(Services* services);

    template <class Interface>
    void Provide(std::shared_ptr<Interface> service)
    {
        Store(typeid(Interface), std::move(service));
    }

    /// Throws when none was provided.
    template <class Interface>
    Interface& Get() const
    {
        return *static_cast<Interface*>(Require(typeid(Interface)));
    }

    /// The one `T`, made on first use.
    template <class T>
    T& State()
    {
        if (!stored_.contains(typeid(T)))
            Store(typeid(T), std::make_shared<T>());
        return Get<T>();
    }

    /// Ends everything in reverse order. Each can still reach those provided before it while it ends.
    void Clear();

private:
    void Store(std::type_index type, std::shared_ptr<void> value);
    void* Require(std::type_index type) const;

    std::map<std::type_index, void*> stored_;
    std::vector<std::shared_ptr<void>> owned_;
};

} // namespace velmo
