#pragma once
// The dictionary of the game screen: the level's found words, the bonus words marked, each
// opening its dictionary entry when tapped.
#include "game/ui/popups/ExtraWordPopup.h"

namespace Quillo {

class DictionaryPopup : public ExtraWordPopup {
  ENGINE_COMPONENT(DictionaryPopup)
 public:
  static constexpr const char* kPopupId = "DictionaryPopup";

  /// Builds the inactive popup under `parent`.
  static DictionaryPopup* Build(engine::Object* parent);

 protected:
  /// True for the current level's found bonus words.
  bool IsBonusWord(const std::string& word) const override;
};

}  // namespace Quillo
