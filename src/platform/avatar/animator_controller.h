#pragma once

#include "platform/avatar/animation_clip.h"

#include <memory>
#include <string>

namespace velmo {

struct AnimatorParameter {
    enum class Type { Float, Int, Bool, Trigger };

    std::string name;
    Type type = Type::Float;
};

/// What an animator plays, and the parameters that it offers.
struct AnimatorController {
    /// Played round and round.
    AnimationClip loop;
    std::vector<AnimatorParameter> parameters;

    /// Standing at ease with the arms down, breathing slowly. It has no parameters.
    static std::shared_ptr<const AnimatorController> Relaxed();
};

} // namespace velmo
