/*
 * Creates the store's purchase objects in the scene and hands its popups to the popup manager, so
 * that they can later be shown by id. PurchaserControl comes first because its asset supplies the
 * products for both the store and the promotion popup. The loading overlay is made before the
 * IAPManager that receives it. The thank-you card is built here from the shared dialog look, while
 * the sandbox purchase dialog gets a scene object of its own and is not registered as a popup.
 */
#include "game/services/store/StorePopupSetup.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/framework/PopupManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/MobileToolsManager.h"
#include "game/services/store/PurchaserControl.h"
#include "game/services/store/StorePopup.h"
#include "game/ui/popups/PromotionPopup.h"
#include "game/services/store/SandboxPurchaseDialog.h"
#include "game/text/LanguagesManager.h"

namespace Quillo {
namespace {

// "product_purchased": a thank-you card whose OK button closes it.
class ProductPurchasedPopup : public Vesk::Popup {
  ENGINE_COMPONENT(ProductPurchasedPopup)
 public:
  // Assigned by BuildPurchasedPopup after the component is added; Awake reads it, so it has to be
  // set before Awake runs.
  engine::UiRef<engine::Button> okButton;
  void Awake() override {
    // With no button assigned nothing is connected, and the card then has no OK click to close it.
    if (engine::Button* b = okButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(false); });
  }
  void OnCloned(const engine::CloneMap& map) override {
    Popup::OnCloned(map);
    // The base class remaps its own references first; this one is declared here, so it has to be
    // remapped here for the copy to use its own button.
    okButton.Remap(map);
  }
};

Vesk::Popup* BuildPurchasedPopup(engine::Object* parent) {
  namespace Look = Vesk::DialogLook;
  engine::Object* root = parent->CreateChild(StorePopup::kPurchasedPopupId);
  // Made inactive before the card and component are added, so the popup starts hidden and okButton
  // can be filled in below before Awake needs it.
  root->SetActive(false);
  Look::MakeBackdrop(root);
  engine::Object* card = Look::AddCard(root, {820, 600});
  auto* popup = root->AddComponent<ProductPurchasedPopup>();
  popup->animContainer = card;
  Look::AddTitle(card, LanguagesManager::Text("Key.Store.Thanks.Title"));
  Look::AddBody(card, LanguagesManager::Text("Key.Store.Thanks.Content"));
  popup->okButton = Look::AddButton(card, "ButtonOK", LanguagesManager::Text("Key.UI.Ok"), {0, -50});
  return popup;
}

}  // namespace

void BuildStore(engine::Scene& scene, engine::Object* popupParent, Vesk::PopupManager& popups) {
  auto* purchaser = scene.CreateObject("Purchaser")->AddComponent<PurchaserControl>();

  engine::Object* overlay = popupParent->CreateChild("PurchaseLoading");
  overlay->Transform().Stretch();
  overlay->AddComponent<engine::Image>()->SetColor({0, 0, 0, 90});
  // Starts hidden; the purchase manager gets the reference below as its loading overlay.
  overlay->SetActive(false);
  engine::Object* tools = scene.CreateObject("MobileToolsManager");
  auto* manager = tools->CreateChild(IAPManager::kObjectName)->AddComponent<IAPManager>();
  manager->loadingOverlay = overlay;
  tools->AddComponent<MobileToolsManager>();

  // The ids used here are the ones callers pass to Show, as OpenStore does with kPopupId.
  popups.Register(StorePopup::kPopupId, StorePopup::Build(popupParent, purchaser->asset));
  popups.Register(StorePopup::kPurchasedPopupId, BuildPurchasedPopup(popupParent));
  popups.Register(PromotionPopup::kPopupId, PromotionPopup::Build(popupParent, purchaser->asset));

  engine::Object* layer = scene.CreateObject("PurchaseService");
  layer->Transform().Stretch();
  SandboxPurchaseDialog::Build(layer);
}

void OpenStore() {
  // Without a popup manager the request is dropped silently.
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(StorePopup::kPopupId);
}

}  // namespace Quillo
