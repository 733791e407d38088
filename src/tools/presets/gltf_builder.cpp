/*
 * Collects a glTF document as JSON and its numbers as one byte buffer, and joins them into a
 * single binary file. An accessor or image refers to a buffer view by index, so AddView runs first
 * and what uses it is added after. The document is public, and callers can add their own lists to
 * it. Finish comes last, as it records the buffer's length and serialises the document as it
 * stands.
 */
#include "tools/presets/gltf_builder.h"

#include <bit>

namespace velmo::presets {

namespace {

using nlohmann::json;

static_assert(std::endian::native == std::endian::little, "numbers are copied to the file as they are in memory");

constexpr int UnsignedShort = 5123;
constexpr int Float = 5126;
constexpr std::size_t Alignment = 4;

std::size_t Aligned(std::size_t size)
{
    // Rounds up to the next multiple of four: 5 becomes 8, and 8 stays 8.
    return (size + Alignment - 1) / Alignment * Alignment;
}

void AppendWord(std::string& file, std::size_t value)
{
    // Writes the low 32 bits, lowest byte first, so 28 becomes 1C 00 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        file.push_back(static_cast<char>(value >> shift));
}

json VectorAccessor(const std::vector<Vector3>& vectors)
{
    json accessor{{"componentType", Float}, {"type", "VEC3"}, {"count", vectors.size()}};
    for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        // Compares one axis at a time, so the bounds may combine different vectors. There must be
        // at least one vector, as an empty list has no minimum.
        const auto [lowest, highest] = std::ranges::minmax(vectors, {}, axis);
        accessor["min"].push_back(lowest.*axis);
        accessor["max"].push_back(highest.*axis);
    }
    return accessor;
}

} // namespace

int GltfBuilder::Add(const char* list, json entry)
{
    // Indexing a list that is not there yet creates it, and the first push makes it an array.
    document[list].push_back(std::move(entry));
    return static_cast<int>(document[list].size()) - 1;
}

template <class T>
int GltfBuilder::AddView(std::span<const T> values, Use use)
{
    json view{{"buffer", 0}, {"byteOffset", buffer_.size()}, {"byteLength", values.size_bytes()}};
    // glTF allows just the two buffer targets here, so for other data the key is left out.
    if (use != Use::Other)
        view["target"] = use;
    // Copies the values as they lie in memory, so their layout must match the accessor's component
    // type.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
    buffer_.insert(buffer_.end(), bytes, bytes + values.size_bytes());
    // Pads with zeros so that the next view starts on a multiple of four. The view's own length
    // leaves the padding out: three 16-bit indices count as 6 bytes and take up 8.
    buffer_.resize(Aligned(buffer_.size()));
    return Add("bufferViews", view);
}

int GltfBuilder::AddAccessor(const std::vector<float>& numbers, const char* type, std::size_t width, Use use)
{
    const int view = AddView(std::span(numbers), use);
    // Counts elements, not numbers: 12 numbers of width 3 make 4.
    return Add("accessors",
               {{"bufferView", view}, {"componentType", Float}, {"type", type}, {"count", numbers.size() / width}});
}

int GltfBuilder::AddAccessor(const std::vector<std::uint16_t>& numbers, const char* type, std::size_t width, Use use)
{
    const int view = AddView(std::span(numbers), use);
    return Add(
        "accessors",
        {{"bufferView", view}, {"componentType", UnsignedShort}, {"type", type}, {"count", numbers.size() / width}});
}

int GltfBuilder::AddVectors(const std::vector<Vector3>& vectors)
{
    json accessor = VectorAccessor(vectors);
    accessor["bufferView"] = AddView(std::span(vectors), Use::Vertices);
    return Add("accessors", accessor);
}

int GltfBuilder::AddSparseVectors(const std::vector<Vector3>& vectors)
{
    // The first is always stored, since a sparse accessor may not be empty.
    std::vector<std::uint16_t> indices;
    std::vector<Vector3> values;
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        if (i == 0 || vectors[i] != Vector3{}) {
            // Indices are 16 bits wide, which limits the list to 65,536 vectors.
            indices.push_back(static_cast<std::uint16_t>(i));
            values.push_back(vectors[i]);
        }
    }
    // The bounds cover the full list, zeros included, because a reader fills the gaps with zeros
    // when an accessor has no view of its own.
    json accessor = VectorAccessor(vectors);
    json& sparse = accessor["sparse"];
    sparse["count"] = indices.size();
    sparse["indices"] = {{"bufferView", AddView<std::uint16_t>(indices, Use::Other)}, {"componentType", UnsignedShort}};
    sparse["values"] = {{"bufferView", AddView<Vector3>(values, Use::Other)}};
    return Add("accessors", accessor);
}

int GltfBuilder::AddTexture(const std::string& name, ByteView png)
{
    const int image =
        Add("images", {{"name", name}, {"mimeType", "image/png"}, {"bufferView", AddView(png, Use::Other)}});
    return Add("textures", {{"source", image}});
}

Bytes GltfBuilder::Finish()
{
    constexpr std::size_t version = 2;
    // 12 bytes of file header and 8 for each of the two chunk headers.
    constexpr std::size_t headersSize = 28;
    document["asset"] = {{"version", "2.0"}, {"generator", "velmo-tools"}};
    document["buffers"] = json::array({{{"byteLength", buffer_.size()}}});
    std::string text = document.dump();
    // Spaces are harmless after JSON. The buffer needs no padding here, since AddView has already
    // aligned it.
    text.resize(Aligned(text.size()), ' ');

    std::string file = "glTF";
    AppendWord(file, version);
    AppendWord(file, headersSize + text.size() + buffer_.size());
    AppendWord(file, text.size());
    file += "JSON" + text;
    AppendWord(file, buffer_.size());
    // The length is given because the chunk's name ends in a zero byte, which would otherwise be
    // taken for the end of the string.
    file.append("BIN\0", 4).append(AsText(buffer_));
    return {file.begin(), file.end()};
}

} // namespace velmo::presets
