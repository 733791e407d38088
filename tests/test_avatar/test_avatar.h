#pragma once

#include "platform/avatar/avatar_model.h"

namespace velmo::test {

/// A stick figure with eyes, a jaw, a left arm and toes, whose head bone is `headHeight` metres up. Its one mesh is a
/// triangle on the head. It has a clip for every preset and for "Surprised", "Brows up" and "Brows down", each with
/// a morph target of its own.
AvatarModel MakeTestAvatar(float headHeight = 1.5F);

} // namespace velmo::test
