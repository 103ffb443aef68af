/*
 * Serves several notices that differ only in id, picture and text keys. Build writes the title at
 * once but only stores the content key; OnShowing looks the text up at each display, so that
 * display's data can go into it. The OK button does nothing but close the notice.
 */
#include "game/events/quests/QuestMessagePopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/quests/QuestLook.h"
#include "game/framework/DialogLook.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/UiKit.h"

namespace Quillo {

QuestMessagePopup* QuestMessagePopup::Build(engine::Object* parent, const std::string& id, const std::string& emoji,
                                            const std::string& titleKey, const std::string& contentKey) {
  using namespace UiKit;
  engine::Object* card = nullptr;
  // MakeDialog writes the new card into `card`, so this call comes before the parts are added.
  auto* popup = QuestLook::MakeDialog<QuestMessagePopup>(parent, id, {860, 860}, &card);
  popup->contentKey = contentKey;
  Vesk::DialogLook::AddTitle(card, LanguagesManager::Text(titleKey));
  AddRounded(card, "IconHalo", {0.5f, 0.34f}, {250, 250}, kTrack, 125);
  AddEmoji(card, "Icon", emoji, {0.5f, 0.34f}, {160, 160});
  popup->textContent = AddText(card, "TextContent", "", 46, {0.5f, 0.6f}, {740, 190}, kInk, engine::FontStyle::Regular);
  popup->okButton = Vesk::DialogLook::AddButton(card, "ButtonOK", LanguagesManager::Text("Key.UI.Ok"), {0, -50});
  return popup;
}

void QuestMessagePopup::Awake() {
  if (engine::Button* b = okButton.Get()) b->onClick.Connect(LifeWatch(), [this] {
      if (isShowing) Hide(false);
    });
}

void QuestMessagePopup::OnShowing(const Vesk::ValueList& inData) {
  // Only the first data entry is used; with no data the argument is an empty string.
  const std::string arg = inData.empty() ? std::string() : inData[0].AsString("");
  if (engine::Text* t = textContent.Get()) t->SetText(LanguagesManager::Text(contentKey, {arg}));
}

void QuestMessagePopup::OnCloned(const engine::CloneMap& map) {
  // The two references are remapped for the clone, while contentKey is a plain string and needs no
  // remapping.
  Popup::OnCloned(map);
  textContent.Remap(map);
  okButton.Remap(map);
}

}  // namespace Quillo
