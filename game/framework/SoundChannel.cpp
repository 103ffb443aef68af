/*
 * Holds one device handle plus an optional countdown: Play arms it, Update runs it down, and
 * StartNow hands the clip to the audio device.
 */
#include "game/framework/SoundChannel.h"

#include "engine/core/Time.h"
#include "engine/storage/Assets.h"

namespace Vesk {

void SoundChannel::Play(float delay) {
  // Drops the earlier handle first, which StartNow would otherwise overwrite, leaving that sound
  // unstoppable from here.
  Stop();
  if (delay > 0) {
    pending_ = true;
    delayLeft_ = delay;
  } else {
    StartNow();
  }
}

void SoundChannel::StartNow() {
  pending_ = false;
  const std::string path = engine::Assets::FullPath(clip);
  handle_ = engine::CurrentAudio().Play(path.empty() ? clip : path, loop, volume, isMusic);
}

void SoundChannel::Stop() {
  pending_ = false;
  if (handle_) engine::CurrentAudio().Stop(handle_);
  handle_ = 0;
}

bool SoundChannel::IsPlaying() const {
  return pending_ || (handle_ && engine::CurrentAudio().IsPlaying(handle_));
}

void SoundChannel::Update() {
  if (!pending_) return;
  delayLeft_ -= engine::Time::Delta();
  if (delayLeft_ <= 0) StartNow();
}

}  // namespace Vesk
