#pragma once
// Sound output: one looping music channel and one-shot effects, by file path.
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Handle of one playing sound; 0 means none.
using SoundHandle = int;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Starts the sound file at `path` (full path). Music replaces the current music.
  virtual SoundHandle Play(const std::string& path, bool loop, float volume, bool isMusic) = 0;
  /// Stops the sound; unknown or finished handles are ignored.
  virtual void Stop(SoundHandle handle) = 0;
  /// True while the sound is still playing.
  virtual bool IsPlaying(SoundHandle handle) const = 0;
  /// Changes the volume (0..1) of a playing sound.
  virtual void SetVolume(SoundHandle handle, float volume) = 0;
  /// Advances the device's notion of time (silent devices finish one-shots this way).
  virtual void Update(float dt) {}
};

/// One recorded play of the silent device.
struct PlayedSound {
  std::string path;
  bool loop = false;
  float volume = 1;
  bool isMusic = false;
};

/// Makes no sound and records what was played; one-shots finish after `effectSeconds`.
class SilentAudio : public AudioDevice {
 public:
  explicit SilentAudio(float effectSeconds = 0.5f) : effectSeconds_(effectSeconds) {}
  SoundHandle Play(const std::string& path, bool loop, float volume, bool isMusic) override;
  void Stop(SoundHandle handle) override;
  bool IsPlaying(SoundHandle handle) const override;
  void SetVolume(SoundHandle handle, float volume) override;
  void Update(float dt) override;
  /// Every play so far, oldest first.
  const std::vector<PlayedSound>& Played() const { return played_; }
  /// Forgets the recorded plays (sounds keep playing).
  void ClearPlayed() { played_.clear(); }

 private:
  struct Channel { SoundHandle handle; bool loop; float remaining; bool music = false; };
  float effectSeconds_;
  int next_ = 1;
  std::vector<Channel> channels_;
  std::vector<PlayedSound> played_;
};

/// SDL2_mixer output; nullptr (logged) when no audio device can be opened.
std::unique_ptr<AudioDevice> CreateSdlAudio();

/// The device the game plays through (a SilentAudio until the app installs another).
AudioDevice& CurrentAudio();
/// Makes `device` current (not owned); null goes back to the built-in SilentAudio.
void SetCurrentAudio(AudioDevice* device);

}  // namespace engine
