#pragma once

#include "platform/avatar/vrm/vrm_reader.h"
#include "platform/system/files.h"

#include <algorithm>
#include <memory>

namespace velmo::fuzz {

/// One `Stage` for a number of inputs in a row. Starting applications takes far longer than an input does, but what
/// they collect should neither fill the memory nor hide what caused a fault.
template <class Stage>
Stage& Reused()
{
    constexpr int InputsPerStage = 50;
    // Every application of every stage reads the preset avatars, which a process reads again once nothing holds them.
    static const auto presets = [] {
        std::vector<std::shared_ptr<const AvatarModel>> models;
        std::ranges::transform(ResourceFiles("avatars"), std::back_inserter(models), LoadVrm);
        return models;
    }();
    static std::unique_ptr<Stage> stage;
    static int inputs = 0;
    if (inputs++ % InputsPerStage == 0 || stage->IsSpent()) {
        stage.reset();
        stage = std::make_unique<Stage>();
    }
    return *stage;
}

} // namespace velmo::fuzz
