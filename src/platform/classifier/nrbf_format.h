#pragma once

#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The published MS-NRBF format for object graphs, as far as model files use it.
namespace velmo::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

/// Stored as the format's generic map from text to a generic list of float arrays.
using RowsByName = std::map<std::string, std::vector<std::vector<float>>>;

using ObjectId = std::int32_t;

inline constexpr std::int32_t MajorVersion = 1;
inline constexpr std::int32_t MinorVersion = 0;

/// A text's length takes seven bits a byte, low bits first; the eighth says that another byte follows.
inline constexpr int LengthBitsPerByte = 7;
inline constexpr std::uint8_t LengthContinues = 0x80;

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClass = 4,
    LibraryClass = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// The declared kind of a member or of an array's items.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    LibraryClass,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t { Boolean = 1, Byte = 2, Double = 6, Int32 = 8, Single = 11 };

enum class ArrayShape : std::uint8_t { Single, Jagged };

struct DeclaredType {
    BinaryType kind = BinaryType::Object;
    /// For the kinds `Primitive` and `PrimitiveArray`.
    PrimitiveType primitive = {};
    /// For the kinds `SystemClass` and `LibraryClass`.
    std::string className;
};

struct DeclaredMember {
    std::string name;
    DeclaredType type;
};

} // namespace velmo::nrbf
