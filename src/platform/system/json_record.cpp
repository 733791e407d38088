#include "platform/system/json_record.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace velmo {

std::optional<JsonRecord> JsonRecord::Parse(std::string_view json)
{
    const auto object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    JsonRecord record;
    for (const auto& [name, value] : object.items()) {
        if (value.is_string())
            record.members_.emplace_back(name, value.get<std::string>());
        else if (value.is_boolean())
            record.members_.emplace_back(name, value.get<bool>());
        else if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()))
            record.members_.emplace_back(name, value.get<int>());
    }
    return record;
}

std::string JsonRecord::ToJson() const
{
    auto object = nlohmann::ordered_json::object();
    for (const Member& member : members_)
        std::visit([&](const auto& value) { object[member.first] = value; }, member.second);
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonRecord::Set(const std::string& name, Value value)
{
    const auto member = std::ranges::find(members_, name, &Member::first);
    if (member == members_.end())
        members_.emplace_back(name, std::move(value));
    else
        member->second = std::move(value);
}

const JsonRecord::Value* JsonRecord::Find(std::string_view name) const
{
    const auto member = std::ranges::find(members_, name, &Member::first);
    return member == members_.end() ? nullptr : &member->second;
}

} // namespace velmo
