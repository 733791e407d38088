#include "test_avatar/tiny_vrm.h"

#include <algorithm>

namespace velmo::test {

namespace {

template <class T>
void Append(Bytes& bytes, const T& value)
{
    std::copy_n(reinterpret_cast<const std::uint8_t*>(&value), sizeof value, std::back_inserter(bytes));
}

void AppendChunk(Bytes& file, const char (&type)[4], ByteView content)
{
    Append(file, static_cast<std::uint32_t>(content.size()));
    Append(file, type);
    file.insert(file.end(), content.begin(), content.end());
}

} // namespace

const char* const TinyVrmDescription = R"({
  "nodes": [
    {"name": "hips", "translation": [0, 1, 0.25], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1]},
    {"name": "head", "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0.5,-0.5,1]},
    {"name": "face", "mesh": 0, "skin": 0}],
  "skins": [{"joints": [0, 1], "skeleton": -1}],
  "meshes": [{"primitives": [
    {"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 2}, "indices": 3, "material": 0,
     "targets": [{"POSITION": 4, "NORMAL": -1}], "extras": {"targetNames": ["smile"]}},
    {"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 2}, "indices": 3, "material": 1,
     "targets": [{"POSITION": 4}]}]}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 12, "componentType": 5126, "count": 3, "type": "VEC4"},
    {"bufferView": 1, "componentType": 5121, "count": 3, "type": "VEC4"},
    {"bufferView": 1, "byteOffset": 12, "componentType": 5121, "count": 3, "type": "SCALAR"},
    {"componentType": 5126, "count": 3, "type": "VEC3", "sparse": {"count": 1,
     "indices": {"bufferView": 1, "byteOffset": 14, "componentType": 5121}, "values": {"bufferView": 0}}}],
  "bufferViews": [
    {"buffer": 0, "byteLength": 84, "byteStride": 28},
    {"buffer": 0, "byteOffset": 84, "byteLength": 16}],
  "images": [{"bufferView": 1}],
  "textures": [{"source": 0}],
  "materials": [
    {"pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 1]}, "alphaMode": "MASK", "doubleSided": true}, {}],
  "extensions": {"VRM": {
    "meta": {"title": "Tiny", "texture": 0},
    "humanoid": {"humanBones": [{"bone": "hips", "node": 0}, {"bone": "head", "node": 1}, {"bone": "jaw", "node": -1}]},
    "blendShapeMaster": {"blendShapeGroups": [
      {"name": "Wink", "presetName": "blink_l", "binds": [{"mesh": 0, "index": 0, "weight": 60}]},
      {"name": "Surprised", "presetName": "unknown", "materialValues": [{"materialName": "skin"}]}]},
    "materialProperties": [
      {"shader": "VRM_USE_GLTFSHADER"},
      {"shader": "VRM/MToon", "renderQueue": 3000, "floatProperties": {"_BlendMode": 3, "_CullMode": 1},
       "vectorProperties": {"_ShadeColor": [0.5, 0.25, 0, 1]}, "textureProperties": {"_MainTex": 0}}]}}
})";

Bytes TinyVrmBinary()
{
    const float vertices[]{0, 0, 1, 0.1F, 0.3F, 0, 0, /**/ 1, 0, 1, 1, 0, 0, 0, /**/ 0, 1, 1, 0, 0, 0, 0};
    const std::uint8_t jointsAndIndices[]{0, 1, 99, 99, /**/ 1, 0, 0, 0, /**/ 0, 0, 0, 0, /**/ 0, 1, 2, 7};
    Bytes binary;
    Append(binary, vertices);
    Append(binary, jointsAndIndices);
    return binary;
}

Bytes MakeGlb(std::string_view description, ByteView binary)
{
    constexpr std::size_t headersSize = 28;
    Bytes file{'g', 'l', 'T', 'F', 2, 0, 0, 0};
    Append(file, static_cast<std::uint32_t>(headersSize + description.size() + binary.size()));
    AppendChunk(file, {'J', 'S', 'O', 'N'}, AsBytes(description));
    AppendChunk(file, "BIN", binary);
    return file;
}

} // namespace velmo::test
