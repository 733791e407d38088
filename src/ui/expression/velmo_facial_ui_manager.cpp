/*
 * A button or a key is turned into an index, and ChangeFacialExpression uses it to set the
 * avatar's expression and start the zoom routine. The routine holds the close view, eases back to
 * the wide one and then returns the face to neutral. InZoom selects which of the two camera sizes
 * GetCameraSize returns, so it has to be set before the size is asked for.
 */
#include "ui/expression/velmo_facial_ui_manager.h"

#include "core/game/velmo_game_manager.h"
#include "tracking/avatar/avatar_rig.h"

namespace velmo {

namespace {

constexpr std::string_view MyAvatarCameraTagName = MyAvatarCameraTag;
// Both arrays and facialButtons share one index: Digit5 is index 0 and gives Angry, Digit1 is
// index 4 and gives Neutral. Reordering one means reordering all three.
constexpr std::array FacialKeys{Key::Digit5, Key::Digit4, Key::Digit3, Key::Digit2, Key::Digit1};
constexpr std::array BlendShapePresetList{BlendShapePreset::Angry, BlendShapePreset::Sorrow, BlendShapePreset::Fun,
                                          BlendShapePreset::Joy, BlendShapePreset::Neutral};

} // namespace

void VelmoFacialUIManager::Start()
{
    for (int i = 0; i < std::ssize(facialButtons); ++i)
        facialButtons[i]->onClick.Subscribe(this, [this, i] { ChangeFacialExpression(i); });
    if (MobileMode()) {
        toggleButton->onClick.Subscribe(this, [this] { facialPanel->SetActive(!facialPanel->IsActive()); });
        facialPanel->SetActive(false);
    }
}

void VelmoFacialUIManager::Update()
{
    const Input& input = GetWorld().input;
    if (!input.IsHeld(Key::Shift))
        return;
    const auto* key = std::ranges::find_if(FacialKeys, [&](Key candidate) { return input.WentDown(candidate); });
    if (key != FacialKeys.end())
        ChangeFacialExpression(static_cast<int>(key - FacialKeys.begin()));
}

void VelmoFacialUIManager::ChangeFacialExpression(int index)
{
    const BlendShapePreset preset = BlendShapePresetList.at(index);
    log::Info("表情変更入力を検出 [{0}(index={1})]", NameOf(preset), index);
    AvatarManager::Instance()->UpdateFacial(preset);
    if (MobileMode())
        facialPanel->SetActive(false);
    // The running routine is stopped first, or its end would cut the new expression short. A
    // second choice after 1.5 seconds thus gets its own full hold.
    _cameraZoomCo.Stop();
    _cameraZoomCo = StartRoutine(Zoom());
}

Routine VelmoFacialUIManager::Zoom()
{
    InZoom = true;
    log::Info("カメラズーム");
    const float zoomed = MyAvatarCamera().lens.orthographicSize = GetCameraSize();
    co_await Seconds(cameraZoomDurationSec);

    // Cleared before the loop, so that GetCameraSize yields the wide size as the target. On the
    // desktop the size goes from 0.3 to 0.4 and is 0.35 halfway.
    InZoom = false;
    log::Info("カメラズーム解除");
    for (float elapsed = 0; elapsed < cameraZoomOutDurationSec; elapsed += GetWorld().DeltaTime()) {
        MyAvatarCamera().lens.orthographicSize = Lerp(zoomed, GetCameraSize(), elapsed / cameraZoomOutDurationSec);
        co_await NextFrame();
    }
    // The loop stops without drawing its end point, so this sets the exact wide size.
    ResetZoom();
    AvatarManager::Instance()->UpdateFacial(BlendShapePreset::Neutral);
}

void VelmoFacialUIManager::ResetZoom()
{
    InZoom = false;
    MyAvatarCamera().lens.orthographicSize = GetCameraSize();
}

Camera& VelmoFacialUIManager::MyAvatarCamera()
{
    if (!_myAvatarCamera)
        _myAvatarCamera = GetWorld().Root().FindWithTag(MyAvatarCameraTagName)->GetComponent<Camera>();
    return *_myAvatarCamera;
}

float VelmoFacialUIManager::GetCameraSize() const
{
    if (VelmoGameManager::Instance()->Config().Platform() == PlatformEnum::Desktop)
        return InZoom ? 0.3F : 0.4F;
    return InZoom ? 0.5F : 0.7F;
}

} // namespace velmo
