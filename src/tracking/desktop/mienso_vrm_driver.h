#pragma once

#include "platform/scene/one_per_world.h"
#include "tracking/desktop/driver/blink_driver.h"
#include "tracking/desktop/driver/brow_driver.h"
#include "tracking/desktop/driver/gaze_driver.h"
#include "tracking/desktop/driver/jaw_driver.h"
#include "tracking/desktop/driver/mouth_driver.h"

namespace velmo {

class MiensoExpression;
class MiensoIKTarget;

/// Turns the tracker's frames into the face of the user's own avatar: expression, blinks, mouth, brows and gaze.
/// Each of these has its class, and its settings, in driver/. Without frames each keeps what it showed last.
class MiensoVRMDriver : public Component,
                        public OnePerWorld<MiensoVRMDriver>,
                        public BlinkSettings,
                        public BrowSettings,
                        public GazeSettings,
                        public MouthSettings {
public:
    /// Both are required. The first also names the receiver and the face, the second tells whether to mirror.
    Handle<MiensoExpression> miensoExpression;
    Handle<MiensoIKTarget> miensoIKTarget;
    Handle<BlendShapeProxy> vrmBlendShapeProxy;

    /// Leaves the blend shapes to somebody else. The jaw and the eye bones go on.
    bool skipApply = false;
    bool skipApplyEyes = false;
    bool skipApplyJaw = false;
    /// Shows the recognized expression in spite of `skipApply`.
    bool stillApplyExpressions = false;
    /// The frames carry too few points for gaze, blinks and expressions.
    bool only30Points = false;

    /// Off keeps every expression showing once it has been triggered.
    bool hotkeys = true;
    ExpressionTable expressions = DefaultExpressions();
    /// Asks the next pass to take up a changed table.
    bool reloadExpressions = false;

    bool animateJawBone = false;
    std::shared_ptr<const AnimationClip> jawBoneAnimation;
    MiensoEyeBlink eyeBlinker;

    void SetAnimateJawBone(bool value) { animateJawBone = value; }

    /// Takes up `expressions`, and gives the recognizer their error weights.
    void InitExpressionMap();
    /// Null for an unknown trigger.
    std::shared_ptr<MiensoVRMExpression> GetExpression(const std::string& trigger) const;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    FrameOrder Order() const override { return FrameOrder::Earliest; }

private:
    void RunFramePass();
    FacePass CurrentPass();
    void AnalyseNewAvatar();
    void UpdateExpression();
    void UpdateBlinks(const FacePass& pass);

    std::shared_ptr<const MiensoData> miensoData;
    Handle<BlendShapeProxy> lastAvatar;
    MiensoBlendShapeProxy proxy;

    ExpressionMixer mixer_;
    BlinkDriver blinks_;
    MouthDriver mouth_;
    JawDriver jaw_;
    BrowDriver brows_;
    GazeDriver gaze_;
};

} // namespace velmo
