#pragma once

#include "app/scenes/app_settings.h"

// Scenes for trying the matchmaker, the relay and voice chat without a login or a reservation.

namespace velmo {

/// Creates or joins a match by its room id.
void BuildMultiplayerScene(SceneObject& root, const AppSettings& settings);
/// Hosts a match, or joins one from the list.
void BuildMatchmakerScene(SceneObject& root, const AppSettings& settings);
/// The multiplayer scene with voice, a mute button and a text chat.
void BuildVoiceScene(SceneObject& root, const AppSettings& settings);

} // namespace velmo
