/*
 * Keeps one pointer per thread to the current services, and holds what is provided in an owning
 * list, in order of arrival, beside a table by type that merely points at the same objects.
 */
#include "platform/base/services.h"

#include "platform/base/format.h"

#include <stdexcept>
#include <utility>

namespace velmo {

namespace {

thread_local Services* currentServices = nullptr;

} // namespace

Services& Services::Current()
{
    if (!currentServices)
        throw std::logic_error("no world is current on this thread");
    return *currentServices;
}

Services* Services::MakeCurrent(Services* services)
{
    return std::exchange(currentServices, services);
}

void Services::Clear()
{
    while (!owned_.empty()) {
        const std::shared_ptr<void> last = std::move(owned_.back());
        owned_.pop_back();
        // The entry goes before `last` dies at the end of this pass, so its destructor can look up
        // earlier services but no longer itself.
        std::erase_if(stored_, [&](const auto& entry) { return entry.second == last.get(); });
    }
}

void Services::Store(std::type_index type, std::shared_ptr<void> value)
{
    stored_[type] = value.get();
    owned_.push_back(std::move(value));
}

void* Services::Require(std::type_index type) const
{
    const auto entry = stored_.find(type);
    if (entry == stored_.end())
        throw std::logic_error(Format("the service {} was not provided", type.name()));
    return entry->second;
}

} // namespace velmo
