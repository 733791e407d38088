/*
 * Assembles the desktop's face tracking from components and connects them. One receiver feeds both
 * the head target and the manager, and the driver and the manager share the same head target and
 * recognizer chain. The handles are filled in only after each component is added, so nothing here
 * may start running before the function returns.
 */
#include "tracking/desktop/desktop_tracking.h"

#include "platform/controls/builders.h"
#include "tracking/desktop/expression/expression_model_loader.h"
#include "tracking/desktop/expression/mienso_expression.h"

namespace velmo {
namespace {

/// The body moves as far as the head really does. Any more, and each nod bounces it.
constexpr float MetresPerDecimetre = 0.1F;

MiensoExpression& AddRecognizer(SceneObject& object, const Path& model)
{
    auto& recognizer = object.AddComponent<MiensoExpression>();
    recognizer.predict = recognizer.simpleMode = true;
    // The path is set before the loader joins the object.
    recognizer.filename = model.string();
    object.AddComponent<ExpressionModelLoader>();
    return recognizer;
}

} // namespace

MiensoFaceManager& AddDesktopTracking(SceneObject& object, SceneObject& headTarget, const TrackerSettings& settings)
{
    auto& receiver = object.AddComponent<Mienso>();
    auto& launcher = object.AddComponent<MiensoLauncher>();
    launcher.dontPrint = false;
    launcher.logCommandline = true;

    // This is the one component that goes on the head target's object; the others go on `object`.
    auto& head = headTarget.AddComponent<MiensoIKTarget>();
    head.mienso = receiver;
    head.mirrorMotion = true;
    head.translationScale = MetresPerDecimetre;

    auto& recognizer = AddRecognizer(object, settings.expressionModelPath);
    auto& driver = object.AddComponent<MiensoVRMDriver>();
    driver.miensoExpression = recognizer;
    driver.miensoIKTarget = head;

    auto& manager = object.AddComponent<MiensoFaceManager>();
    manager.settings = settings;
    manager.miensoVRMDriver = driver;
    manager.mienso = receiver;
    manager.miensoIKTarget = head;
    manager.miensoLauncher = launcher;
    manager.CameraDeviceDropDown = Add<Dropdown>(object, "CameraDeviceDropDown");
    manager.CameraResolutionDropdown = Add<Dropdown>(object, "CameraResolutionDropdown");
    manager.FPSSelectDropDown = Add<Dropdown>(object, "FPSSelectDropDown");
    // Only the frame rates are listed here. The camera and resolution lists get no options from
    // this function.
    manager.FPSSelectDropDown->SetOptions({"30.0 fps", "24.0 fps", "15.0 fps"});
    return manager;
}

} // namespace velmo
