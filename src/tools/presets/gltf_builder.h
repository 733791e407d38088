#pragma once

#include "platform/base/bytes.h"
#include "platform/base/vector.h"

#include <string>

#include <nlohmann/json.hpp>

namespace velmo::presets {

/// Puts a binary glTF file together. Each `Add` gives the index of what it added.
class GltfBuilder {
public:
    enum class Use { Other = 0, Vertices = 34962, Indices = 34963 };

    nlohmann::json document;

    /// `type` is the accessor's, such as "VEC2", whose elements have `width` numbers each.
    int AddAccessor(const std::vector<float>& numbers, const char* type, std::size_t width, Use use);
    int AddAccessor(const std::vector<std::uint16_t>& numbers, const char* type, std::size_t width, Use use);
    /// A vertex attribute, with its bounds.
    int AddVectors(const std::vector<Vector3>& vectors);
    /// The same, storing only the vectors that are not zero.
    int AddSparseVectors(const std::vector<Vector3>& vectors);
    int AddTexture(const std::string& name, ByteView png);
    /// Appends to one of the document's lists.
    int Add(const char* list, nlohmann::json entry);

    Bytes Finish();

private:
    template <class T>
    int AddView(std::span<const T> values, Use use);

    Bytes buffer_;
};

} // namespace velmo::presets
