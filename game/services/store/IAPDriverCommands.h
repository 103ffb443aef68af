#pragma once
// The store's driver commands:
//   {"cmd":"store"} → "initialized", "products": [{"id","name","price","owned"}] (owned: a
//     non-consumable the player has);
//   {"cmd":"buy","id":"...","answer":"confirm"|"cancel"|"fail","wait":true} → taps the product's
//     card when the store shows it (else starts the purchase as the card would), then the
//     confirmation dialog's button for the answer, through the pointer path; with "wait" (the
//     default) runs frames until the purchase is settled. Answers "result" ("purchased",
//     "cancelled", "failed", "pending"), "reason", "coins", "owned";
// and the "store" field of "state": "owned", "pending" (the product being bought or paid and not
// yet delivered, or null), "shown", "remove_ads".
#include <string>

namespace Quillo {

/// The "store" field of the state answer, as JSON object text ({"store":{...}}).
std::string StoreStateJson();

void RegisterIAPDriverCommands();

}  // namespace Quillo
