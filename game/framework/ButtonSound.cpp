/*
 * Connects the Button's click to the sound manager; soundId is read at each click, so later
 * changes to it take effect.
 */
#include "game/framework/ButtonSound.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/framework/SoundManager.h"

namespace Vesk {

void ButtonSound::Awake() {
  auto* button = Owner()->GetComponent<engine::Button>();
  if (!button) return;
  button->onClick.Connect(LifeWatch(), [this] {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(soundId);
  });
}

}  // namespace Vesk
