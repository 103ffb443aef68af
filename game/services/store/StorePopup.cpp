/*
 * Builds the shop popup from the product settings and runs it while it is shown. Build sorts the
 * products into the no-ads offer, large packs and coin rows, each in its own section under one
 * list. OnShowing picks which sections appear and in which order, and Arrange turns that child
 * order into positions. A purchase closes the store and opens the purchased popup, while closing
 * without one may lead to the video offer; isBuySuccess carries that difference from
 * OnProductPurchased to OnHiding.
 */
#include "game/services/store/StorePopup.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/GameAnalytics.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/IAPProductButton.h"
#include "game/services/store/IAPProductHideObject.h"
#include "game/services/store/IAPRestorePurchasesButton.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/services/store/PurchaseAssetSettings.h"
#include "game/services/store/StoreCardLook.h"
#include "game/services/store/UIStoreButton.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/UiKit.h"

namespace Quillo {
namespace {
using engine::Color;
using engine::Object;
using engine::Vec2;
namespace Look = EndLevelLook;
using StoreCardLook::AddProductCard;
using StoreCardLook::PricePill;

constexpr Vec2 kCard{1000, 1800};
constexpr float kSectionsTop = 170;
constexpr float kGap = 22;
constexpr float kLargePackHeight = 400;
constexpr float kCoinRow = 118;
constexpr float kCoinRowGap = 12;
constexpr float kWidth = 920;
constexpr Color kOfferFace{92, 64, 176, 255};
constexpr Color kPackFace{245, 243, 252, 255};
const char* const kCoin = "\xF0\x9F\xAA\x99";

// Packs are chosen by the name of their grant, not by price or coins. A pack with a new grant name
// lands in the coin rows until it is added here.
bool IsLargePack(const std::string& grant) {
  return grant == "GiveCoinsIAPSparPaket" || grant == "GiveCoinsIAPSuperPaket" || grant == "GiveCoinsIAPExtraPaket";
}

// A section: a child of `sections` as wide as the list, placed from the top by Arrange.
Object* AddSection(Object* sections, const char* name, float height) {
  Object* o = sections->CreateChild(name);
  o->Transform().Place({0.5f, 0}, {kWidth, height}, {}, {0.5f, 0});
  return o;
}

// The section carries the layout and hiding components, and the card inside it is the buy button.
// Title, description, price and timer labels start empty and are handed over through `product` and
// `layout`.
void BuildOffer(StorePopup* popup, Object* sections, const IAPItemData& item, int coins) {
  Object* offer = AddSection(sections, "NoAdsOffer", 580);
  auto* layout = offer->AddComponent<UIStoreButton>();
  layout->isPromotion = true;
  layout->productId = item.productID;
  offer->AddComponent<IAPProductHideObject>()->productId = item.productID;
  popup->noAdsOffer = offer;

  IAPProductButton* product = AddProductCard(offer, item, {0.5f, 0.5f}, {kWidth, 0}, kOfferFace);
  Object* card = product->Owner();
  // Replaces the placeholder size with full stretch, so the card follows its section if the
  // section's height changes.
  card->Transform().SetAnchors({0, 0}, {1, 1});
  card->Transform().SetSizeDelta({0, 0});
  Look::AddEmoji(card, "NoAdsIcon", "\xF0\x9F\x9A\xAB", {0.13f, 0.3f}, 150);  // no entry sign
  product->titleText = Look::AddText(card, "Title", "", 74, {0.6f, 0.1f}, {600, 100}, Color::White());
  product->descriptionText =
      Look::AddText(card, "Description", "", 40, {0.6f, 0.24f}, {620, 60}, {230, 224, 255, 255}, false);
  Object* group = card->CreateChild("CoinValue");
  group->Transform().Place({0.5f, 0.5f}, {600, 100});
  Look::AddEmoji(group, "Coin", kCoin, {0.3f, 0.5f}, 96);
  Look::AddText(group, "Coins", "+" + std::to_string(coins), 76, {0.62f, 0.5f}, {360, 100}, {255, 214, 80, 255});
  layout->coinValueGroup = group;
  product->priceText = PricePill(card, {0.5f, 0.82f}, {420, 120});
  engine::Text* timer = Look::AddText(card, "Timer", "", 36, {0.5f, 0.95f}, {700, 50}, {255, 214, 80, 255}, false);
  layout->timerLabel = timer;
}

// Shares the width evenly among the packs. Three packs get (920 - 2 * 22) / 3 = 292 each, with
// centres at 146, 460 and 774, which become anchors of about 0.16, 0.5 and 0.84.
void BuildLargePacks(StorePopup* popup, Object* sections, const std::vector<const IAPItemData*>& packs) {
  // Beyond leaving out an empty section, this prevents size() - 1 from wrapping around and a
  // division by zero. popup->largePacks then stays null, which OnShowing allows for.
  if (packs.empty()) return;
  Object* group = AddSection(sections, "LargePacks", kLargePackHeight);
  popup->largePacks = group;
  const float w = (kWidth - kGap * float(packs.size() - 1)) / float(packs.size());
  for (size_t i = 0; i < packs.size(); ++i) {
    const float x = (w / 2 + float(i) * (w + kGap)) / kWidth;
    IAPProductButton* product = AddProductCard(group, *packs[i], {x, 0.5f}, {w, kLargePackHeight}, kPackFace);
    Object* card = product->Owner();
    product->titleText = Look::AddText(card, "Title", "", 50, {0.5f, 0.12f}, {w - 30, 70}, Look::kInk);
    // The icon depends on the position in the row, not on the product; a fourth pack would repeat
    // the third icon.
    Look::AddEmoji(card, "Icon", i == 0 ? "\xF0\x9F\x92\xA1" : i == 1 ? "\xF0\x9F\x8E\x81" : "\xF0\x9F\x92\x8E",
                   {0.5f, 0.35f}, 110);  // light bulb, gift, gem
    product->descriptionText = Look::AddText(card, "Description", "", 32, {0.5f, 0.6f}, {w - 40, 110}, Look::kInk, false);
    product->priceText = PricePill(card, {0.5f, 0.86f}, {w - 50, 96});
  }
}

// The section is exactly as high as its rows and the gaps between them: five packs need 5 * 118 +
// 4 * 12 = 638. Row centres are turned into fractions of that height, so the third of five sits at
// 319 / 638 = 0.5.
void BuildCoinPacks(StorePopup* popup, Object* sections, const std::vector<const IAPItemData*>& packs) {
  if (packs.empty()) return;
  const float height = float(packs.size()) * kCoinRow + float(packs.size() - 1) * kCoinRowGap;
  Object* list = AddSection(sections, "CoinPacks", height);
  popup->coinPacks = list;
  for (size_t i = 0; i < packs.size(); ++i) {
    const float y = (kCoinRow / 2 + float(i) * (kCoinRow + kCoinRowGap)) / height;
    IAPProductButton* product = AddProductCard(list, *packs[i], {0.5f, y}, {kWidth, kCoinRow}, kPackFace);
    Object* card = product->Owner();
    Look::AddEmoji(card, "Coin", kCoin, {0.08f, 0.5f}, 90);
    product->titleText = Look::AddText(card, "Title", "", 46, {0.38f, 0.32f}, {460, 64}, Look::kInk);
    product->titleText->hAlign = engine::HAlign::Left;
    product->descriptionText = Look::AddText(card, "Description", "", 34, {0.38f, 0.7f}, {460, 50}, Look::kSoftInk, false);
    product->descriptionText->hAlign = engine::HAlign::Left;
    product->priceText = PricePill(card, {0.83f, 0.5f}, {260, 90});
  }
}

}  // namespace

StorePopup* StorePopup::Build(Object* parent, const PurchaseAssetSettings& settings) {
  Object* root = parent->CreateChild(kPopupId);
  root->Transform().Stretch();
  root->SetActive(false);
  root->AddComponent<engine::Image>()->SetColor(Look::kDim);
  auto* popup = root->AddComponent<StorePopup>();
  Object* card = Look::AddRounded(root, "Card", {0.5f, 0.5f}, kCard, Color::White(), 64)->Owner();
  card->GetComponent<engine::Image>()->raycastTarget = true;
  popup->animContainer = card;

  engine::Text* title = Look::AddText(card, "Title", "", 80, {0.5f, 0.05f}, {600, 120}, Look::kInk);
  title->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.UI.Shop";
  engine::Text* closeLabel = nullptr;
  engine::Button* close = UiKit::AddPillButton(card, "CloseButton", {0.91f, 0.05f}, {110, 110}, &closeLabel,
                                               {236, 233, 246, 255}, {196, 192, 214, 255});
  closeLabel->SetText("\xC3\x97");  // ×
  closeLabel->SetColor(Look::kInk);
  popup->closeButton = close;

  Object* sections = card->CreateChild("Sections");
  // Keeps the top 170 units free for the title and the close button.
  sections->Transform().Stretch(0, kSectionsTop, 0, 0);
  popup->sections = sections;
  // These pointers lead into settings.listPack and are used only during this call; the popup does
  // not keep them.
  std::vector<const IAPItemData*> large, coins;
  const IAPItemData* offer = nullptr;
  for (const IAPItemData& item : settings.listPack) {
    // The order of the tests matters: bonus-word packs drop out first, then the no-ads product is
    // recognised by its id, whatever its grant. A product without a grant entry falls through to
    // the coin rows.
    const IAPGrantData* grant = settings.GrantOf(item.productID);
    if (grant && grant->grant == "GiveCoinsIAPBonusWord") continue;  // sold by the bonus-word jar only
    if (item.productID == PurchaseAssetSettings::kRemoveAdsProductId)
      offer = &item;
    else if (grant && IsLargePack(grant->grant))
      large.push_back(&item);
    else
      coins.push_back(&item);
  }
  if (offer) {
    const IAPGrantData* grant = settings.GrantOf(offer->productID);
    // The offer is built even without a grant entry and then shows "+0" coins.
    BuildOffer(popup, sections, *offer, grant ? grant->coins : 0);
  }
  BuildLargePacks(popup, sections, large);
  BuildCoinPacks(popup, sections, coins);

  engine::Text* note = Look::AddText(card, "Unavailable", "", 50, {0.5f, 0.45f}, {800, 200}, Look::kSoftInk, false);
  note->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.Store.Unavailable";
  // The note and the restore button exclude each other: an empty product list shows the note, any
  // product shows the button. This is decided once, at build time.
  note->Owner()->SetActive(settings.listPack.empty());
  popup->unavailableNote = note->Owner();

  engine::Text* restoreLabel = nullptr;
  engine::Button* restore = UiKit::AddPillButton(card, "RestorePurchasesButton", {0.5f, 0.955f}, {560, 100},
                                                 &restoreLabel, {236, 233, 246, 255}, {196, 192, 214, 255});
  restoreLabel->SetColor(Look::kInk);
  restoreLabel->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.UI.RestorePurchases";
  restore->Owner()->AddComponent<IAPRestorePurchasesButton>()->button = restore;
  restore->Owner()->SetActive(!settings.listPack.empty());
  return popup;
}

void StorePopup::Awake() {
  if (engine::Button* b = closeButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(true); });
}

