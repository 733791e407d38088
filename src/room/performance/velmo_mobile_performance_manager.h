#pragma once

#include "common/performance_options.h"
#include "platform/controls/button.h"
#include "platform/render/render_texture.h"
#include "platform/scene/one_per_world.h"

namespace velmo {

/// Trades picture quality for speed on a phone, by sizing the two textures into which the avatars are drawn.
class VelmoMobilePerformanceManager : public Component, public OnePerWorld<VelmoMobilePerformanceManager> {
public:
    static constexpr const char* PerformanceOptionKey = "PerformanceOption";

    const std::shared_ptr<RenderTexture> mobileMyselfRT = std::make_shared<RenderTexture>();
    const std::shared_ptr<RenderTexture> mobileOtherAvatarRT = std::make_shared<RenderTexture>();
    Handle<Button> highButton;
    Handle<Button> middleButton;
    Handle<Button> lowBotton;

    static PerformanceOptions StoredOption();

    /// Applies and stores a new option.
    void SetPerformanceOption(PerformanceOptions option);
    /// A number that is no option counts as `Middle`.
    void SetPerformanceOption(int value);

private:
    void Start() override;

    void Apply(PerformanceOptions option);
    void ChangeResolutionForOnJoinRoom();
    void ChangeResolutionForBeforeJoinRoom();
    void ResizeOwnView() const;

    PerformanceOptions currentPerformance = PerformanceOptions::Middle;
    bool isInRoom = false;
};

} // namespace velmo
