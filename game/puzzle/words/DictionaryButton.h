#pragma once
// The dictionary button of the game screen: opens the list of the level's found words with their
// meanings, or the offline notice when there is no connection.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Quillo {

class DictionaryButton : public engine::Component {
  ENGINE_COMPONENT(DictionaryButton)
 public:
  /// Opens "NoInternet" when offline, else "DictionaryPopup" with `foundWords` followed by
  /// "AllWord"; returns the id opened ("" when no popup manager runs).
  static std::string ShowDictionary(const std::vector<std::string>& foundWords);
  /// ShowDictionary with the current level's found words (the button's tap).
  static std::string ShowDictionaryForCurrentLevel();
};

}  // namespace Quillo