// Sets up each showing afresh. The old connection is dropped before a new one is made, so one
// purchase is not handled twice, and isBuySuccess is reset so an earlier purchase does not
// suppress the video offer.
void StorePopup::OnShowing(const Vesk::ValueList&) {
  isBuySuccess = false;
  purchased_.Disconnect();
  if (IAPManager* manager = IAPManager::Instance())
    purchased_ = manager->OnProductPurchased.Connect(LifeWatch(), [this](std::string id) { OnProductPurchased(id); });
  GameAnalytics::LogEvent("popup_Shop");
  const bool adsRemoved = GameController::IsPurchaseRemoveAds();
  if (engine::Object* offer = noAdsOffer.Get()) offer->SetActive(!adsRemoved);
  // Skipped unless both sections exist. Arrange stacks by child index, so the section meant for
  // the top takes index 0 first and the other then takes 1, which leaves the coin rows below them.
  if (noAdsOffer && largePacks) {
    // Authored order: the offer, then the large packs; a new player sees the large packs first.
    const bool newPlayer = !adsRemoved && !GameController::IsPurchasedAnyCoin();
    (newPlayer ? largePacks : noAdsOffer)->SetSiblingIndex(0);
    (newPlayer ? noAdsOffer : largePacks)->SetSiblingIndex(1);
  }
  Arrange();
}

