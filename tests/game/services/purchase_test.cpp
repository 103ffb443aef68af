// The store's pieces without a scene: prices, product titles, the promotion layout, the product
// settings and the sandbox service's records.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Object.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Paths.h"
#include "game/services/store/IAPProductButton.h"
#include "game/services/store/PurchaseAssetSettings.h"
#include "game/services/store/StorePopup.h"
#include "game/services/store/UIStoreButton.h"
#include "game/services/store/SandboxStore.h"

namespace fs = std::filesystem;

namespace Quillo {
namespace {

// Covers the store from single functions up to a working service. Prices, titles and layouts are
// plain input and output; settings are parsed from JSON text, after which the tests follow product
// ids from packs to their grants. The sandbox tests share one SandboxStore instance, so a fixture
// gives each a fresh data folder and takes its listener away again afterwards. In those tests
// Initialize comes first, because it loads the journal and hands unfinished purchases to the
// listener.
TEST(PurchaseTexts, EuroPricesAndStoreTitles) {
  // The prices pin the rules one by one: a comma and two decimals, a dot between thousands,
  // rounding to the cent (0.999 gives 1,00) and a floor at zero, so -3 reads 0,00.
  const std::pair<double, const char*> prices[] = {
      {1.99, "1,99 €"}, {0.5, "0,50 €"}, {10, "10,00 €"}, {1299, "1.299,00 €"}, {0.999, "1,00 €"}, {-3, "0,00 €"}};
  for (auto [price, text] : prices) EXPECT_EQ(PurchaseAssetSettings::FormatEuro(price), text) << price;

  // The cut is made at the last opening bracket, so "Paket (groß) (Lettrova)" keeps "(groß)". A
  // title without a closed pair, or one that would end up empty, comes back unchanged.
  const std::pair<const char*, const char*> titles[] = {{"Sparpaket (Lettrova)", "Sparpaket"},
                                                        {"Paket (groß) (Lettrova)", "Paket (groß)"},
                                                        {"(Lettrova)", "(Lettrova)"},  // "(" is the first character
                                                        {"Münzen ) (", "Münzen ) ("},  // last "(" after last ")"
                                                        {"Truhe", "Truhe"}};
  for (auto [title, clean] : titles) EXPECT_EQ(IAPProductButton::CleanTitle(title), clean) << title;
}

TEST(PurchaseTexts, PromotionLayoutFollowsAdsAndCoinPurchases) {
  struct Case {
    bool removeAdsProduct, adsRemoved, anyCoin;
    float height, y;
    bool timer;
  };
  // anyCoin works in opposite directions. With removeAdsProduct set it gives the tall 580 layout
  // with the timer; without it, and with ads not removed, it gives 500 and no timer. The
  // remove-ads product collapses to height 0 once adsRemoved is true.
  const Case cases[] = {{true, true, false, 0, 0, false},     {true, false, true, 580, 26, true},
                        {true, false, false, 500, -45, false}, {false, true, false, 580, 26, true},
                        {false, false, true, 500, -45, false}, {false, false, false, 580, 26, true}};
  for (const Case& c : cases) {
    const UIStoreButton::Layout l = UIStoreButton::PromotionLayout(c.removeAdsProduct, c.adsRemoved, c.anyCoin);
    EXPECT_EQ(l.height, c.height);
    EXPECT_EQ(l.coinGroupY, c.y);
    EXPECT_EQ(l.showTimer, c.timer);
  }
  EXPECT_EQ(UIStoreButton::TimeLeftText(0), "24:00:00");
  // The argument is the seconds already gone: 82,800 + 3,540 + 59 = 86,399 of the day's 86,400,
  // which leaves one.
  EXPECT_EQ(UIStoreButton::TimeLeftText(23 * 3600 + 59 * 60 + 59), "00:00:01");
}

// Works on the real asset, so an edit to that data can fail here without a code change. Packs and
// grants are separate lists joined only by productID, and the last loop checks that join for every
// pack.
TEST(PurchaseSettings, ShippedAssetSellsEveryPackWithAGrant) {
  const std::optional<std::string> text = engine::Assets::ReadText(PurchaseAssetSettings::kAssetPath);
  ASSERT_TRUE(text);
  PurchaseAssetSettings s;
  std::string error;
  ASSERT_TRUE(PurchaseAssetSettings::Parse(*text, s, &error)) << error;
  const IAPItemData* noAds = s.Find(PurchaseAssetSettings::kRemoveAdsProductId);
  ASSERT_NE(noAds, nullptr);
  EXPECT_EQ(noAds->productType, ProductType::NonConsumable);
  EXPECT_EQ(s.GrantOf(noAds->productID)->grant, "GiveCoinsIAPNoAds");
  // Searches the whole grant list without tying a name to a product id, so only the presence of
  // these grants is fixed here.
  for (const char* grant : {"GiveCoinsIAP", "GiveCoinsIAPSparPaket", "GiveCoinsIAPSuperPaket", "GiveCoinsIAPExtraPaket"})
    EXPECT_TRUE(std::any_of(s.listGrant.begin(), s.listGrant.end(), [&](const IAPGrantData& g) { return g.grant == grant; }))
        << grant;
  for (const IAPItemData& p : s.listPack) {
    const IAPGrantData* g = s.GrantOf(p.productID);
    ASSERT_NE(g, nullptr) << p.productID;
    // The bonus-word jar pays for the words it holds, not a fixed amount.
    if (g->grant != "GiveCoinsIAPBonusWord") EXPECT_GT(g->coins, 0) << p.productID;
    EXPECT_GT(p.price, 0) << p.productID;
  }
}

// Parse treats two kinds of trouble differently. Broken JSON or a wrong type for the top level or
// a list returns false and leaves no packs; a bad entry inside a sound list is dropped and the
// call still succeeds.
TEST(PurchaseSettings, DamagedTextGivesNoProductsAndBadEntriesAreSkipped) {
  PurchaseAssetSettings s;
  // In order: text cut off in the middle, an array at the top level, an object in place of the
  // pack array, and a number in place of the grant array.
  for (const char* bad : {"{\"listPack\":[{", "[]", "{\"listPack\":{}}", "{\"listPack\":[],\"listGrant\":3}"}) {
    EXPECT_FALSE(PurchaseAssetSettings::Parse(bad, s)) << bad;
    EXPECT_TRUE(s.listPack.empty());
  }
  ASSERT_TRUE(PurchaseAssetSettings::Parse(
      R"({"listPack":[{"namePack":"A","price":1,"productID":"quarnix.lettrova.a","productType":"Consumable"},
                      {"namePack":"B","price":1,"productID":"other.b","productType":"Consumable"},
                      {"namePack":"C","price":"1","productID":"quarnix.lettrova.c","productType":"Consumable"},
                      {"namePack":"A2","price":2,"productID":"quarnix.lettrova.a","productType":"Consumable"}],
          "listGrant":[{"productID":"quarnix.lettrova.a","grant":"GiveCoinsIAP","coins":5},
                       {"productID":"quarnix.lettrova.b","grant":"GiveCoinsIAP","coins":5}]})",
      s));
  // Only the first entry survives: the id of B lies outside quarnix.lettrova, C has its price as a
  // string, and A2 repeats the id of A, where the earlier entry wins.
  ASSERT_EQ(s.listPack.size(), 1u);
  EXPECT_EQ(s.listPack[0].namePack, "A");
  // The grant for quarnix.lettrova.b is dropped as well, since no kept pack has that id.
  EXPECT_EQ(s.listGrant.size(), 1u);
}

