#pragma once
// Named sound effects and music with separate on/off switches that persist in the save file
// (entry "sound_manager"). Each play gets its own channel object "sound_<id>" under the manager;
// finished one-shots are collected every frame. Both switches start on for a new player and
// otherwise keep the choice stored in the save.
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/framework/ISaveable.h"
#include "game/framework/SingletonComponent.h"
#include "game/framework/SoundInfo.h"

namespace Vesk {

class SoundManager : public SingletonComponent<SoundManager>, public ISaveable {
  ENGINE_COMPONENT(SoundManager)
 public:
  /// The known sounds; ids are matched first to last.
  std::vector<SoundInfo> soundInfos = DefaultSoundInfos();
  /// One-shots still playing.
  std::vector<PlayingSound> playingAudioSources;
  /// Looping sounds (never collected; stopped by Stop or a switch).
  std::vector<PlayingSound> loopingAudioSources;

  /// The game's sounds: the effects under "Sounds/<id>.wav" and the looping main music.
  static std::vector<SoundInfo> DefaultSoundInfos();

  /// Play(id, false, 0).
  void Play(const std::string& id) { Play(id, false, 0); }
  /// Plays sound `id` on a new channel (after `playDelay` seconds when > 0), unless its kind is
  /// switched off; an unknown id is logged.
  void Play(const std::string& id, bool loop, float playDelay);
  /// Stops and removes every playing sound with `id`.
  void Stop(const std::string& id);
  /// Stops and removes every playing sound of `type`.
  void Stop(SoundType type);
  /// Switches a kind on (starting its start-up loops) or off (stopping its sounds).
  void SetSoundTypeOnOff(SoundType type, bool isOn);
  bool IsMusicOn() const { return isMusicOn_; }
  bool IsSoundEffectsOn() const { return isSoundEffectsOn_; }

  std::string SaveId() const override { return "sound_manager"; }
  /// {"is_music_on": bool, "is_sound_effects_on": bool}.
  ValueMap Save() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  template <class Pred>
  void StopWhere(Pred pred);
  bool IsOn(SoundType type) const { return type == SoundType::Music ? isMusicOn_ : isSoundEffectsOn_; }
  void PlayStartLoops(SoundType type);

  bool isMusicOn_ = true;
  bool isSoundEffectsOn_ = true;
  engine::Weak<engine::Component> saveManager_;  // where this manager is registered
};

}  // namespace Vesk