// Purchases that complete while the store is not showing are ignored here.
void StorePopup::OnProductPurchased(const std::string& productId) {
  if (!isShowing) return;
  if (productId == PurchaseAssetSettings::kRemoveAdsProductId)
    if (engine::Object* offer = noAdsOffer.Get()) offer->SetActive(false);
  // Must be set before Hide, because OnHiding reads it to decide whether to offer the video.
  isBuySuccess = true;
  Hide(false);
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(kPurchasedPopupId);
}

// The video offer needs both a showing without a purchase and an available reward video. The
// purchase signal is disconnected so that a hidden store no longer reacts to it.
void StorePopup::OnHiding() {
  if (!isBuySuccess && MyAdsManager::IsRewardVideoAvailable(false))
    if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(kAskVideoPopupId);
  purchased_.Disconnect();
  Popup::OnHiding();
}

// Stacks the active sections from the top, with kGap after each. With the offer (580) first and
// the large packs (400) second, they start at 0 and 602 and the coin rows at 1024. If the offer is
// hidden, the large packs move to 0 and the coin rows to 422.
void StorePopup::Arrange() {
  engine::Object* list = sections.Get();
  if (!list) return;
  float y = 0;
  for (size_t i = 0; i < list->ChildCount(); ++i) {
    engine::Object* child = list->Child(i);
    if (!child->ActiveSelf()) continue;
    child->Transform().SetAnchoredPosition({0, y});
    y += child->Transform().Size().y + kGap;
  }
}

// Stacking again every frame closes the gap when a section is hidden or changes height while the
// store is open.
void StorePopup::LateUpdate() {
  Arrange();
  // While a purchase runs the back key belongs to the purchase dialog, not to the store.
  IAPManager* manager = IAPManager::Instance();
  // Worked out anew each frame, so the back key closes the store again once the purchase has
  // ended. Without a manager it stays allowed.
  canAndroidBackClosePopup = !(manager && manager->IsPurchasing());
}

// The base class handles its part first. A reference left out below would still lead to the source
// popup, so showing or arranging the copy would move the wrong objects.
void StorePopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  noAdsOffer.Remap(map);
  largePacks.Remap(map);
  coinPacks.Remap(map);
  sections.Remap(map);
  unavailableNote.Remap(map);
  closeButton.Remap(map);
}

}  // namespace Quillo
