/*
 * Lets the test driver inspect the store and make sandbox purchases through the same taps a player
 * would use. The "store" command lists the products, while "buy" starts a purchase, answers its
 * dialog and steps the app itself until an event reports the result. A state contributor adds
 * ownership, pending purchase and visibility to the driver's state.
 */
#include "game/services/store/IAPDriverCommands.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTree.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/PuzzleDriverCommands.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/IAPProductButton.h"
#include "game/services/store/PurchaserControl.h"
#include "game/services/store/StorePopup.h"
#include "game/services/store/SandboxPurchaseDialog.h"
#include "game/services/store/SandboxStore.h"

namespace Quillo {
namespace {

using Json = engine::Driver::Json;
// Upper bound on the frames "buy" steps while waiting for a result, so a purchase that never
// reports can't hang the driver.
constexpr int kMaxFrames = 600;

bool StoreShown() {
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  Vesk::Popup* store = popups ? popups->GetPopupById(StorePopup::kPopupId) : nullptr;
  return store && store->isShowing;
}

Json OwnedIds() {
  Json owned = Json::array();
  for (const StoreProduct& p : SandboxStore::Instance().Products())
    if (p.hasReceipt) owned.push_back(p.id);
  return owned;
}

// A purchase in progress comes before the journal; of several journal entries only the first is
// reported, and null means neither exists.
Json PendingId() {
  const SandboxStore& store = SandboxStore::Instance();
  if (!store.ActivePurchase().empty()) return store.ActivePurchase();
  const std::vector<std::string> journal = store.JournalProducts();
  return journal.empty() ? Json(nullptr) : Json(journal.front());
}

// Press and release each get their own frame, so the UI handles them as two separate events.
void TapObject(engine::App& app, const engine::Object* object) {
  const engine::Vec2 p = engine::UiTree::CanvasCenter(object);
  app.Pointer(engine::InputType::PointerDown, p);
  app.Step(1);
  app.Pointer(engine::InputType::PointerUp, p);
  app.Step(1);
}

// The card of `id` when an open dialog (the store, the bonus-word jar) shows it clickable.
IAPProductButton* VisibleCard(const std::string& id) {
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  if (!popups) return nullptr;
  for (const engine::UiRef<Vesk::Popup>& ref : popups->activePopups) {
    Vesk::Popup* popup = ref.Get();
    if (!popup || !popup->isShowing) continue;
    for (IAPProductButton* card : popup->Owner()->GetComponentsInChildren<IAPProductButton>())
      if (card->productId == id && card->Owner()->ActiveInHierarchy() && card->button && card->button->interactable &&
          engine::CanvasGroup::AllowsInteraction(card->Owner()))
        return card;
  }
  return nullptr;
}

// Without a current purchaser the product list is empty, and a listed product that the sandbox
// doesn't know is reported as not owned.
Json StoreCommand(const Json&) {
  Json products = Json::array();
  const PurchaserControl* purchaser = PurchaserControl::Current();
  if (purchaser)
    for (const IAPItemData& item : purchaser->asset.listPack) {
      const StoreProduct* p = SandboxStore::Instance().WithId(item.productID);
      products.push_back({{"id", item.productID},
                          {"name", item.namePack},
                          {"price", purchaser->GetPrice(item.price, item.productID, true)},
                          {"owned", p && p->hasReceipt}});
    }
  return Json{{"initialized", PurchaserControl::IsInitialized()}, {"products", std::move(products)}};
}

// Bad arguments and a busy or missing store throw before any handler is connected. Otherwise the
// reply carries "purchased", "cancelled", "failed" or, when no event came in time, "pending".
Json BuyCommand(const Json& cmd) {
  engine::App* app = engine::App::Current();
  if (!app) throw engine::DriverError("buy needs a running app");
  const std::string id = cmd.value("id", std::string());
  const std::string answer = cmd.value("answer", std::string("confirm"));
  const bool wait = cmd.value("wait", true);
  if (answer != "confirm" && answer != "cancel" && answer != "fail")
    throw engine::DriverError("buy needs \"answer\": \"confirm\", \"cancel\" or \"fail\"");
  IAPManager* manager = IAPManager::Instance();
  SandboxStore& store = SandboxStore::Instance();
  if (!manager || !manager->IsInitialized()) throw engine::DriverError("the store is not running");
  if (!store.WithId(id)) throw engine::DriverError("no product with the id \"" + id + "\"");
  if (!store.ActivePurchase().empty()) throw engine::DriverError("another purchase is running");

  std::string result = "pending", reason;
  // Both handlers write to locals of this call by reference, so they must be disconnected before
  // it returns. They ignore events for other products.
  auto bought = manager->OnProductPurchased.Connect([&](std::string p) {
    if (p == id) result = "purchased";
  });
  auto failed = manager->OnPurchaseFailed.Connect([&](std::string p, std::string why) {
    if (p != id) return;
    // Only the reason "UserCancelled" counts as a cancellation; any other becomes "failed", with
    // the original text kept in `reason`.
    result = why == "UserCancelled" ? "cancelled" : "failed";
    reason = why;
  });
  // Noted before the tap, because the purchase it starts may change which cards are visible.
  const bool viaCard = VisibleCard(id) != nullptr;
  if (IAPProductButton* card = VisibleCard(id))
    TapObject(*app, card->Owner());
  else
    manager->BuyProduct(id);

  SandboxPurchaseDialog* dialog = store.Dialog();
  // Skipped when the purchase has already ended, for example by failing at once, so no answer is
  // tapped for it.
  if (dialog && dialog->IsOpen() && result == "pending") {
    engine::Button* button = answer == "confirm" ? dialog->buyButton.Get()
                             : answer == "cancel" ? dialog->cancelButton.Get()
                                                  : dialog->failButton.Get();
    TapObject(*app, button->Owner());
    // With "wait" false the loop is skipped, and the reply may say "pending" although the answer
    // was tapped.
    for (int i = 0; wait && i < kMaxFrames && result == "pending"; ++i) app->Step(1);
  }
  // One more frame while the handlers are still connected, so an event raised in it still reaches
  // the reply.
  app->Step(1);
  bought.Disconnect();
  failed.Disconnect();
  GameController* gc = GameController::Instance();
  // Looked up again after the purchase, so "owned" reflects the receipt as it stands now.
  const StoreProduct* product = store.WithId(id);
  return Json{{"result", result},
              {"reason", reason},
              {"via", viaCard ? "card" : "manager"},
              {"coins", gc ? gc->Coins() : 0},
              {"owned", product && product->hasReceipt}};
}

}  // namespace

std::string StoreStateJson() {
  Json store{{"owned", OwnedIds()},
             {"pending", PendingId()},
             {"shown", StoreShown()},
             {"remove_ads", GameController::IsPurchaseRemoveAds()}};
  return Json{{"store", std::move(store)}}.dump();
}

// "store" is used twice: as a state contributor and as a command, which are registered separately.
void RegisterIAPDriverCommands() {
  AddStateContributor("store", StoreStateJson);
  engine::Driver::Register("store", StoreCommand);
  engine::Driver::Register("buy", BuyCommand);
}

}  // namespace Quillo
