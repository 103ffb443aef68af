/*
 * Runs one purchase at a time and keeps two lists, owned products and paid but undelivered
 * purchases, in step with their files. InitiatePurchase sets active_ and opens the dialog; a
 * confirmed Answer writes a journal entry and sets processingTransaction_; Deliver clears both and
 * hands the entry to the listener. The entry leaves the journal in Finish, reached by a Complete
 * result or by ConfirmPendingPurchase. Initialize must come first, since it sets the folder, the
 * products and the listener the other steps rely on. Listener callbacks run synchronously and may
 * call back into the service, which is why lists and ids are copied before them.
 */
#include "game/services/store/SandboxStore.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"
#include "game/framework/AtomicFile.h"
#include "game/services/store/PurchaseAssetSettings.h"
#include "game/services/store/SandboxPurchaseDialog.h"

namespace Quillo {
namespace {

void Info(const std::string& text) { engine::Log::Info("[SandboxStore] " + text); }
void Error(const std::string& text) { engine::Log::Error("[SandboxStore] " + text); }

std::string PathIn(const std::string& folder, const char* name) { return folder + "/" + name; }

// The record's JSON when the file exists and parses as an object with a list under `key`; a
// file that does not is kept aside (logged) and nullopt comes back. A missing file is an empty record.
std::optional<engine::Json> ReadRecord(const std::string& path, const char* key) {
  std::string text;
  if (!Vesk::AtomicFile::Read(path, text)) return engine::Json{{key, engine::Json::array()}};
  std::optional<engine::Json> doc = engine::ParseJson(text);
  if (doc && doc->is_object() && (*doc)[key].is_array()) return doc;
  const std::string aside = Vesk::AtomicFile::KeepAside(path);
  Error(path + " is damaged; kept aside as " + (aside.empty() ? std::string("(rename failed)") : aside) +
        " and read as empty");
  return std::nullopt;
}

// A failure is logged here, so callers only need the result when they have something to undo, as
// Answer does.
bool WriteRecord(const std::string& path, const engine::Json& doc) {
  std::string error;
  if (Vesk::AtomicFile::Write(path, engine::JsonText(doc), &error)) return true;
  Error("Could not write " + path + ": " + error);
  return false;
}

}  // namespace

// The switch has no default, so compilers that check enum switches can point out a reason added
// later. A value outside the enum also ends up as "Unknown".
const char* ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: break;
  }
  return "Unknown";
}

// The local static is constructed on the first call and lives until the process ends, so its state
// outlasts scenes, dialogs and listeners.
SandboxStore& SandboxStore::Instance() {
  static SandboxStore store;
  return store;
}

// The products are built before LoadOwned, which marks receipts on them, and both records are
// loaded before the listener hears anything. The listener gets OnInitialized first and the
// journal's purchases after it.
void SandboxStore::Initialize(const std::vector<IAPItemData>& products, IStoreListener* listener) {
  products_.clear();
  for (const IAPItemData& item : products) {
    StoreProduct p;
    p.id = item.productID;
    p.type = item.productType;
    p.title = item.namePack + " (" + kAppName + ")";
    p.description = item.description;
    p.price = item.price;
    p.localizedPriceString = PurchaseAssetSettings::FormatEuro(item.price);
    products_.push_back(std::move(p));
  }
  folder_ = engine::Paths::DataDir();
  // Forgets a purchase left over from an earlier initialization. A Deliver still scheduled by the
  // dialog then finds no transaction and returns.
  active_.clear();
  processingTransaction_.clear();
  LoadOwned();
  LoadJournal();
  listener_ = listener;
  Info("Initialized with " + std::to_string(products_.size()) + " products, " + std::to_string(owned_.size()) +
       " owned, " + std::to_string(journal_.size()) + " undelivered");
  if (!listener_) return;
  listener_->OnInitialized();
  // Purchases paid in an earlier run reach the game now, once.
  const std::vector<JournalEntry> pending = journal_;
  // Walks the copy, because completing a purchase erases its entry from journal_. The listener is
  // tested each time since a callback may shut the service down. An entry answered Pending stays
  // in the journal and comes again at the next initialization.
  for (const JournalEntry& entry : pending) {
    if (!listener_) break;
    if (Find(entry.productId)) {
      DeliverEntry(entry, true);
      continue;
    }
    Info("Refunded '" + entry.productId + "' (" + entry.transactionId + "): the product is no longer sold");
    journal_.erase(std::remove_if(journal_.begin(), journal_.end(),
                                  [&](const JournalEntry& e) { return e.transactionId == entry.transactionId; }),
                   journal_.end());
    WriteJournal();
  }
}