TEST(PurchaseSettings, StoreWithoutProductsSaysSoInsteadOfShowingCards) {
  std::unique_ptr<engine::Object> parent = engine::Object::Create("Popups");
  StorePopup* empty = StorePopup::Build(parent.get(), PurchaseAssetSettings{});
  EXPECT_TRUE(empty->unavailableNote->ActiveSelf());
  EXPECT_TRUE(empty->Owner()->GetComponentsInChildren<IAPProductButton>(true).empty());

  PurchaseAssetSettings one;
  // listGrant is left out, which Parse accepts; only a listGrant of the wrong type makes it fail.
  ASSERT_TRUE(PurchaseAssetSettings::Parse(
      R"({"listPack":[{"namePack":"A","price":1,"productID":"quarnix.lettrova.a","productType":"Consumable"}]})", one));
  StorePopup* store = StorePopup::Build(parent.get(), one);
  EXPECT_FALSE(store->unavailableNote->ActiveSelf());
  EXPECT_EQ(store->Owner()->GetComponentsInChildren<IAPProductButton>(true).size(), 1u);
}

// Records what the service hands over; answers every delivery with `answer`.
struct RecordingListener : IStoreListener {
  // Grows over repeated Initialize calls, so the tests compare running totals, not the count of
  // one call.
  std::vector<PurchaseEvent> delivered;
  ProcessingResult answer = ProcessingResult::Complete;
  void OnInitialized() override {}
  void OnInitializeFailed(const std::string&) override {}
  ProcessingResult ProcessPurchase(const PurchaseEvent& p) override {
    delivered.push_back(p);
    return answer;
  }
  void OnPurchaseFailed(const std::string&, PurchaseFailureReason) override {}
};

class SandboxStoreRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs at the same time apart.
    dir = fs::temp_directory_path() / ("lettrova-sandbox-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The store looks for its journal under this path, so it has to be set before a test calls
    // Initialize.
    engine::Paths::SetDataDir(dir.string());
    products = {{"Kiste", 1.99f, "quarnix.lettrova.kiste", ProductType::Consumable, ""},
                {"Werbefrei", 3.99f, "quarnix.lettrova.iap4noads", ProductType::NonConsumable, ""}};
  }
  void TearDown() override {
    // The store keeps the listener pointer after Initialize, and the fixture that owns the
    // listener is destroyed right after TearDown, so the singleton must let go of it here.
    SandboxStore::Instance().Shutdown(&listener);
    engine::Paths::SetDataDir("");
    fs::remove_all(dir);
  }
  // Leaves a journal as an earlier run would, with one unfinished purchase under the transaction
  // id t1. Opening the file truncates it, so a second call replaces the first record. The
  // temporary stream closes at the end of the statement, before Initialize can read the file.
  void WriteJournal(const std::string& productId) {
    std::ofstream(dir / SandboxStore::kJournalFile)
        << R"({"pending":[{"transactionId":"t1","productId":")" << productId << R"("}]})";
  }

  fs::path dir;
  std::vector<IAPItemData> products;
  RecordingListener listener;
};

TEST_F(SandboxStoreRecords, JournalIsDeliveredUntilCompleteAndRefundedWhenTheProductIsGone) {
  SandboxStore& store = SandboxStore::Instance();
  WriteJournal("quarnix.lettrova.iap4noads");
  // Set before Initialize, because the delivery happens inside that call.
  listener.answer = ProcessingResult::Pending;
  store.Initialize(products, &listener);
  ASSERT_EQ(listener.delivered.size(), 1u);
  EXPECT_TRUE(listener.delivered[0].fromEarlierRun);
  store.Initialize(products, &listener);  // not confirmed: handed over again
  EXPECT_EQ(listener.delivered.size(), 2u);
  store.ConfirmPendingPurchase("t1");
  EXPECT_TRUE(store.JournalProducts().empty());
  EXPECT_TRUE(store.WithId("quarnix.lettrova.iap4noads")->hasReceipt);  // the receipt is kept
  // With the journal empty nothing is handed over, so the total stays at 2.
  store.Initialize(products, &listener);
  EXPECT_EQ(listener.delivered.size(), 2u);
  EXPECT_TRUE(store.WithId("quarnix.lettrova.iap4noads")->hasReceipt);

  // A restore re-sends the owned product as restored, without a new payment.
  store.RestoreTransactions({});
  ASSERT_EQ(listener.delivered.size(), 3u);
  EXPECT_TRUE(listener.delivered[2].restored);

  // This id is not in products, so its record is removed without a delivery and the total stays at
  // 3.
  WriteJournal("quarnix.lettrova.discontinued");
  store.Initialize(products, &listener);
  EXPECT_EQ(listener.delivered.size(), 3u);
  EXPECT_TRUE(store.JournalProducts().empty());
}

// The journal breaks off inside a key. Initialize must neither deliver from it nor lose it, so the
// file turns up under its old name with .damaged-1 added.
TEST_F(SandboxStoreRecords, DamagedJournalIsKeptAside) {
  std::ofstream(dir / SandboxStore::kJournalFile) << "{\"pending\":[{\"transac";
  SandboxStore::Instance().Initialize(products, &listener);
  EXPECT_TRUE(listener.delivered.empty());
  EXPECT_TRUE(fs::exists(dir / (std::string(SandboxStore::kJournalFile) + ".damaged-1")));
}

// No frame runs between the calls and the check, so both refusals must arrive inside
// InitiatePurchase.
TEST_F(SandboxStoreRecords, PurchasesWithoutADialogAreRefusedAtOnce) {
  struct Failures : RecordingListener {
    std::vector<PurchaseFailureReason> reasons;
    void OnPurchaseFailed(const std::string&, PurchaseFailureReason r) override { reasons.push_back(r); }
  } failures;
  SandboxStore& store = SandboxStore::Instance();
  store.Initialize(products, &failures);
  store.InitiatePurchase("quarnix.lettrova.unknown");
  store.InitiatePurchase("quarnix.lettrova.kiste");  // no scene, no dialog
  EXPECT_EQ(failures.reasons, (std::vector<PurchaseFailureReason>{PurchaseFailureReason::ProductUnavailable,
                                                                  PurchaseFailureReason::PurchasingUnavailable}));
  EXPECT_TRUE(store.ActivePurchase().empty());
  // failures is a local that dies before TearDown, and TearDown passes the fixture's own listener,
  // so this one has to be released here.
  store.Shutdown(&failures);
}

}  // namespace
}  // namespace Quillo
