/*
 * Extends the word list with bonus marks and a help page that takes the list's place. Build reuses
 * the base look and adds the help page and the "?" button to the same card. Opening fills the list
 * through the base, which asks IsBonusWord for each row, and then closes the help page. ShowHelp
 * does the swapping for both the opening and the button.
 */
#include "game/ui/popups/DictionaryPopup.h"

#include <tuple>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/words/WordSubmission.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/popups/WordPopupLook.h"

namespace Quillo {
namespace Look = EndLevelLook;

DictionaryPopup* DictionaryPopup::Build(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<DictionaryPopup>();
  BuildLook(popup);
  engine::Object* card = popup->animContainer.Get();
  // mainGroup and the base's listGroup are the same object, so the base's report methods also
  // switch what ShowHelp switches.
  popup->mainGroup = popup->listGroup.Get();
  engine::Object* detail = card->CreateChild("DetailGroup");
  detail->Transform().Stretch(60, 130, 60, 60);
  Look::AddEmoji(detail, "Book", "\xF0\x9F\x93\x96", {0.5f, 0.14f}, 150);  // open book
  for (auto [name, key, y] : {std::tuple{"Help", "Key.DictionaryHelp.Content1", 0.36f},
                              std::tuple{"Help2", "Key.DictionaryHelp.Content2", 0.58f},
                              std::tuple{"Help3", "Key.DictionaryHelp.Content3", 0.8f}}) {
    engine::Text* t = Look::AddText(detail, name, "", 44, {0.5f, y}, {720, 260}, Look::kInk, false);
    t->wrap = true;
    t->Owner()->AddComponent<LocalizedLabel>()->localizationKey = key;
  }
  detail->SetActive(false);
  popup->detailGroup = detail;
  popup->buttonHelp = WordPopupLook::AddRoundButton(card, "ButtonHelp", "?", {0.f, 0.f}, {56, 118}, 84);
  return popup;
}

void DictionaryPopup::Awake() {
  ExtraWordPopup::Awake();
  // The help button needs its own flag, because the base's early return ends only the base's
  // Awake.
  if (wiredHelp_) return;
  wiredHelp_ = true;
  // The next state is taken from the help page itself: if it is active the tap closes it,
  // otherwise it opens.
  if (engine::Button* b = buttonHelp.Get())
    b->onClick.Connect(LifeWatch(), [this] { ShowHelp(!(detailGroup && detailGroup->ActiveSelf())); });
}

void DictionaryPopup::OnShowing(const Vesk::ValueList& inData) {
  ExtraWordPopup::OnShowing(inData);
  ShowHelp(false);
}

void DictionaryPopup::ShowHelp(bool isShowDetail) {
  // Both calls must come before the swap. HideReport switches the list back on, so calling it last
  // would leave the list showing together with the help page.
  HideReport();
  HideMeaning();
  if (engine::Object* m = mainGroup.Get()) m->SetActive(!isShowDetail);
  if (engine::Object* d = detailGroup.Get()) d->SetActive(isShowDetail);
}

bool DictionaryPopup::IsBonusWord(const std::string& word) const {
  const GameController* gc = GameController::Instance();
  // Without a controller or save data no word counts as a bonus word. The answer is taken when a
  // row is built, so the mark does not change while the list is open.
  const LevelSaveData* save = gc ? gc->CurrentActiveLevel.levelSaveData.get() : nullptr;
  return save && WordSubmission::Contains(save->foundWordsExtra, word);
}

void DictionaryPopup::OnCloned(const engine::CloneMap& map) {
  ExtraWordPopup::OnCloned(map);
  mainGroup.Remap(map);
  detailGroup.Remap(map);
  buttonHelp.Remap(map);
  // Lets the clone's Awake connect its own "?" button.
  wiredHelp_ = false;
}

}  // namespace Quillo
