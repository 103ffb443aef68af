/*
 * Presents the collected extra words as a jar that is paid for through the store. OnShowing takes
 * the word count once, derives the coins and the bar from it, and either brings the store button
 * into view or shows the locked price. While open, the popup listens to the store manager's
 * purchase signal; a matching purchase hides it, and hiding ends the subscription. No coins are
 * added and no counter is reset here.
 */
#include "game/ui/popups/RewardCoinBonusWordV2Purchase.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/IAPProductButton.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/popups/WordPopupLook.h"

namespace Quillo {
namespace {
namespace Look = EndLevelLook;
using engine::Color;
using engine::Object;

constexpr engine::Vec2 kCard{900, 1400};
constexpr engine::Vec2 kGroup{660, 150};

// The store button: a green card whose title and price the store fills in.
IAPProductButton* BuildStoreButton(Object* group) {
  Object* card = group->CreateChild(RewardCoinBonusWordV2Purchase::kProductId);
  card->Transform().Stretch();
  engine::Image* face = card->AddComponent<engine::Image>();
  face->kind = engine::ImageKind::RoundedRect;
  // The card stretches over the group, which is 150 high, so a radius of 75 rounds its ends into
  // half circles.
  face->cornerRadius = kGroup.y / 2;
  face->SetColor(Look::kGreen);
  face->raycastTarget = true;
  auto* button = card->AddComponent<engine::Button>();
  button->targetGraphic = face;
  auto* product = card->AddComponent<IAPProductButton>();
  product->productId = RewardCoinBonusWordV2Purchase::kProductId;
  product->button = button;
  product->titleText = Look::AddText(card, "Title", "", 48, {0.36f, 0.5f}, {380, 90}, Color::White());
  engine::Image* pill = Look::AddRounded(card, "Price", {0.8f, 0.5f}, {210, 100}, Color::White(), 50);
  product->priceText = Look::AddText(pill->Owner(), "PriceText", "", 46, {0.5f, 0.5f}, {190, 90}, Look::kGreenDark);
  return product;
}

}  // namespace

RewardCoinBonusWordV2Purchase* RewardCoinBonusWordV2Purchase::Build(Object* parent) {
  Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<RewardCoinBonusWordV2Purchase>();
  WordPopupLook::Frame frame = WordPopupLook::BuildFrame(root, kCard, "Key.UI.BonusWords");
  popup->animContainer = frame.card;
  popup->buttonClose = frame.close;
  Object* card = frame.card;

  Object* stage = card->CreateChild("Jar");
  stage->Transform().Place({0.5f, 0.26f}, {420, 420});
  Look::AddRounded(stage, "Glow", {0.5f, 0.5f}, {380, 380}, {255, 236, 160, 160}, 190);
  Look::AddEmoji(stage, "Star", "\xE2\xAD\x90", {0.5f, 0.5f}, 230);  // star

  Object* amount = Look::AddRounded(card, "CoinPill", {0.5f, 0.47f}, {560, 110}, Look::kTrack, 55)->Owner();
  Look::AddEmoji(amount, "Coin", "\xF0\x9F\xAA\x99", {0.13f, 0.5f}, 84);  // coin
  popup->textCoin = Look::AddText(amount, "TextCoin", "", 56, {0.58f, 0.5f}, {420, 96}, Look::kInk);

  popup->slider = Look::AddBar(card, "Slider", {0.5f, 0.56f}, {660, 60});
  // The caption shares the bar's anchor and is slightly smaller, so it lies over the bar.
  popup->textSlider = Look::AddText(card, "TextSlider", "", 38, {0.5f, 0.56f}, {640, 56}, Look::kInk);

  popup->textContent = Look::AddText(card, "Content", "", 42, {0.5f, 0.66f}, {760, 130}, Look::kInk, false);

  // While the jar fills: the price it will cost once full, behind a lock.
  Object* price = card->CreateChild("PriceGroup");
  price->Transform().Place({0.5f, 0.77f}, {420, 100});
  Look::AddRounded(price, "Back", {0.5f, 0.5f}, {420, 100}, Look::kTrack, 50);
  Look::AddEmoji(price, "Lock", "\xF0\x9F\x94\x92", {0.2f, 0.5f}, 64);  // lock
  popup->textPrice = Look::AddText(price, "TextPrice", "", 46, {0.6f, 0.5f}, {260, 90}, Look::kSoftInk);
  popup->priceGroup = price;

  Object* group = card->CreateChild("PurchaseGroup");
  // This position is provisional: OnShowing sets the offset again each time. The anchor is the
  // card's centre, so an offset of 551 lands about 1251 down the 1400 high card, below the price
  // group at about 1078.
  group->Transform().Place({0.5f, 0.5f}, kGroup);
  popup->purchaseGroupAlpha = group->AddComponent<engine::CanvasGroup>();
  popup->storeButton = BuildStoreButton(group);
  popup->purchaseGroup = group;
  root->SetActive(false);
  return popup;
}

void RewardCoinBonusWordV2Purchase::Awake() {
  // Keeps the close handler single if Awake runs again. Closing by this button counts as
  // cancelled, unlike the close after a purchase.
  if (wired_) return;
  wired_ = true;
  if (engine::Button* b = buttonClose.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(true); });
}

