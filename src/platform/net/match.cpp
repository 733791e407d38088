/*
 * Looks up typed values in a match's data and renders the whole match as text. Text and Integer
 * differ only in the type that they ask Find for.
 */
#include "platform/net/match.h"

#include "platform/base/format.h"

namespace velmo {

namespace {

template <class T>
std::optional<T> Find(const MatchData& data, std::string_view key)
{
    const auto entry = data.find(key);
    // get_if yields null for the other alternative, where std::get would throw. A port stored as
    // an integer therefore reads as none through Text.
    const T* value = entry == data.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? std::optional<T>(*value) : std::nullopt;
}

} // namespace

std::optional<std::string> Match::Text(std::string_view key) const
{
    return Find<std::string>(data, key);
}

std::optional<std::int64_t> Match::Integer(std::string_view key) const
{
    return Find<std::int64_t>(data, key);
}

std::string Match::ToString() const
{
    std::string text = Format("  ID: {}\n  Client ID: {}\n  Match Data:\n", id, clientId);
    for (const auto& [key, value] : data) {
        // The generic lambda formats whichever kind of value the entry holds.
        const std::string valueText = std::visit([](const auto& held) { return Format("{}", held); }, value);
        text += Format("    Key: {}, Value: {}\n", key, valueText);
    }
    return text;
}

} // namespace velmo
