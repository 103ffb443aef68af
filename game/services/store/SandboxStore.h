#pragma once
// The game's own purchase service for the desktop: it sells the registered products through a
// confirmation dialog of its own that is clearly marked as a test purchase (no money moves), and
// reports back through the same listener callbacks a phone's store would use.
//
// Records in the data folder, each replaced atomically:
//   "store_owned.json"   the receipts of owned non-consumables, read at every initialization;
//   "store_pending.json" the journal of paid purchases not yet delivered to the game. A purchase
//                        interrupted between the payment and the delivery is delivered again at
//                        the next initialization (or refunded when the product is gone), and
//                        leaves the journal only after the game reported it complete.
// A record that does not parse is logged and kept aside; nothing is overwritten with it.
#include <functional>
#include <string>
#include <vector>

#include "game/services/store/IAPItemData.h"

namespace Quillo {

class SandboxPurchaseDialog;

/// Why a purchase did not go through.
enum class PurchaseFailureReason : int {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  PaymentDeclined = 3,
  UserCancelled = 4,
  DuplicateTransaction = 5,
  Unknown = 6
};
/// The reason's name, as the log lines show it.
const char* ToString(PurchaseFailureReason reason);

/// What a listener answers for a delivered purchase: done, or it will confirm it later.
enum class ProcessingResult { Complete, Pending };

/// A product as the service knows it.
struct StoreProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  /// The store's title: the product name followed by the app name in parentheses.
  std::string title;
  std::string description;
  float price = 0;
  /// The price in the store's currency format ("1,99 €").
  std::string localizedPriceString;
  bool availableToPurchase = true;
  /// A non-consumable the player owns.
  bool hasReceipt = false;
};

/// A purchase handed to the game.
struct PurchaseEvent {
  std::string productId;
  std::string transactionId;
  /// Re-sent by a restore: the player owned it already, nothing is bought.
  bool restored = false;
  /// Paid in an earlier run and not delivered then.
  bool fromEarlierRun = false;
};

/// The callbacks of the service (the purchase wrapper implements them).
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  virtual ProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

/// The answers of the confirmation dialog.
enum class SandboxAnswer { Confirm, Cancel, Fail };

class SandboxStore {
 public:
  static constexpr const char* kOwnedFile = "store_owned.json";
  static constexpr const char* kJournalFile = "store_pending.json";
  /// The app name the store appends to product titles.
  static constexpr const char* kAppName = "Lettrova";

  /// The one service of the process.
  static SandboxStore& Instance();

  /// Registers `products`, reads the records of the current data folder, reports OnInitialized
  /// and then delivers (or refunds) the journal's purchases. Replaces an earlier listener.
  void Initialize(const std::vector<IAPItemData>& products, IStoreListener* listener);
  /// Forgets `listener` (when it is the current one): the service is uninitialized again and a
  /// purchase in its dialog is dropped (a paid one stays in the journal).
  void Shutdown(IStoreListener* listener);
  bool IsInitialized() const { return listener_ != nullptr; }

  const std::vector<StoreProduct>& Products() const { return products_; }
  /// The registered product, or null.
  const StoreProduct* WithId(const std::string& id) const;

  /// Opens the confirmation dialog for `id`; a refusal (unknown, owned, another purchase running,
  /// no dialog) is reported through OnPurchaseFailed at once.
  void InitiatePurchase(const std::string& id);
  /// Takes a purchase the listener answered Pending as complete.
  void ConfirmPendingPurchase(const std::string& transactionId);
  /// Re-sends every owned non-consumable as a restored purchase; `done(true)` after.
  void RestoreTransactions(const std::function<void(bool)>& done);

  /// The product whose purchase is in the dialog or being paid, or "".
  const std::string& ActivePurchase() const { return active_; }
  /// True while a paid purchase waits for its delivery in this run.
  bool IsProcessing() const { return !processingTransaction_.empty(); }
  /// The products of the journal (paid, not yet delivered).
  std::vector<std::string> JournalProducts() const;

  // --- the dialog's side ---
  /// The dialog the service opens; set by the dialog as it wakes, cleared as it goes.
  void SetDialog(SandboxPurchaseDialog* dialog);
  SandboxPurchaseDialog* Dialog() const { return dialog_; }
  /// The player's answer in the dialog. Confirm records the payment in the journal and returns
  /// true when the delivery should follow (the dialog calls Deliver after its processing time).
  bool Answer(SandboxAnswer answer);
  /// Hands the paid purchase to the listener.
  void Deliver();

 private:
  struct JournalEntry {
    std::string transactionId;
    std::string productId;
  };
  void LoadOwned();
  void LoadJournal();
  bool WriteOwned();
  bool WriteJournal();
  void Finish(const std::string& transactionId);
  void DeliverEntry(const JournalEntry& entry, bool fromEarlierRun);
  StoreProduct* Find(const std::string& id);
  std::string NewTransactionId();

  std::vector<StoreProduct> products_;
  std::vector<std::string> owned_;
  std::vector<JournalEntry> journal_;
  IStoreListener* listener_ = nullptr;
  SandboxPurchaseDialog* dialog_ = nullptr;
  std::string active_;
  std::string processingTransaction_;
  std::string folder_;
  int counter_ = 0;
};

}  // namespace Quillo
