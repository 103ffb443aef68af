/*
 * Reads the store's products and grants from JSON and answers lookups on them. Parse takes the
 * products first, because a grant is accepted only for a product that was itself accepted.
 * Structural errors reject the whole text, while a single bad entry is logged and skipped. The
 * shipped asset goes through the same parser.
 */
#include "game/services/store/PurchaseAssetSettings.h"

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Json.h"

namespace Quillo {
namespace {

// Names must match exactly, including case; on false, type keeps its former value.
bool ReadType(const engine::Json& value, ProductType& type) {
  if (!value.is_string()) return false;
  const std::string name = value.get<std::string>();
  if (name == "Consumable") type = ProductType::Consumable;
  else if (name == "NonConsumable") type = ProductType::NonConsumable;
  else if (name == "Subscription") type = ProductType::Subscription;
  else return false;
  return true;
}

// The prefix alone isn't enough: at least one character has to follow it.
bool ValidId(const std::string& id) {
  const std::string prefix = PurchaseAssetSettings::kProductIdPrefix;
  return id.size() > prefix.size() && id.compare(0, prefix.size(), prefix) == 0;
}

// A missing key and a value that isn't a string both give an empty string, so callers check only
// for emptiness.
std::string Text(const engine::Json& item, const char* key) {
  auto it = item.find(key);
  return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

const PurchaseAssetSettings& PurchaseAssetSettings::Shipped() {
  // The static is initialized on the first call, so the asset is read and any error logged just
  // once.
  static const PurchaseAssetSettings settings = [] {
    PurchaseAssetSettings s;
    std::optional<std::string> text = engine::Assets::ReadText(kAssetPath);
    std::string error;
    if (!text) {
      engine::Log::Error(std::string("[PurchaseAssetSettings] ") + kAssetPath + " is missing; the store sells nothing");
    } else if (!Parse(*text, s, &error)) {
      engine::Log::Error(std::string("[PurchaseAssetSettings] ") + kAssetPath + " is damaged (" + error +
                         "); the store sells nothing");
    }
    return s;
  }();
  return settings;
}

bool PurchaseAssetSettings::Parse(std::string_view text, PurchaseAssetSettings& out, std::string* error) {
  out = {};
  // Clears out again, so products read before a structural error don't survive it.
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    out = {};
    return false;
  };
  std::string parseError;
  std::optional<engine::Json> doc = engine::ParseJson(text, &parseError);
  if (!doc) return fail(parseError);
  if (!doc->is_object() || !(*doc)["listPack"].is_array()) return fail("no \"listPack\" list");
  std::set<std::string> ids;
  for (const engine::Json& item : (*doc)["listPack"]) {
    IAPItemData pack;
    if (!item.is_object()) return fail("a product is not an object");
    pack.productID = Text(item, "productID");
    pack.namePack = Text(item, "namePack");
    pack.description = Text(item, "description");
    auto price = item.find("price");
    auto type = item.find("productType");
    const bool priced = price != item.end() && price->is_number() && price->get<double>() >= 0;
    // The identifier is inserted last, after the other checks have passed. A malformed product
    // therefore doesn't reserve its identifier, and a valid one later in the list can still use
    // it. Of two valid products with the same identifier, the first stays.
    if (!ValidId(pack.productID) || !priced || type == item.end() || !ReadType(*type, pack.productType) ||
        !ids.insert(pack.productID).second) {
      engine::Log::Error("[PurchaseAssetSettings] Skipping malformed or repeated product " + item.dump());
      continue;
    }
    pack.price = price->get<float>();
    out.listPack.push_back(std::move(pack));
  }
  if (doc->contains("listGrant")) {
    if (!(*doc)["listGrant"].is_array()) return fail("\"listGrant\" is not a list");
    for (const engine::Json& item : (*doc)["listGrant"]) {
      IAPGrantData grant;
      if (!item.is_object()) return fail("a grant is not an object");
      grant.productID = Text(item, "productID");
      grant.grant = Text(item, "grant");
      auto coins = item.find("coins");
      // A missing or fractional amount leaves coins at 0, which is accepted, so grants that need
      // no amount can omit it.
      if (coins != item.end() && coins->is_number_integer()) grant.coins = coins->get<int>();
      if (!ids.count(grant.productID) || grant.grant.empty() || grant.coins < 0) {
        engine::Log::Error("[PurchaseAssetSettings] Skipping a grant without a product " + item.dump());
        continue;
      }
      out.listGrant.push_back(std::move(grant));
    }
  }
  return true;
}

const IAPItemData* PurchaseAssetSettings::Find(const std::string& productId) const {
  for (const IAPItemData& pack : listPack)
    if (pack.productID == productId) return &pack;
  return nullptr;
}

const IAPGrantData* PurchaseAssetSettings::GrantOf(const std::string& productId) const {
  // Gives the first match only, although the list may hold several grants for one product.
  for (const IAPGrantData& grant : listGrant)
    if (grant.productID == productId) return &grant;
  return nullptr;
}

std::string PurchaseAssetSettings::FormatEuro(double price) {
  // Rounding to whole cents first keeps float noise out of the digits; negative prices become 0.
  const long long cents = std::llround(std::max(0.0, price) * 100.0);
  std::string whole = std::to_string(cents / 100);
  // Dots go in from the right, so the positions still to come don't shift. For 1299.0 there are
  // 129900 cents and whole is "1299"; i starts at 1, giving "1.299", and the rest of 0 is padded
  // to "00".
  for (int i = int(whole.size()) - 3; i > 0; i -= 3) whole.insert(size_t(i), ".");
  const int rest = int(cents % 100);
  return whole + "," + (rest < 10 ? "0" : "") + std::to_string(rest) + " \xE2\x82\xAC";  // €
}

}  // namespace Quillo
