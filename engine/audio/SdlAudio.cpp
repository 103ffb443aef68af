// Sound through SDL2_mixer: one music stream, effects on mixer channels, chunks cached by path.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/SdlLifetime.h"

namespace engine {
namespace {
constexpr int kChannels = 16;

// Maps 0..1 onto SDL_mixer's 0..128 steps, clamping first and rounding by the added 0.5: 0.7 gives
// 89.6 + 0.5, cut to 90.
int MixVolume(float v) { return int(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

class SdlAudio : public AudioDevice {
 public:
  SdlAudio() { channelHandle_.assign(kChannels, 0); }
  ~SdlAudio() override {
    // Playback is halted before the music and chunks it reads are freed, and the mixer is closed
    // only after that.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SoundHandle Play(const std::string& path, bool loop, float volume, bool isMusic) override {
    return isMusic ? PlayMusic(path, loop, volume) : PlayEffect(path, loop, volume);
  }

  void Stop(SoundHandle handle) override {
    // Zero must stop here: it marks an unused channel slot and idle music, so the look-ups below
    // would match it.
    if (handle == 0) return;
    if (handle == musicHandle_) {
      Mix_HaltMusic();
      musicHandle_ = 0;
    } else if (int ch = ChannelOf(handle); ch >= 0) {
      Mix_HaltChannel(ch);
      channelHandle_[ch] = 0;
    }
  }

  bool IsPlaying(SoundHandle handle) const override {
    if (handle == 0) return false;
    if (handle == musicHandle_) return Mix_PlayingMusic() != 0;
    int ch = ChannelOf(handle);
    // A slot keeps its handle after the effect ends, so the mixer is asked whether the channel
    // still sounds.
    return ch >= 0 && Mix_Playing(ch) != 0;
  }

  void SetVolume(SoundHandle handle, float volume) override {
    if (handle == 0) return;
    if (handle == musicHandle_) Mix_VolumeMusic(MixVolume(volume));
    else if (int ch = ChannelOf(handle); ch >= 0) Mix_Volume(ch, MixVolume(volume));
  }

 private:
  // Finds the channel last given to h, or -1. Once a newer effect takes the slot, the old handle
  // no longer matches and can't touch the new sound.
  int ChannelOf(SoundHandle h) const {
    auto it = std::find(channelHandle_.begin(), channelHandle_.end(), h);
    return it == channelHandle_.end() ? -1 : int(it - channelHandle_.begin());
  }

  SoundHandle PlayMusic(const std::string& path, bool loop, float volume) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    // Cleared before either early return, so after a failed start the replaced track's handle no
    // longer counts as music.
    musicHandle_ = 0;
    if (!music_) {
      Log::Error("Music not loaded: " + path + " (" + Mix_GetError() + ")");
      return 0;
    }
    Mix_VolumeMusic(MixVolume(volume));
    // Music takes 1 for a single play, while Mix_PlayChannel takes 0 because it counts extra
    // repeats.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
      Log::Error("Music not played: " + path + " (" + Mix_GetError() + ")");
      return 0;
    }
    musicHandle_ = next_++;
    return musicHandle_;
  }

  SoundHandle PlayEffect(const std::string& path, bool loop, float volume) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) {
      Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
      if (!chunk) Log::Error("Sound not loaded: " + path + " (" + Mix_GetError() + ")");
      it = chunks_.emplace(path, chunk).first;  // failures are kept so they are logged once
    }
    if (!it->second) return 0;
    int ch = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) {
      Log::Warning("No free sound channel for " + path);
      return 0;
    }
    // Set after the start because -1 lets the mixer pick the channel, which still has its previous
    // sound's volume.
    Mix_Volume(ch, MixVolume(volume));
    SoundHandle h = next_++;
    channelHandle_[ch] = h;
    return h;
  }

  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  // Indexed by mixer channel, kChannels long; 0 means not used yet or stopped.
  std::vector<SoundHandle> channelHandle_;
  Mix_Music* music_ = nullptr;
  SoundHandle musicHandle_ = 0;
  SoundHandle next_ = 1;
};
}  // namespace

std::unique_ptr<AudioDevice> CreateSdlAudio() {
  if (!sdl::InitAudio()) {
    Log::Error("Audio unavailable, playing silently");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Error(std::string("Audio unavailable, playing silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const int formats = MIX_INIT_OGG | MIX_INIT_MP3;
  // Mix_Init returns a mask of formats, so both bits are checked; a missing one only warns and the
  // device is still created.
  if ((Mix_Init(formats) & formats) != formats)
    Log::Warning(std::string("Some sound formats unavailable: ") + Mix_GetError());
  // Must equal the size of channelHandle_, which channel numbers index.
  Mix_AllocateChannels(kChannels);
  return std::make_unique<SdlAudio>();
}

}  // namespace engine
