#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmo {

/// A flat JSON object whose members keep their order.
class JsonRecord {
public:
    using Value = std::variant<std::string, bool, int>;
    using Member = std::pair<std::string, Value>;

    JsonRecord() = default;
    JsonRecord(std::initializer_list<Member> members)
        : members_(members)
    {
    }

    /// None when the text is not one JSON object. Members that are no text, boolean or small integer are left out.
    static std::optional<JsonRecord> Parse(std::string_view json);
    std::string ToJson() const;

    const std::vector<Member>& Members() const { return members_; }
    void Set(const std::string& name, Value value);

    /// `fallback` when the member is missing or of another type.
    template <class T>
    T Get(std::string_view name, T fallback = {}) const
    {
        const Value* value = Find(name);
        return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
    }

    const Value* Find(std::string_view name) const;

private:
    std::vector<Member> members_;
};

} // namespace velmo
