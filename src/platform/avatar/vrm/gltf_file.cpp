/*
 * Opens a binary glTF container and turns its accessors into tables of floats. The constructor
 * splits the file into parsed JSON and a view of the binary chunk, so the caller's bytes must
 * outlive the reader. A read then goes from accessor to buffer view to bytes, with `Slice`
 * guarding byte ranges and `CheckedIndex` guarding numbers, and lays sparse rows on top. One
 * budget, set from the file's size, is shared by all reads and by callers that book memory of
 * their own; it only shrinks.
 */
#include "platform/avatar/vrm/gltf_file.h"

#include "platform/base/format.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace velmo::vrm {

namespace {

constexpr std::size_t HeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
// Below 2^24, up to which a float holds whole numbers exactly, so vertex indices survive being
// read into a `Table`. It also keeps products such as rows times stride far from overflow.
constexpr std::size_t MaxRows = 1 << 22;
constexpr std::size_t MaxOffset = std::size_t{1} << 31;
constexpr std::size_t MaxStride = 256;
// Sparse morph targets make a sound file stand for many times its size.
constexpr std::size_t BaseBudget = 64 << 20;
// A file of 1 MiB gets 64 + 64 = 128 MiB; from 31 MiB on, the upper limit of 2 GiB applies.
constexpr std::size_t BudgetPerFileByte = 64;
constexpr std::size_t MaxBudget = std::size_t{1} << 31;

enum ComponentType { Int8 = 5120, Uint8, Int16, Uint16, Uint32 = 5125, Float32 };

FormatError OutOfRange(std::string_view what)
{
    return FormatError(Format("a value of \"{}\" is missing or out of range", what));
}

// Compares the length with what is left instead of adding it to the offset, as that sum could wrap
// round and pass.
ByteView Slice(ByteView bytes, std::size_t offset, std::size_t length)
{
    if (offset > bytes.size() || length > bytes.size() - offset)
        throw FormatError("it is cut short or points outside its own data");
    return bytes.subspan(offset, length);
}

template <class T>
T Load(const std::uint8_t* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// Takes the next chunk off the front of `rest`.
ByteView TakeChunk(ByteView& rest, std::string_view type)
{
    const ByteView header = Slice(rest, 0, ChunkHeaderSize);
    // The chunk's length stands in the first four bytes and its type in the next four. A prefix is
    // enough, since "BIN" is followed by a zero byte.
    if (!AsText(header).substr(4).starts_with(type))
        throw FormatError(Format("its {} chunk is missing", type));
    const ByteView chunk = Slice(rest, ChunkHeaderSize, Load<std::uint32_t>(header.data()));
    rest = rest.subspan(ChunkHeaderSize + chunk.size());
    return chunk;
}

std::size_t WidthOf(const Json& accessor)
{
    constexpr std::pair<std::string_view, std::size_t> widths[]{
        {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
    const auto type = accessor.at("type").get<std::string>();
    for (const auto& [name, width] : widths) {
        if (name == type)
            return width;
    }
    throw FormatError("an accessor has an unknown type");
}

template <class T>
void Decode(ByteView bytes, std::size_t stride, bool normalized, Table& table)
{
    const std::size_t rows = table.Rows();
    const std::size_t rowSize = sizeof(T) * table.width;
    if (stride == 0)
        stride = rowSize;
    // The last row needs no padding after it: 3 rows of 12 bytes at a stride of 16 take 2 * 16 +
    // 12 = 44 bytes. Zero rows are set apart because `rows - 1` would wrap.
    bytes = Slice(bytes, 0, rows == 0 ? 0 : (rows - 1) * stride + rowSize);
    const bool scaled = normalized && std::is_integral_v<T>;
    // Normalized integers become fractions of their type's maximum, so a `Uint8` of 51 reads as 51
    // / 255 = 0.2.
    const float unit = scaled ? static_cast<float>(std::numeric_limits<T>::max()) : 1;
    // The most negative integer lies a step below -1, which it stands for.
    const float lowest = scaled && std::is_signed_v<T> ? -1 : -std::numeric_limits<float>::infinity();
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t i = 0; i < table.width; ++i)
            table.numbers[row * table.width + i] =
                std::max(static_cast<float>(Load<T>(&bytes[row * stride + i * sizeof(T)])) / unit, lowest);
    }
}

} // namespace

const Json& Member(const Json& object, const char* name)
{
    static const Json absent;
    const auto found = object.find(name);
    return found == object.end() ? absent : *found;
}

std::size_t CheckedIndex(const Json& number, std::size_t count, std::string_view what)
{
    if (!number.is_number_unsigned() || number.get<std::uint64_t>() >= count)
        throw OutOfRange(what);
    return number.get<std::size_t>();
}

std::size_t CheckedIndex(float number, std::size_t count, std::string_view what)
{
    // Written as a negated range so that NaN fails too.
    if (!(number >= 0 && number < static_cast<double>(count)))
        throw OutOfRange(what);
    return static_cast<std::size_t>(number);
}

std::optional<std::size_t> OptionalIndex(const Json& object, const char* name, std::size_t count)
{
    const Json& member = Member(object, name);
    // The unsigned test is needed because the library would find the largest 64-bit number equal
    // to -1.
    if (member.is_null() || (!member.is_number_unsigned() && member == -1))
        return std::nullopt;
    return CheckedIndex(member, count, name);
}

float FiniteNumber(const Json& number)
{
    if (std::abs(number.get<double>()) > std::numeric_limits<float>::max())
        throw FormatError("a number is out of range");
    return number.get<float>();
}

float NumberOr(const Json& object, const char* name, float fallback)
{
    const Json& member = Member(object, name);
    return member.is_null() ? fallback : FiniteNumber(member);
}

GltfFile::GltfFile(ByteView file)
    : budget_(std::min(BaseBudget + BudgetPerFileByte * file.size(), MaxBudget))
{
    if (!AsText(file).starts_with("glTF") || Load<std::uint32_t>(Slice(file, 4, 4).data()) != 2)
        throw FormatError("it is not a VRM file");
    // With fewer than 12 bytes the subtraction wraps, but `Slice` rejects the offset before it
    // looks at the length.
    ByteView rest = Slice(file, HeaderSize, file.size() - HeaderSize);
    // Parsing without exceptions gives a discarded value for bad JSON, which the next test catches
    // as no object.
    root_ = Json::parse(AsText(TakeChunk(rest, "JSON")), nullptr, false);
    if (!root_.is_object())
        throw FormatError("its JSON chunk is damaged");
    if (!rest.empty())
        binary_ = TakeChunk(rest, "BIN");
}

const Json& GltfFile::Follow(const Json& object, const char* member, const char* list) const
{
    static const Json absent;
    const auto index = OptionalIndex(object, member, List(list).size());
    return index ? List(list).at(*index) : absent;
}

ByteView GltfFile::BufferView(const Json& object) const
{
    const Json& view = Follow(object, "bufferView", "bufferViews");
    // Only buffer 0, the file's own binary chunk, can be read. An image that is given by URI has
    // no view and ends here as well.
    if (view.is_null() || Member(view, "buffer") != 0)
        throw FormatError("it needs data from outside the file");
    return Slice(binary_, OptionalIndex(view, "byteOffset", MaxOffset).value_or(0),
                 CheckedIndex(Member(view, "byteLength"), MaxOffset, "byteLength"));
}

Table GltfFile::Read(const Json& object, const char* member, std::size_t width, NonFinite nonFinite)
{
    const Json& accessor = Follow(object, member, "accessors");
    if (accessor.is_null())
        return {};
    Table table{WidthOf(accessor)};
    if (table.width < width)
        throw FormatError(Format("the accessor of \"{}\" has the wrong type", member));
    const std::size_t size = table.width * CheckedIndex(Member(accessor, "count"), MaxRows, "count");
    // Booked before the memory is taken, so an oversized count fails without allocating.
    Charge(size * sizeof(float));
    table.numbers.resize(size);

    // Without a view the rows stay zero, which is the base that glTF gives to sparse data.
    if (!Follow(accessor, "bufferView", "bufferViews").is_null())
        ReadRows(accessor, accessor, table);
    if (MemberOr(Member(accessor, "sparse"), "count", 0.0) != 0)
        ReadSparse(accessor, table);
    for (float& number : table.numbers) {
        if (std::isfinite(number))
            continue;
        if (nonFinite == NonFinite::Refuse)
            throw FormatError(Format("a value of \"{}\" is not a number", member));
        number = 0;
    }
    return table;
}

void GltfFile::Charge(std::size_t bytes)
{
    if (bytes > budget_)
        throw FormatError("the model is too large");
    budget_ -= bytes;
}

// `source` says where the bytes lie and `format` how to read them. They differ for sparse values,
// which take their type from the accessor.
void GltfFile::ReadRows(const Json& source, const Json& format, Table& table) const
{
    const ByteView view = BufferView(source);
    const ByteView bytes = view.subspan(OptionalIndex(source, "byteOffset", view.size() + 1).value_or(0));
    const auto stride = OptionalIndex(Follow(source, "bufferView", "bufferViews"), "byteStride", MaxStride).value_or(0);
    const bool normalized = MemberOr(format, "normalized", false);
    switch (CheckedIndex(Member(format, "componentType"), Float32 + 1, "componentType")) {
    case Int8: return Decode<std::int8_t>(bytes, stride, normalized, table);
    case Uint8: return Decode<std::uint8_t>(bytes, stride, normalized, table);
    case Int16: return Decode<std::int16_t>(bytes, stride, normalized, table);
    case Uint16: return Decode<std::uint16_t>(bytes, stride, normalized, table);
    case Uint32: return Decode<std::uint32_t>(bytes, stride, normalized, table);
    case Float32: return Decode<float>(bytes, stride, normalized, table);
    default: throw FormatError("an accessor has an unknown component type");
    }
}

void GltfFile::ReadSparse(const Json& accessor, Table& table) const
{
    const Json& sparse = accessor.at("sparse");
    const std::size_t count = CheckedIndex(sparse.at("count"), table.Rows() + 1, "count");
    // Indices and values are decoded into tables of their own, then copied over the rows they
    // name. Neither can have more rows than the accessor, which bounds this memory although it is
    // not booked.
    Table rows{1, std::vector<float>(count)};
    Table values{table.width, std::vector<float>(count * table.width)};
    ReadRows(sparse.at("indices"), sparse.at("indices"), rows);
    ReadRows(sparse.at("values"), accessor, values);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = CheckedIndex(rows.numbers[i], table.Rows(), "sparse");
        std::ranges::copy(values.Row(i), &table.numbers[row * table.width]);
    }
}

} // namespace velmo::vrm
