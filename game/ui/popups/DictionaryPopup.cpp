#include "game/ui/popups/DictionaryPopup.h"

#include "engine/core/Object.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/words/WordSubmission.h"

namespace Quillo {

DictionaryPopup* DictionaryPopup::Build(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<DictionaryPopup>();
  BuildLook(popup);
  return popup;
}

bool DictionaryPopup::IsBonusWord(const std::string& word) const {
  const GameController* gc = GameController::Instance();
  const LevelSaveData* save = gc ? gc->CurrentActiveLevel.levelSaveData.get() : nullptr;
  return save && WordSubmission::Contains(save->foundWordsExtra, word);
}

}  // namespace Quillo
