/*
 * Creates the shared pieces of a product card, leaving texts and icons to the caller. Image,
 * Button and IAPProductButton share one object, so the whole face is the button.
 */
#include "game/services/store/StoreCardLook.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/store/IAPItemData.h"
#include "game/services/store/IAPProductButton.h"
#include "game/ui/endlevel/EndLevelPopups.h"

namespace Quillo::StoreCardLook {

using engine::Color;
using engine::Object;
using engine::Vec2;
namespace Look = EndLevelLook;

// The product's text references are not set here; the caller assigns them after adding its labels.
IAPProductButton* AddProductCard(Object* parent, const IAPItemData& item, Vec2 anchor, Vec2 size, Color face) {
  Object* card = parent->CreateChild(item.productID);
  card->Transform().Place(anchor, size);
  engine::Image* image = card->AddComponent<engine::Image>();
  image->kind = engine::ImageKind::RoundedRect;
  image->cornerRadius = 40;
  image->SetColor(face);
  auto* button = card->AddComponent<engine::Button>();
  button->targetGraphic = image;
  auto* product = card->AddComponent<IAPProductButton>();
  product->productId = item.productID;
  product->button = button;
  return product;
}

// A radius of half the height gives round ends: {420, 120} has radius 60, font size 60 and a 396
// by 110 label box.
engine::Text* PricePill(Object* card, Vec2 anchor, Vec2 size) {
  engine::Image* pill = Look::AddRounded(card, "Price", anchor, size, Look::kGreen, size.y / 2);
  return Look::AddText(pill->Owner(), "PriceText", "", size.y * 0.5f, {0.5f, 0.5f}, {size.x - 24, size.y - 10},
                       Color::White());
}

}  // namespace Quillo::StoreCardLook
