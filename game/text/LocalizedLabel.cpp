/*
 * Fills an object's Text from the localization sheet and listens for changes only while enabled.
 * The refresh on enabling picks up changes raised while it was disconnected.
 */
#include "game/text/LocalizedLabel.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizationSheet.h"

namespace Quillo {

void LocalizedLabel::Awake() { Refresh(); }

void LocalizedLabel::OnEnable() {
  Refresh();
  changed_ = LocalizationSheet::OnLocalizationChanged.Connect(LifeWatch(), [this] { Refresh(); });
}

void LocalizedLabel::OnDisable() { changed_.Disconnect(); }

void LocalizedLabel::Refresh() {
  // Without a key, the text authored in the layout stays as it is.
  if (localizationKey.empty()) return;
  auto* text = Owner()->GetComponent<engine::Text>();
  if (!text) {
    engine::Log::Warning("LocalizedLabel on " + Owner()->Name() + " has no Text to fill");
    return;
  }
  text->SetText(LanguagesManager::Text(localizationKey));
}

}  // namespace Quillo
