/*
 * Builds the shared dialog parts on an object the caller owns and returns pointers to the pieces
 * the caller still has to fill or wire. No click handler is attached here, so a close button does
 * nothing until its popup connects it.
 */
#include "game/ui/popups/WordPopupLook.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/endlevel/EndLevelPopups.h"

namespace Quillo::WordPopupLook {
namespace Look = EndLevelLook;
using engine::Color;
using engine::Object;

Frame BuildFrame(Object* root, engine::Vec2 size, const std::string& titleKey) {
  root->Transform().Stretch();
  root->AddComponent<engine::Image>()->SetColor(Look::kDim);
  Frame frame;
  frame.card = Look::AddRounded(root, "Card", {0.5f, 0.5f}, size, Color::White(), 64)->Owner();
  // Anchored to the card's top edge, so the ribbon straddles it. A card 900 wide gets a ribbon of
  // 740.
  Object* ribbon = Look::AddRounded(frame.card, "Ribbon", {0.5f, 0.f}, {size.x - 160, 130}, Look::kGreenDark, 65)->Owner();
  // The face has the ribbon's exact size but sits 8 higher, which leaves a dark rim along the
  // bottom.
  Look::AddRounded(ribbon, "RibbonFace", {0.5f, 0.5f}, {size.x - 160, 130}, Look::kGreen, 65)
      ->Owner()->Transform().SetAnchoredPosition({0, -8});
  frame.title = Look::AddText(ribbon, "Title", "", 64, {0.5f, 0.45f}, {size.x - 260, 110}, Color::White());
  // Without a key no LocalizedLabel is attached, so nothing competes with a title set by code.
  if (!titleKey.empty()) frame.title->Owner()->AddComponent<LocalizedLabel>()->localizationKey = titleKey;
  frame.close = AddRoundButton(frame.card, "ButtonClose", "\xC3\x97", {1.f, 0.f}, {-20, 20}, 100);  // ×
  return frame;
}

engine::Button* AddRoundButton(Object* parent, const char* name, const std::string& label, engine::Vec2 anchor,
                               engine::Vec2 offset, float side) {
  Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, {side, side}, offset);
  // Half the side as radius makes the square a circle: 50 for a side of 100.
  engine::Image* face = Look::AddRounded(o, "Face", {0.5f, 0.5f}, {side, side}, Color::White(), side / 2);
  // The parent object has no image of its own, so this child face has to receive the presses.
  face->raycastTarget = true;
  face->outlineColor = Look::kGreen;
  face->outlineThickness = 5;
  auto* button = o->AddComponent<engine::Button>();
  button->targetGraphic = face;
  Look::AddText(o, "Label", label, side * 0.5f, {0.5f, 0.5f}, {side, side}, Look::kInk);
  return button;
}

void AddVideoMark(engine::Button* button) {
  if (!button) return;
  // The position is a fraction of the width: on a button 620 wide the mark is centred about 53
  // from the left.
  Look::AddEmoji(button->Owner(), "Video", "\xF0\x9F\x8E\xAC", {0.085f, 0.45f}, 64);  // clapper board
}

}  // namespace Quillo::WordPopupLook
