/*
 * Offers one of two products, chosen at each opening from what the player has already bought, with
 * a countdown to local midnight. Build makes a card for each product found in the settings.
 * OnShowing switches the cards and listens for a purchase, LateUpdate refreshes the countdown, and
 * OnHiding stops listening. A purchase made while the popup is showing closes it and brings up the
 * purchased popup.
 */
#include "game/ui/popups/PromotionPopup.h"

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/IAPProductButton.h"
#include "game/services/store/PurchaseAssetSettings.h"
#include "game/services/store/StoreCardLook.h"
#include "game/services/store/StorePopup.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizedLabel.h"
#include "game/util/MyUtils.h"
#include "game/ui/UiKit.h"

namespace Quillo {
namespace {

using engine::Color;
using engine::Object;

constexpr engine::Vec2 kCard{940, 1180};
constexpr Color kOfferFace{92, 64, 176, 255};
constexpr Color kTimerInk{255, 214, 80, 255};

// One offer: a purple card that buys the product, with its picture, title, what it gives, the
// price and the time left. Returns the timer label.
engine::Text* BuildOffer(Object* card, const char* name, const IAPItemData& item, const char* emoji,
                         Object** group) {
  using namespace UiKit;
  *group = card->CreateChild(name);
  (*group)->Transform().Stretch(40, 170, 40, 60);
  // The product card is created with no size of its own; the anchors and zero size delta set below
  // make it fill the group, whose margins leave room for the title.
  IAPProductButton* product = StoreCardLook::AddProductCard(*group, item, {0.5f, 0.5f}, {0, 0}, kOfferFace);
  Object* face = product->Owner();
  face->Transform().SetAnchors({0, 0}, {1, 1});
  face->Transform().SetSizeDelta({0, 0});
  AddEmoji(face, "Icon", emoji, {0.5f, 0.2f}, {220, 220});
  // The texts start empty and are handed to the product button through its fields; only the timer
  // label is kept by the popup itself.
  product->titleText = AddText(face, "Title", "", 80, {0.5f, 0.43f}, {780, 110}, Color::White());
  product->descriptionText =
      AddText(face, "Description", "", 44, {0.5f, 0.55f}, {760, 130}, {230, 224, 255, 255}, engine::FontStyle::Regular);
  product->priceText = StoreCardLook::PricePill(face, {0.5f, 0.73f}, {460, 130});
  return AddText(face, "Timer", "", 44, {0.5f, 0.9f}, {760, 70}, kTimerInk);
}

void ShowPurchased() {
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(StorePopup::kPurchasedPopupId);
}

}  // namespace

PromotionPopup* PromotionPopup::Build(Object* parent, const PurchaseAssetSettings& settings) {
  Object* root = parent->CreateChild(kPopupId);
  root->SetActive(false);
  Vesk::DialogLook::MakeBackdrop(root);
  Object* card = Vesk::DialogLook::AddCard(root, kCard);
  auto* popup = root->AddComponent<PromotionPopup>();
  popup->animContainer = card;
  Vesk::DialogLook::AddTitle(card, "")->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.Promotion.Title";

  engine::Text* closeLabel = nullptr;
  // Named as every dialog's closing button is, so autoplay and QA scripts take it like the others.
  engine::Button* close = UiKit::AddPillButton(card, "ButtonOK", {0.91f, 0.06f}, {110, 110}, &closeLabel,
                                               {236, 233, 246, 255}, {196, 192, 214, 255});
  closeLabel->SetText("\xC3\x97");  // ×
  closeLabel->SetColor(UiKit::kInk);
  popup->closeButton = close;

  Object* group = nullptr;
  // A product absent from the settings gets no card, and its references stay empty. OnShowing and
  // LateUpdate therefore test each one before use.
  if (const IAPItemData* noAds = settings.Find(PurchaseAssetSettings::kRemoveAdsProductId)) {
    popup->timerNoAds = BuildOffer(card, "NoAdsOffer", *noAds, "\xF0\x9F\x9A\xAB", &group);  // no entry sign
    popup->noAdsOffer = group;
  }
  if (const IAPItemData* bundle = settings.Find(kBundleProductId)) {
    popup->timerBundle = BuildOffer(card, "BundleOffer", *bundle, "\xF0\x9F\x8E\x81", &group);  // gift
    popup->bundleOffer = group;
  }
  return popup;
}

void PromotionPopup::Awake() {
  if (engine::Button* b = closeButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(true); });
}

void PromotionPopup::OnShowing(const Vesk::ValueList&) {
  const bool adsRemoved = GameController::IsPurchaseRemoveAds();
  // The ad-free card needs both conditions: ads not yet removed and some coins bought before. A
  // player with neither purchase gets the bundle, as does one who has already removed ads.
  const bool showNoAds = !adsRemoved && GameController::IsPurchasedAnyCoin();
  if (Object* o = noAdsOffer.Get()) o->SetActive(showNoAds);
  // The two flags are opposites, so the cards, which fill the same area, are never both switched
  // on here.
  if (Object* o = bundleOffer.Get()) o->SetActive(!showNoAds);
  // A purchase made here closes the promotion; the grant itself runs through the store's dispatcher.
  purchased_.Disconnect();
  // The connection lasts for one opening: it is dropped above before a new one is made, and again
  // in OnHiding, so reopening doesn't stack handlers. The product id is ignored, so a purchase of
  // another product closes the popup too.
  if (IAPManager* manager = IAPManager::Instance())
    purchased_ = manager->OnProductPurchased.Connect(LifeWatch(), [this](const std::string&) {
      if (!isShowing) return;
      Hide(false);
      ShowPurchased();
    });
  // Fills the countdown at once, so the labels don't open empty or with the time of an earlier
  // opening.
  LateUpdate();
}

void PromotionPopup::OnHiding() {
  purchased_.Disconnect();
  Popup::OnHiding();
}

void PromotionPopup::LateUpdate() {
  const engine::DateTime now = engine::Clock::Current().LocalNow();
  // Seconds left in a 24-hour day: at 22:30:15 the day has used 81015 seconds, leaving 86400 -
  // 81015 = 5385. The value runs from 86400 at midnight down to 1 at 23:59:59, so it never reaches
  // zero.
  const int left = 24 * 3600 - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
  const std::string text = LanguagesManager::Text("Key.Promotion.Ends", {MyUtils::ConvertSecoundToTimeSpecial(left)});
  // The hidden card's label is updated too, which saves asking which offer is active.
  for (engine::Text* label : {timerNoAds.Get(), timerBundle.Get()})
    if (label) label->SetText(text);
}

void PromotionPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  noAdsOffer.Remap(map);
  bundleOffer.Remap(map);
  timerNoAds.Remap(map);
  timerBundle.Remap(map);
  closeButton.Remap(map);
}

}  // namespace Quillo
