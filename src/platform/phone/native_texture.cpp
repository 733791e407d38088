/*
 * Keeps a table from ids to weakly held sprites in the world's state, so that a picture filled
 * through its owner can be read by number while that owner lives.
 */
#include "platform/phone/native_texture.h"

#include "platform/scene/world.h"

namespace velmo {

namespace {

struct Textures {
    std::map<int, std::weak_ptr<Sprite>> byId;
    int lastId = 0;
};

} // namespace

NativeTexture::NativeTexture()
{
    Textures& textures = World::Current().State<Textures>();
    std::erase_if(textures.byId, [](const auto& entry) { return entry.second.expired(); });
    id_ = ++textures.lastId;
    textures.byId[id_] = content_;
}

void NativeTexture::Fill(Picture picture)
{
    *content_ = Sprite::FromPicture(std::move(picture));
}

Sprite NativeTexture::Content(int id)
{
    // An unknown id gains an empty entry here, which the next constructor erases.
    const std::shared_ptr<Sprite> content = World::Current().State<Textures>().byId[id].lock();
    return content ? *content : Sprite();
}

} // namespace velmo
