#pragma once

#include "platform/base/bytes.h"

#include <array>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace velmo::vrm {

using Json = nlohmann::json;

/// Says what is wrong with the file, without naming it.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The member of an object; null, which reads as an empty list, when it is absent.
const Json& Member(const Json& object, const char* name);

template <class T>
T MemberOr(const Json& object, const char* name, T fallback)
{
    const Json& member = Member(object, name);
    return member.is_null() ? fallback : member.get<T>();
}

/// A whole number below `count`. Throws for anything else, calling the number `what`.
std::size_t CheckedIndex(const Json& number, std::size_t count, std::string_view what);
std::size_t CheckedIndex(float number, std::size_t count, std::string_view what);

/// A member that is an index below `count`. Some exporters write -1 for none.
std::optional<std::size_t> OptionalIndex(const Json& object, const char* name, std::size_t count);

/// Throws unless the number fits a float.
float FiniteNumber(const Json& number);
float NumberOr(const Json& object, const char* name, float fallback);

/// A member that is a list of numbers; those that it lacks are the fallback's.
template <std::size_t N>
std::array<float, N> NumbersOr(const Json& object, const char* name, std::array<float, N> fallback)
{
    const Json& list = Member(object, name);
    for (std::size_t i = 0; i < N && i < list.size(); ++i)
        fallback[i] = FiniteNumber(list.at(i));
    return fallback;
}

/// An accessor's elements, each of `width` numbers.
struct Table {
    std::size_t width = 1;
    std::vector<float> numbers;

    std::size_t Rows() const { return numbers.size() / width; }
    std::span<const float> Row(std::size_t row) const { return std::span(numbers).subspan(row * width, width); }
};

/// A binary glTF file, whose every offset, length and index is checked as it is followed. It views the bytes it is
/// given. Throws `FormatError`, or the JSON library's errors for a member of the wrong kind.
class GltfFile {
public:
    /// Exporters do write normals that are not numbers, for triangles without area.
    enum class NonFinite { Refuse, ReadAsZero };

    explicit GltfFile(ByteView file);

    const Json& Root() const { return root_; }
    /// One of the top-level lists, such as "nodes".
    const Json& List(const char* name) const { return Member(root_, name); }
    /// The item of a top-level list that a member of `object` points at; null when there is no such member.
    const Json& Follow(const Json& object, const char* member, const char* list) const;

    /// The bytes of the buffer view that `object` names.
    ByteView BufferView(const Json& object) const;

    /// The accessor that a member of `object` points at, with at least `width` numbers to a row. Empty without one.
    Table Read(const Json& object, const char* member, std::size_t width, NonFinite nonFinite = NonFinite::Refuse);

    /// Books memory that the file makes us take, so that a small file cannot claim a huge model.
    void Charge(std::size_t bytes);

private:
    void ReadRows(const Json& source, const Json& format, Table& table) const;
    void ReadSparse(const Json& accessor, Table& table) const;

    Json root_;
    ByteView binary_;
    std::size_t budget_;
};

} // namespace velmo::vrm