void RewardCoinBonusWordV2Purchase::OnShowing(const Vesk::ValueList&) {
  // The count is a snapshot: words found later do not change an open popup. For example, 12 words
  // give 300 coins, a bar at 12 of 40 and the fraction 0.3 for the percent text.
  countBonusWord = ExtraWords::CountExtra();
  coinReward = countBonusWord * CoinPerBonusWordVerPurchase;
  if (engine::Text* t = textCoin.Get()) t->SetText(std::to_string(coinReward) + " M\xC3\x9CNZEN");
  if (engine::Slider* s = slider.Get()) {
    s->minValue = 0;
    s->maxValue = float(MaxBonusWord);
    s->SetValue(float(countBonusWord), false);
  }
  // A count above the maximum is still full, so the texts, the price group and the store button
  // all follow this one flag.
  const bool full = countBonusWord >= MaxBonusWord;
  // The group is moved sideways and not deactivated. The store button stays active while out of
  // view, and Update reads its price label to fill textPrice.
  if (Object* g = purchaseGroup.Get())
    g->Transform().SetAnchoredPosition({full ? 0.f : kGroupOutOfViewX, kGroupInViewY});
  // Position alone does not block input, so the group is also made non-interactable until the jar
  // is full.
  if (engine::CanvasGroup* a = purchaseGroupAlpha.Get()) {
    a->SetAlpha(full ? 1.f : 0.5f);
    a->interactable = full;
  }
  if (Object* p = priceGroup.Get()) p->SetActive(!full);
  if (engine::Text* t = textContent.Get())
    t->SetText(full ? LanguagesManager::TEXT_BONUS_PURCHASE_CONTENT_FULL()
                    : LanguagesManager::TEXT_BONUS_PURCHASE_CONTENT());
  if (engine::Text* t = textSlider.Get())
    t->SetText(full ? std::string("Full") : Look::FormatPercent(float(countBonusWord) / float(MaxBonusWord)));

  // Dropping an earlier connection first keeps a second showing without a hide in between from
  // reacting twice to one purchase. Without a store manager the popup still opens but hears of no
  // purchase.
  purchased_.Disconnect();
  if (IAPManager* manager = IAPManager::Instance())
    purchased_ = manager->OnProductPurchased.Connect(LifeWatch(), [this](std::string id) { OnProductPurchased(id); });
  // Called directly so the price is copied at once and not first on the next frame.
  Update();
}

void RewardCoinBonusWordV2Purchase::Update() {
  // With the store button, its price label or textPrice missing, the last text simply stays.
  const IAPProductButton* store = storeButton.Get();
  engine::Text* price = textPrice.Get();
  if (store && price && store->priceText) price->SetText(store->priceText->GetText());
}

void RewardCoinBonusWordV2Purchase::OnProductPurchased(const std::string& productId) {
  // The signal reports other products too, so the id must match; a report that arrives when the
  // popup is not showing is ignored as well.
  if (isShowing && productId == kProductId) Hide(false);
}

void RewardCoinBonusWordV2Purchase::OnHiding() {
  // A closed popup must not react to purchases; the next OnShowing connects again.
  purchased_.Disconnect();
  Popup::OnHiding();
}

void RewardCoinBonusWordV2Purchase::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  textCoin.Remap(map);
  textContent.Remap(map);
  slider.Remap(map);
  textSlider.Remap(map);
  purchaseGroup.Remap(map);
  purchaseGroupAlpha.Remap(map);
  storeButton.Remap(map);
  priceGroup.Remap(map);
  textPrice.Remap(map);
  buttonClose.Remap(map);
  wired_ = false;
  // The clone starts without a subscription and gets one of its own when it is shown. A new
  // reference field must also be added to the remaps above, or the clone would go on driving the
  // source's widget.
  purchased_ = {};
}

}  // namespace Quillo
