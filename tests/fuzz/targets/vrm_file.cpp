// A VRM file, from its bytes to a picture of the avatar. An input of one piece is the file. Otherwise the pieces are
// its JSON chunk, its binary chunk, and edits that put odd values into the JSON without breaking its syntax.

#include "fuzz/support/target.h"
#include "fuzz/support/watched_world.h"
#include "platform/avatar/blend_shape_proxy.h"
#include "platform/avatar/build_avatar.h"
#include "platform/avatar/vrm/vrm_reader.h"
#include "platform/render/camera.h"
#include "platform/render/software/software_renderer.h"
#include "test_avatar/tiny_vrm.h"

#include <nlohmann/json.hpp>

namespace velmo::fuzz {

namespace {

using nlohmann::json;

constexpr int PictureEdge = 24;
constexpr int DeepestEdit = 12;

void CollectValues(json& value, std::vector<json*>& values, int depth = 0)
{
    values.push_back(&value);
    if (value.is_structured() && depth < DeepestEdit) {
        for (json& child : value)
            CollectValues(child, values, depth + 1);
    }
}

/// Each edit is two bytes that pick a value, and one that picks what takes its place.
std::string Edited(std::string_view text, ByteView edits)
{
    static const json oddValues = json::parse(R"([null, true, "", "VEC2", "MAT4", [], {}, [0, 0], [[]], {"index": 0},
        -1, 0, 1, 2, 3, 4, 5, 16, 255, 65536, 5120, 5122, 5123, 5125, 5126, 0.5, -0.5, 1e-40, 1e19, 3e38, -3e38, 1e300])");
    json description = json::parse(text, nullptr, false);
    if (description.is_discarded() || edits.size() < 3)
        return std::string(text);
    for (; edits.size() >= 3; edits = edits.subspan(3)) {
        std::vector<json*> values;
        CollectValues(description, values);
        *values[(edits[0] << 8 | edits[1]) % values.size()] = oddValues[edits[2] % oddValues.size()];
    }
    return description.dump();
}

void Draw(const std::shared_ptr<const AvatarModel>& model)
{
    World world;
    const World::Scope scope(world);
    WatchLog(world);
    SceneObject& avatar = world.Root().AddChild("Avatar");
    BuildAvatar(avatar, model);
    for (const BlendShapeClip& clip : model->clips)
        avatar.GetComponent<BlendShapeProxy>()->ImmediatelySetValue(clip.key, 1);

    auto& camera = world.Root().AddChild("Camera").AddComponent<Camera>();
    camera.GetTransform().localPosition = {0, 1, -6};
    world.Step(1.0F / 60);
    SoftwareRenderer().Draw(camera.Capture(), PictureEdge, PictureEdge);
}

} // namespace

bool Run(ByteView input)
{
    std::vector<ByteView> pieces = Split(input);
    Bytes file(input.begin(), input.end());
    if (pieces.size() > 1) {
        pieces.resize(3);
        file = test::MakeGlb(Edited(AsText(pieces[0]), pieces[2]), pieces[1]);
    }
    return Accepts<FileError>([&] { Draw(std::make_shared<const AvatarModel>(ReadVrm(file, "fuzzed.vrm"))); });
}

std::vector<Bytes> Seeds()
{
    json description = json::parse(test::TinyVrmDescription);
    Bytes binary = test::TinyVrmBinary();
    const Bytes picture = EncodePng({2, 2, Bytes(16, 200)});
    description["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", picture.size()}});
    description["images"][0]["bufferView"] = description["bufferViews"].size() - 1;
    binary.insert(binary.end(), picture.begin(), picture.end());
    for (json& primitive : description["meshes"][0]["primitives"])
        primitive["attributes"].update({{"NORMAL", 0}, {"TEXCOORD_0", 0}, {"COLOR_0", 1}});

    const std::string text = description.dump();
    return {test::MakeGlb(test::TinyVrmDescription, test::TinyVrmBinary()), Join({ToBytes(text), binary, {}})};
}

} // namespace velmo::fuzz
