#pragma once
// The look of a product card shared by the store and the promotion: the card is the product's
// buy button, with a green price pill.
#include "engine/core/Math.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace Quillo {

struct IAPItemData;
class IAPProductButton;

namespace StoreCardLook {

/// A rounded card named after the product under `parent`, which buys it when tapped.
IAPProductButton* AddProductCard(engine::Object* parent, const IAPItemData& item, engine::Vec2 anchor,
                                 engine::Vec2 size, engine::Color face);
/// The green price pill of a card; returns its label.
engine::Text* PricePill(engine::Object* card, engine::Vec2 anchor, engine::Vec2 size);

}  // namespace StoreCardLook
}  // namespace Quillo
