/*
 * Asks the popup manager for the found-words popup, or for the offline notice, and returns the id
 * it asked for.
 */
#include "game/puzzle/words/DictionaryButton.h"

#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/LevelSaveData.h"

namespace Quillo {

std::string DictionaryButton::ShowDictionary(const std::vector<std::string>& foundWords) {
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  if (!popups) {
    engine::Log::Error("[Dictionary] No popup manager to open the dictionary");
    return "";
  }
  if (!engine::Network::IsOnline()) {
    popups->Show("NoInternet");
    return "NoInternet";
  }
  Vesk::ValueList data;
  data.reserve(foundWords.size() + 1);
  for (const std::string& w : foundWords) data.emplace_back(w);
  // The marker goes last: found words A and B are sent as A, B, AllWord.
  data.emplace_back("AllWord");
  popups->Show("DictionaryPopup", data);
  return "DictionaryPopup";
}

std::string DictionaryButton::ShowDictionaryForCurrentLevel() {
  // Without a controller or save data the list stays empty, and the popup is still requested with
  // the marker alone.
  std::vector<std::string> words;
  if (GameController* gc = GameController::Instance())
    if (gc->CurrentActiveLevel.levelSaveData) words = gc->CurrentActiveLevel.levelSaveData->foundWords;
  return ShowDictionary(words);
}

}  // namespace Quillo