// A listener that has already been replaced is ignored, so an old wrapper destroyed late cannot
// switch off its successor.
void SandboxStore::Shutdown(IStoreListener* listener) {
  if (listener != listener_) return;
  listener_ = nullptr;
  active_.clear();
  processingTransaction_.clear();
}

// The pointer leads into products_ and is valid only until the next Initialize rebuilds the list.
// With duplicate ids the first product wins.
const StoreProduct* SandboxStore::WithId(const std::string& id) const {
  for (const StoreProduct& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

// The const_cast is allowed because this method is non-const, so the product it strips const from
// is not a const object.
StoreProduct* SandboxStore::Find(const std::string& id) {
  return const_cast<StoreProduct*>(static_cast<const SandboxStore*>(this)->WithId(id));
}

// The checks run in order, so an unknown id asked for during another purchase is reported as
// ExistingPurchasePending. Only non-consumables are given a receipt, so a consumable can be bought
// again. Without a listener nothing is reported.
void SandboxStore::InitiatePurchase(const std::string& id) {
  if (!listener_) return;
  auto refuse = [&](PurchaseFailureReason reason) { listener_->OnPurchaseFailed(id, reason); };
  const StoreProduct* product = WithId(id);
  if (!active_.empty()) return refuse(PurchaseFailureReason::ExistingPurchasePending);
  if (!product || !product->availableToPurchase) return refuse(PurchaseFailureReason::ProductUnavailable);
  if (product->hasReceipt) return refuse(PurchaseFailureReason::DuplicateTransaction);
  // Tested before active_ is set, so a refusal leaves no purchase behind that would block the next
  // one.
  if (!dialog_) {
    Error("No confirmation dialog in this scene; purchase of '" + id + "' refused");
    return refuse(PurchaseFailureReason::PurchasingUnavailable);
  }
  active_ = id;
  Info("Asking to confirm '" + id + "' for " + product->localizedPriceString);
  dialog_->Open(*product);
}

// True means the dialog must call Deliver later; false means it should just close. An answer with
// no open purchase, or a second one after the payment, changes nothing and calls nobody.
bool SandboxStore::Answer(SandboxAnswer answer) {
  if (active_.empty() || !processingTransaction_.empty()) return false;
  // Copied because active_ is cleared before the id is logged and reported.
  const std::string id = active_;
  if (answer != SandboxAnswer::Confirm) {
    active_.clear();
    Info(std::string(answer == SandboxAnswer::Cancel ? "Cancelled" : "Declined (test failure)") + " '" + id + "'");
    if (listener_)
      listener_->OnPurchaseFailed(id, answer == SandboxAnswer::Cancel ? PurchaseFailureReason::UserCancelled
                                                                      : PurchaseFailureReason::PaymentDeclined);
    return false;
  }
  JournalEntry entry{NewTransactionId(), id};
  journal_.push_back(entry);
  if (!WriteJournal()) {  // without a journal entry the payment could be lost: take none
    // The new entry is the last one, so pop_back brings the list in memory back to what it was
    // before the payment.
    journal_.pop_back();
    active_.clear();
    if (listener_) listener_->OnPurchaseFailed(id, PurchaseFailureReason::PurchasingUnavailable);
    return false;
  }
  // Set only once the journal is written; from here on further answers are turned down and the
  // back key no longer cancels.
  processingTransaction_ = entry.transactionId;
  Info("Paid '" + id + "' (" + entry.transactionId + "), test purchase");
  return true;
}

// Does nothing if the transaction was dropped during the processing time by Shutdown, Initialize
// or the dialog's removal; the journal entry then waits for the next initialization. The state is
// cleared before the listener runs, so it may start a new purchase from its callback.
void SandboxStore::Deliver() {
  if (processingTransaction_.empty()) return;
  const std::string txn = processingTransaction_;
  processingTransaction_.clear();
  active_.clear();
  for (const JournalEntry& entry : journal_)
    if (entry.transactionId == txn) {
      // Finish erases the entry from journal_, which would leave `entry` dangling during delivery.
      // The return right after is needed for the same reason, as the loop's iterators are no
      // longer valid.
      const JournalEntry copy = entry;
      DeliverEntry(copy, false);
      return;
    }
}

void SandboxStore::DeliverEntry(const JournalEntry& entry, bool fromEarlierRun) {
  if (!listener_) return;
  PurchaseEvent event{entry.productId, entry.transactionId, false, fromEarlierRun};
  if (listener_->ProcessPurchase(event) == ProcessingResult::Complete) Finish(entry.transactionId);
}

void SandboxStore::ConfirmPendingPurchase(const std::string& transactionId) { Finish(transactionId); }

// An id that is not in the journal is ignored, so confirming the same transaction twice has no
// further effect.
void SandboxStore::Finish(const std::string& transactionId) {
  auto it = std::find_if(journal_.begin(), journal_.end(),
                         [&](const JournalEntry& e) { return e.transactionId == transactionId; });
  if (it == journal_.end()) return;
  // A consumable, or a product that is no longer registered, gets no receipt and only leaves the
  // journal. The hasReceipt test keeps an id from entering owned_ twice.
  StoreProduct* product = Find(it->productId);
  // The receipt is written before the journal entry goes, so a crash in between cannot lose it.
  if (product && product->type == ProductType::NonConsumable && !product->hasReceipt) {
    product->hasReceipt = true;
    owned_.push_back(product->id);
    WriteOwned();
  }
  journal_.erase(it);
  WriteJournal();
}

// Reads the record again, so the file decides what is re-sent. Ids that are not registered now are
// skipped. The listener's result is ignored because a restored purchase has no journal entry to
// finish. `done` gets false when there is no listener at the end.
void SandboxStore::RestoreTransactions(const std::function<void(bool)>& done) {
  LoadOwned();
  Info("Restoring " + std::to_string(owned_.size()) + " owned products");
  const std::vector<std::string> owned = owned_;
  for (const std::string& id : owned)
    if (listener_ && WithId(id)) listener_->ProcessPurchase({id, "restore-" + id, true, false});
  if (done) done(listener_ != nullptr);
}

// Ids come in journal order, and a product paid for twice appears twice.
std::vector<std::string> SandboxStore::JournalProducts() const {
  std::vector<std::string> ids;
  for (const JournalEntry& e : journal_) ids.push_back(e.productId);
  return ids;
}

void SandboxStore::SetDialog(SandboxPurchaseDialog* dialog) {
  if (dialog) {
    dialog_ = dialog;
    return;
  }
  dialog_ = nullptr;
  active_.clear();  // the dialog went with its scene; a paid purchase stays in the journal
  processingTransaction_.clear();
}

// Receipts are cleared first, so a product missing from the record loses its mark. After a damaged
// record nothing counts as owned. Entries that are not strings and repeated ids are skipped.
void SandboxStore::LoadOwned() {
  owned_.clear();
  for (StoreProduct& p : products_) p.hasReceipt = false;
  std::optional<engine::Json> doc = ReadRecord(PathIn(folder_, kOwnedFile), "owned");
  if (!doc) return;
  for (const engine::Json& id : (*doc)["owned"]) {
    if (!id.is_string()) continue;
    const std::string text = id.get<std::string>();
    if (std::find(owned_.begin(), owned_.end(), text) != owned_.end()) continue;
    owned_.push_back(text);  // kept even when not sold now, so a later product list still sees it
    if (StoreProduct* p = Find(text); p && p->type == ProductType::NonConsumable) p->hasReceipt = true;
  }
}

// Replaces the list in memory and keeps the file's order, which is also the order Initialize
// delivers in. A damaged record leaves it empty.
void SandboxStore::LoadJournal() {
  journal_.clear();
  std::optional<engine::Json> doc = ReadRecord(PathIn(folder_, kJournalFile), "pending");
  if (!doc) return;
  for (const engine::Json& e : (*doc)["pending"]) {
    if (!e.is_object() || !e["transactionId"].is_string() || !e["productId"].is_string()) continue;
    journal_.push_back({e["transactionId"].get<std::string>(), e["productId"].get<std::string>()});
  }
}

// Writes the whole list, including ids that are not sold now, so they survive later purchases.
bool SandboxStore::WriteOwned() {
  engine::Json doc{{"owned", engine::Json::array()}};
  for (const std::string& id : owned_) doc["owned"].push_back(id);
  return WriteRecord(PathIn(folder_, kOwnedFile), doc);
}

// Rewrites the whole journal from memory. Each entry is an object with the keys "transactionId"
// and "productId", which LoadJournal looks for.
bool SandboxStore::WriteJournal() {
  engine::Json doc{{"pending", engine::Json::array()}};
  for (const JournalEntry& e : journal_)
    doc["pending"].push_back({{"transactionId", e.transactionId}, {"productId", e.productId}});
  return WriteRecord(PathIn(folder_, kJournalFile), doc);
}

// Journal entries are found by this id, so it has to be unique. The counter separates ids made in
// the same tick, and the ticks separate runs, because the counter starts again at 1 in each
// process.
std::string SandboxStore::NewTransactionId() {
  return "sandbox-" + std::to_string(engine::Clock::Current().UtcNow().ticks) + "-" + std::to_string(++counter_);
}

}  // namespace Quillo
