#pragma once
// The settings' driver command:
//   {"cmd":"settings"} → "music", "effects" (the sound manager's switches), "version" (the text
//     the settings popup shows), "shown" (the settings popup is open) and "music_playing" (a
//     music channel is playing on the audio device).
// The switches themselves are flipped with tap_node on "MusicToggle" and "SoundToggle".

namespace Quillo {

void RegisterSettingsDriverCommands();

}  // namespace Quillo
