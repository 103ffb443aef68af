/*
 * Builds dialog parts as child elements with fixed sizes and offsets. A caller first turns its
 * root into the backdrop, then adds a card and hangs title, body and buttons on that card. Title
 * and body take their width from the card's current size, so the card must be sized before they
 * are added. The text helpers share AddText, which sets the font limits, centring and colour.
 */
#include "game/framework/DialogLook.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vesk::DialogLook {
namespace {
engine::Text* AddText(engine::Object* parent, const char* name, const std::string& text,
                      float size, engine::FontStyle style, engine::Color color) {
  engine::Object* o = parent->CreateChild(name);
  auto* t = o->AddComponent<engine::Text>();
  t->SetText(text);
  t->fontSize = size;
  t->bestFit = true;
  // Best fit works between these two limits: a size of 64 may shrink to 38.4 but never grows past
  // 64.
  t->minSize = size * 0.6f;
  t->maxSize = size;
  t->fontStyle = style;
  t->hAlign = engine::HAlign::Center;
  t->vAlign = engine::VAlign::Middle;
  t->SetColor(color);
  return t;
}
}  // namespace

engine::Text* AddFittedText(engine::Object* parent, const char* name, const std::string& text, float size,
                            bool bold, engine::Color color) {
  return AddText(parent, name, text, size, bold ? engine::FontStyle::Bold : engine::FontStyle::Regular, color);
}

void MakeBackdrop(engine::Object* root) {
  root->Transform().Stretch();
  auto* dim = root->AddComponent<engine::Image>();
  // Alpha 150 of 255 lets about 41 % of the scene behind show through.
  dim->SetColor({0, 0, 0, 150});
}

engine::Object* AddCard(engine::Object* root, engine::Vec2 size) {
  engine::Object* card = root->CreateChild("Card");
  card->Transform().Place({0.5f, 0.5f}, size);
  auto* image = card->AddComponent<engine::Image>();
  image->kind = engine::ImageKind::RoundedRect;
  image->cornerRadius = 48;
  image->SetColor(engine::Color::White());
  return card;
}

engine::Text* AddTitle(engine::Object* card, const std::string& text) {
  engine::Text* t = AddText(card, "Title", text, 64, engine::FontStyle::Bold, kInk);
  // On a card 860 wide the title is 780 wide; it starts 40 below the top edge and ends at 170,
  // just above the body's start at 180.
  t->Owner()->Transform().Place({0.5f, 0}, {card->Transform().Size().x - 80, 130}, {0, 40},
                                {0.5f, 0});
  return t;
}

engine::Text* AddBody(engine::Object* card, const std::string& text) {
  engine::Text* t = AddText(card, "Message", text, 46, engine::FontStyle::Regular, kInk);
  const engine::Vec2 size = card->Transform().Size();
  // The 380 keeps room for the title above and the buttons below: a card of 860 x 620 gives a body
  // of 760 x 240, from 180 to 420. A card no taller than 380 would leave it no height.
  t->Owner()->Transform().Place({0.5f, 0}, {size.x - 100, size.y - 380}, {0, 180}, {0.5f, 0});
  return t;
}

engine::Button* AddButton(engine::Object* card, const std::string& name, const std::string& label,
                          engine::Vec2 offset) {
  engine::Object* o = card->CreateChild(name);
  o->Transform().Place({0.5f, 1}, {300, 130}, offset, {0.5f, 1});
  auto* image = o->AddComponent<engine::Image>();
  image->kind = engine::ImageKind::RoundedRect;
  image->cornerRadius = 40;
  image->SetColor(kGreen);
  auto* button = o->AddComponent<engine::Button>();
  engine::Text* text = AddText(o, "Label", label, 54, engine::FontStyle::Bold, engine::Color::White());
  text->Owner()->Transform().Stretch(12, 8, 12, 8);
  return button;
}

engine::Text* ButtonLabel(engine::Button* button) {
  if (!button) return nullptr;
  // Looks the child up by the name AddButton gives it, so the two strings must stay equal; a
  // button without such a child yields null.
  engine::Object* label = button->Owner()->Find("Label");
  return label ? label->GetComponent<engine::Text>() : nullptr;
}

}  // namespace Vesk::DialogLook
