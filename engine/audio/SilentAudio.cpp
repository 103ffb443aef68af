/*
 * Simulates playback with two lists: played_, a log of what Play was given, and channels_, the
 * sounds still going. Update must be called for one-shots to end; loops stay until stopped or, for
 * music, replaced.
 */
#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

SoundHandle SilentAudio::Play(const std::string& path, bool loop, float volume, bool isMusic) {
  played_.push_back({path, loop, volume, isMusic});
  if (isMusic)  // one music at a time: the new one replaces the old
    std::erase_if(channels_, [](const Channel& c) { return c.music; });
  SoundHandle h = next_++;
  channels_.push_back({h, loop, effectSeconds_, isMusic});
  return h;
}

void SilentAudio::Stop(SoundHandle handle) {
  std::erase_if(channels_, [handle](const Channel& c) { return c.handle == handle; });
}

bool SilentAudio::IsPlaying(SoundHandle handle) const {
  return std::any_of(channels_.begin(), channels_.end(),
                     [handle](const Channel& c) { return c.handle == handle; });
}

void SilentAudio::SetVolume(SoundHandle, float) {}

void SilentAudio::Update(float dt) {
  // With the default 0.5 s, two updates of 0.3 leave 0.2 and then -0.1, so the sound goes on the
  // second.
  for (Channel& c : channels_)
    if (!c.loop) c.remaining -= dt;
  std::erase_if(channels_, [](const Channel& c) { return !c.loop && c.remaining <= 0; });
}

}  // namespace engine
