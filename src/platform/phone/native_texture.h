#pragma once

#include "platform/controls/sprite.h"

namespace velmo {

/// A picture that a plug-in keeps filling, and that the application finds by its id. Main thread only.
class NativeTexture {
public:
    /// Registers with the current world.
    NativeTexture();

    int Id() const { return id_; }
    void Fill(Picture picture);

    /// What the texture of that id holds now; nothing before it is filled and after it is destroyed.
    static Sprite Content(int id);

private:
    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    int id_;
};

} // namespace velmo
