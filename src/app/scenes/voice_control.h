#pragma once

#include "platform/scene/scene_object.h"

namespace velmo {

/// Gives the counseling-room screen its `VelmoVoiceChatUIManager` and the "MuteButton" that VoiceControl.qml shows.
void AddVoiceControl(SceneObject& screen);

} // namespace velmo
