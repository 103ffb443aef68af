/*
 * Answers a driver command with a JSON snapshot of the sound switches and the settings popup,
 * changing nothing. The sound manager is required, and its absence raises a driver error; a
 * missing popup merely reports "shown" as false.
 */
#include "game/ui/settings/SettingsDriverCommands.h"

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/platform/Driver.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SoundChannel.h"
#include "game/framework/SoundManager.h"
#include "game/ui/settings/SettingsPopup.h"

namespace Quillo {
namespace {

using Json = engine::Driver::Json;

// An entry in the looping list is not proof of sound: its channel must still exist, hold a handle
// and be playing on the audio device. This can therefore differ from the "music" switch.
bool MusicPlaying(const Vesk::SoundManager& sounds) {
  for (const Vesk::PlayingSound& p : sounds.loopingAudioSources) {
    const Vesk::SoundChannel* c = p.channel.Get();
    if (p.soundInfo.type == Vesk::SoundType::Music && c && c->Handle() && engine::CurrentAudio().IsPlaying(c->Handle()))
      return true;
  }
  return false;
}

Json SettingsCommand(const Json&) {
  Vesk::SoundManager* sounds = Vesk::SoundManager::Instance();
  if (!sounds) throw engine::DriverError("settings needs the game scene");
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  Vesk::Popup* popup = popups ? popups->GetPopupById(SettingsPopup::kPopupId) : nullptr;
  return Json{{"music", sounds->IsMusicOn()},
              {"effects", sounds->IsSoundEffectsOn()},
              {"version", SettingsPopup::VersionLabel()},
              {"shown", popup && popup->isShowing},
              {"music_playing", MusicPlaying(*sounds)}};
}

}  // namespace

// The command can be used only after this registration has run.
void RegisterSettingsDriverCommands() { engine::Driver::Register("settings", SettingsCommand); }

}  // namespace Quillo
