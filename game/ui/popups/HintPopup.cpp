/*
 * Asks whether to buy a hint and starts it on confirmation. One class serves both kinds:
 * isHintTarget is fixed in Build and later decides which price is shown and which action Confirm
 * takes. Each opening reads the price and the player's coins from the game controller. Confirm
 * closes the popup first and then hands over to the controller; this class takes no coins itself.
 */
#include "game/ui/popups/HintPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/scene/MainGridScene.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/UiKit.h"

namespace Quillo {
namespace {

constexpr engine::Vec2 kCardSize{860, 1040};
constexpr engine::Color kShortRed{214, 64, 64, 255};
constexpr engine::Color kHalo{236, 233, 246, 255};

// The texts are created empty and get their words through the key, so none are written into the
// layout.
void Localize(engine::Text* text, const char* key) { text->Owner()->AddComponent<LocalizedLabel>()->localizationKey = key; }

}  // namespace

// isHintTarget selects the popup id, title, picture and question; the layout and the label of the
// buy button are common to both kinds.
HintPopup* HintPopup::Build(engine::Object* parent, bool isHintTarget) {
  using namespace UiKit;
  engine::Object* root = parent->CreateChild(isHintTarget ? kTargetPopupId : kPopupId);
  root->SetActive(false);
  Vesk::DialogLook::MakeBackdrop(root);
  engine::Object* card = Vesk::DialogLook::AddCard(root, kCardSize);
  auto* popup = root->AddComponent<HintPopup>();
  popup->isHintTarget = isHintTarget;
  popup->animContainer = card;

  engine::Text* title = Vesk::DialogLook::AddTitle(card, "");
  Localize(title, isHintTarget ? "Key.PopupAskHintTarget.Title" : "Key.PopupAskHint.Title");
  popup->textTitle = title;

  // The same picture as on the hint button, on a soft disc.
  AddRounded(card, "IconHalo", {0.5f, 0.3f}, {280, 280}, kHalo, 140);
  popup->iconHint = AddEmoji(card, "IconHint", isHintTarget ? "\xF0\x9F\x8E\xAF" : "\xF0\x9F\x92\xA1", {0.5f, 0.3f},
                             {180, 180});

  engine::Text* content = AddText(card, "TextContent", "", 46, {0.5f, 0.54f}, {740, 170}, kInk,
                                  engine::FontStyle::Regular);
  Localize(content, isHintTarget ? "Key.PopupAskHintTarget.Content" : "Key.PopupAskHint.Content");
  popup->textContent = content;

  // The price: a coin and the number in a pill.
  engine::Image* pill = AddRounded(card, "CoinCost", {0.5f, 0.69f}, {300, 110}, kHalo, 55);
  // The coin is anchored to the pill's left edge and moved 64 inward. The number is moved 36 right
  // of the middle, to 150 + 36 = 186 of the 300 width, which makes room for the coin.
  AddEmoji(pill->Owner(), "Coin", "\xF0\x9F\xAA\x99", {0.f, 0.5f}, {84, 84})->Owner()->Transform().SetAnchoredPosition({64, 0});
  popup->textCoinCost = AddText(pill->Owner(), "TextCoinCost", "", 64, {0.5f, 0.5f}, {170, 100}, kInk);
  popup->textCoinCost->Owner()->Transform().SetAnchoredPosition({36, 0});

  engine::Button* confirm = Vesk::DialogLook::AddButton(card, "ButtonConfirm", "", {0, -50});
  confirm->Owner()->Transform().SetSizeDelta({460, 140});
  Localize(Vesk::DialogLook::ButtonLabel(confirm), "Key.PopupAskHint.Buy");
  popup->confirmButton = confirm;

  // A round close button in the card's upper right corner.
  engine::Image* close = AddRounded(card, "ButtonClose", {1, 0}, {100, 100}, kHalo, 50);
  // Measured from the upper right corner: negative x moves left and positive y moves down, both
  // into the card.
  close->Owner()->Transform().SetAnchoredPosition({-70, 70});
  // Makes the image the touch surface of the button added below.
  close->raycastTarget = true;
  AddText(close->Owner(), "Cross", "\xC3\x97", 80, {0.5f, 0.46f}, {90, 100}, kInk);  // ×
  popup->closeButton = close->Owner()->AddComponent<engine::Button>();
  return popup;
}

// Asked from the controller on each call and never stored, so a changed price shows at the next
// opening. Without a controller it is 0.
int HintPopup::Cost() const {
  const GameController* gc = GameController::Instance();
  if (!gc) return 0;
  return isHintTarget ? gc->CoinCostPerTargetHint() : gc->CoinCostPerHint();
}

void HintPopup::OnShowing(const Vesk::ValueList&) {
  const GameController* gc = GameController::Instance();
  const int cost = Cost();
  if (engine::Text* t = textCoinCost.Get()) {
    t->SetText(MainGrid::FormatNumber(cost));
    // Red means the coins fall short: 80 coins against a price of 100 is red, exactly 100 is not.
    // The colour only informs and does not disable the confirm button.
    t->SetColor(gc && gc->Coins() < cost ? kShortRed : UiKit::kInk);
  }
}

void HintPopup::Confirm() {
  // Ignores a tap that comes when the popup is not showing, so one opening does not start two
  // hints.
  if (!isShowing) return;
  Hide(false);
  GameController* gc = GameController::Instance();
  if (!gc) return;
  if (isHintTarget) {
    // The controller offers a toggle, so it is called only while selection is off; otherwise
    // confirming would switch the selection off again.
    if (!gc->PlayerSelectingHint) gc->TogglePlayerSelectingHint();
  } else {
    gc->ShowHint();
  }
}

void HintPopup::Awake() {
  if (engine::Button* b = confirmButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Confirm(); });
  if (engine::Button* b = closeButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(true); });
}

void HintPopup::OnCloned(const engine::CloneMap& map) {
  // The base moves its own references first; the ones below belong to this class and would
  // otherwise still point into the source popup.
  Popup::OnCloned(map);
  textTitle.Remap(map);
  iconHint.Remap(map);
  textContent.Remap(map);
  textCoinCost.Remap(map);
  confirmButton.Remap(map);
  closeButton.Remap(map);
}

}  // namespace Quillo
