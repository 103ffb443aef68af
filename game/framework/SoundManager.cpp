/*
 * Turns a sound id into a child object with its own channel and keeps it in one of two lists,
 * one-shots or loops. Awake restores the switches from the save before Start launches the start-up
 * loops, so a stored "off" keeps them silent. Update sweeps only the one-shots; loops leave their
 * list through StopWhere.
 */
#include "game/framework/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/framework/SaveManager.h"
#include "game/framework/SoundChannel.h"

namespace Vesk {

std::vector<SoundInfo> SoundManager::DefaultSoundInfos() {
  std::vector<SoundInfo> infos;
  for (const char* id : {"letter-selected", "word-correct", "word-invalid", "word-extra",
                         "word-already-found", "hint-used", "coins-awarded", "button-click"})
    infos.push_back({id, std::string("Sounds/") + id + ".wav", SoundType::SoundEffect, false, 1});
  infos.push_back({"music-main", "Sounds/music-main.wav", SoundType::Music, true, 0.6f});
  return infos;
}

void SoundManager::Awake() {
  SingletonComponent::Awake();
  if (SaveManager* saves = SaveManager::Instance()) {
    saves->Register(this);
    // Held weakly so that OnDestroy unregisters from this same save manager, and skips the step if
    // it is already gone.
    saveManager_ = saves->WeakSelf();
    // A new player hears music and effects; a stored choice (either way) is kept.
    const Value entry = saves->LoadSave(*this);
    // A missing key falls back to true, so a map holding just is_music_on = false mutes music and
    // leaves effects on.
    if (entry.IsMap()) {
      isMusicOn_ = entry["is_music_on"].AsBool(true);
      isSoundEffectsOn_ = entry["is_sound_effects_on"].AsBool(true);
    } else if (!entry.IsNone()) {
      engine::Log::Error("[SoundManager] The saved sound switches are not an object; both stay on");
    }
  }
}

void SoundManager::Start() {
  for (const SoundInfo& info : soundInfos)
    if (info.playAndLoopOnStart) Play(info.id, true, 0);
}

void SoundManager::OnDestroy() {
  if (auto* saves = static_cast<SaveManager*>(saveManager_.Get())) saves->Unregister(this);
  saveManager_ = {};
  SingletonComponent::OnDestroy();
}

ValueMap SoundManager::Save() {
  return {{"is_music_on", Value(isMusicOn_)}, {"is_sound_effects_on", Value(isSoundEffectsOn_)}};
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay) {
  const SoundInfo* info = nullptr;
  for (const SoundInfo& s : soundInfos)
    if (s.id == id) {
      info = &s;
      break;
    }
  if (!info) {
    engine::Log::Error("[SoundManager] There is no Sound Info with the given id: " + id);
    return;
  }
  // A sound refused here is not queued; switching its kind on later starts just the sounds flagged
  // playAndLoopOnStart.
  if (!IsOn(info->type)) return;

  engine::Object* o = Owner()->CreateChild("sound_" + id);
  auto* channel = o->AddComponent<SoundChannel>();
  channel->clip = info->clip;
  channel->loop = loop;
  channel->volume = info->clipVolume;
  channel->isMusic = info->type == SoundType::Music;
  channel->Play(playDelay);
  (loop ? loopingAudioSources : playingAudioSources).push_back({*info, channel});
}

template <class Pred>
void SoundManager::StopWhere(Pred pred) {
  for (auto* list : {&playingAudioSources, &loopingAudioSources})
    std::erase_if(*list, [&](PlayingSound& p) {
      if (!pred(p)) return false;
      // The reference can be empty when the channel went away by other means; the entry is then
      // erased with nothing to stop.
      if (SoundChannel* c = p.channel.Get()) {
        c->Stop();
        engine::Object::Destroy(c->Owner());
      }
      return true;
    });
}

void SoundManager::Stop(const std::string& id) {
  StopWhere([&](const PlayingSound& p) { return p.soundInfo.id == id; });
}

void SoundManager::Stop(SoundType type) {
  StopWhere([&](const PlayingSound& p) { return p.soundInfo.type == type; });
}

void SoundManager::PlayStartLoops(SoundType type) {
  for (const SoundInfo& info : soundInfos)
    if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0);
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
  bool& current = type == SoundType::Music ? isMusicOn_ : isSoundEffectsOn_;
  if (current == isOn) return;
  // Must change before PlayStartLoops runs, because Play checks this switch and would drop the
  // loops while it still reads off.
  current = isOn;
  if (isOn)
    PlayStartLoops(type);
  else
    Stop(type);
}

void SoundManager::Update() {
  std::erase_if(playingAudioSources, [](PlayingSound& p) {
    SoundChannel* c = p.channel.Get();
    // A channel waiting for its delayed start counts as playing, so a one-shot with playDelay 2 is
    // not collected before it sounds.
    if (c && c->IsPlaying()) return false;
    if (c) engine::Object::Destroy(c->Owner());
    return true;
  });
}

}  // namespace Vesk
