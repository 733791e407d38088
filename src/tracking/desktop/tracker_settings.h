#pragma once

#include "platform/system/settings_file.h"

namespace velmo {

/// The table "tracker" of the settings file.
struct TrackerSettings {
    Path exePath = ProgramFolder() / "facetracker";
    Path modelPath = ProgramFolder().parent_path() / "models";
    /// A video to track in place of a camera, on the desktop and on the phone, or empty.
    Path videoPath;
    /// A trained model to recognize expressions with in place of the thresholds, or empty.
    Path expressionModelPath;

    /// Takes the keys that are there, each named as its field.
    void Read(SettingsFile& file)
    {
        exePath = file.FilePath("tracker.exePath", exePath);
        modelPath = file.FilePath("tracker.modelPath", modelPath);
        videoPath = file.FilePath("tracker.videoPath", videoPath);
        expressionModelPath = file.FilePath("tracker.expressionModelPath", expressionModelPath);
    }
};

} // namespace velmo
