/*
 * Assembles the two widget trees in code and hands each to the caller's area, which then owns it.
 * Both share one round button shape and the side length kSide. In the display, siblings are
 * created back to front, the ring before the button face, so moving a block changes what covers
 * what. The ExtraWords component is attached first and gets its references once the parts exist.
 * Anchors are fractions of the parent with y growing downward.
 */
#include "game/puzzle/words/ExtraWordsView.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/words/DictionaryButton.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/puzzle/catalogue/HouseBuilding.h"

namespace Quillo {
namespace {

constexpr engine::Color kPack = HouseBuilding::kPackGreen;
constexpr engine::Color kInk{44, 52, 64, 255};
constexpr engine::Color kGold{255, 184, 28, 255};
constexpr engine::Color kRim{220, 226, 232, 255};
constexpr float kSide = 136;

// Leaves raycastTarget at its default, so each decorative shape below switches it off itself;
// otherwise it could catch taps meant for the button face. The radius is passed only for rounded
// rectangles.
engine::Image* AddShape(engine::Object* obj, engine::ImageKind kind, engine::Color c, float radius = 0) {
  auto* img = obj->AddComponent<engine::Image>();
  img->kind = kind;
  img->SetColor(c);
  img->cornerRadius = radius;
  return img;
}

// Labels ignore taps, so a tap on the text goes to whatever lies behind it. Wrapping is off for
// the short counters; the speech bubble turns it on again for its own label.
engine::Text* AddLabel(engine::Object* obj, float size, engine::Color c) {
  auto* t = obj->AddComponent<engine::Text>();
  t->fontStyle = engine::FontStyle::Bold;
  t->fontSize = size;
  t->hAlign = engine::HAlign::Center;
  t->vAlign = engine::VAlign::Middle;
  t->wrap = false;
  t->raycastTarget = false;
  t->SetColor(c);
  return t;
}

void AddEmoji(engine::Object* obj, const char* utf8) {
  auto* e = obj->AddComponent<engine::EmojiImage>();
  e->emoji = utf8;
  e->raycastTarget = false;
}

// A white round button with an emoji in the middle.
engine::Button* BuildRoundButton(engine::Object* root, const char* emoji) {
  // The button sits on this stretched child, not on the root, so callers receive a Button whose
  // owner is "face".
  engine::Object* face = root->CreateChild("face");
  face->Transform().Stretch();
  auto* img = AddShape(face, engine::ImageKind::Ellipse, engine::Color::White());
  img->outlineColor = kRim;
  img->outlineThickness = 4;
  auto* button = face->AddComponent<engine::Button>();
  engine::Object* icon = face->CreateChild("icon");
  // An inset of 30 on each side of the 136 face leaves a 76 by 76 emoji.
  icon->Transform().Stretch(30, 30, 30, 30);
  AddEmoji(icon, emoji);
  return button;
}

// A small floating effect (a coloured dot with an emoji) that the display copies per point.
engine::Object* BuildEffect(engine::Object* parent, const char* name, engine::Color c, const char* emoji) {
  engine::Object* fx = parent->CreateChild(name);
  fx->Transform().Place({0.5f, 0.5f}, {72, 72});
  auto* img = AddShape(fx, engine::ImageKind::Ellipse, c);
  img->raycastTarget = false;
  img->outlineColor = engine::Color::White();
  img->outlineThickness = 4;
  engine::Object* icon = fx->CreateChild("icon");
  icon->Transform().Stretch(14, 14, 14, 14);
  AddEmoji(icon, emoji);
  // The template itself stays hidden; the effect seen on screen is a copy of it.
  fx->SetActive(false);
  return fx;
}

}  // namespace

// Returns null without an area, so the caller must check the result before using it.
ExtraWords* BuildExtraWords(engine::Object* area) {
  if (!area) return nullptr;
  // This handle owns the tree until the last step moves it into the area. The raw pointers taken
  // below stay valid because the move passes on ownership and leaves the objects where they are.
  auto root = engine::Object::Create("ExtraWords");
  root->Transform().Place({0.5f, 0.5f}, {kSide, kSide});
  // The component's references stay unset until the assignments near the end, so nothing that runs
  // while it is being added can rely on them.
  auto* extra = root->AddComponent<ExtraWords>();

  // The ring that breathes while the counter is full sits behind the button.
  engine::Object* ring = root->CreateChild("coin_animation");
  // 136 + 36 = 172, so the ring shows as an 18 wide rim around the button.
  ring->Transform().Place({0.5f, 0.5f}, {kSide + 36, kSide + 36});
  auto* ringImg = AddShape(ring, engine::ImageKind::Ellipse, engine::Color{255, 200, 60, 120});
  ringImg->raycastTarget = false;
  ring->SetActive(false);

  engine::Button* button = BuildRoundButton(root.get(), "\xE2\xAD\x90");  // star

  engine::Object* badge = root->CreateChild("badge");
  badge->Transform().Place({0.86f, 0.14f}, {64, 64});
  auto* badgeImg = AddShape(badge, engine::ImageKind::Ellipse, kPack);
  badgeImg->raycastTarget = false;
  badgeImg->outlineColor = engine::Color::White();
  badgeImg->outlineThickness = 4;
  engine::Object* count = badge->CreateChild("count");
  count->Transform().Stretch(0, 0, 0, 3);
  engine::Text* countText = AddLabel(count, 32, engine::Color::White());
  countText->SetText("0");

  engine::Object* full = root->CreateChild("full");
  full->Transform().Place({0.5f, 0.0f}, {124, 44}, {0, 4});
  // A radius of 22 is half the height of 44, which gives the pill fully round ends; the coin group
  // does the same with 24 for 48. Change height and radius together.
  auto* fullImg = AddShape(full, engine::ImageKind::RoundedRect, kGold, 22);
  fullImg->raycastTarget = false;
  fullImg->outlineColor = engine::Color::White();
  fullImg->outlineThickness = 3;
  engine::Object* fullLabel = full->CreateChild("text");
  fullLabel->Transform().Stretch(0, 0, 0, 2);
  engine::Text* fullText = AddLabel(fullLabel, 28, engine::Color::White());
  fullText->SetText("VOLL");
  // Badge visible and pill hidden is the look of a counter that is not full, matching the "0"
  // above.
  full->SetActive(false);

  engine::Object* coins = root->CreateChild("coin_group");
  coins->Transform().Place({0.5f, 1.0f}, {132, 48}, {0, 34});
  auto* coinsImg = AddShape(coins, engine::ImageKind::RoundedRect, engine::Color{255, 255, 255, 230}, 24);
  coinsImg->raycastTarget = false;
  engine::Object* coinIcon = coins->CreateChild("icon");
  coinIcon->Transform().Place({0.0f, 0.5f}, {38, 38}, {26, 0});
  AddEmoji(coinIcon, "\xF0\x9F\xAA\x99");  // coin
  engine::Object* coinLabel = coins->CreateChild("amount");
  // The left inset of 44 keeps the amount clear of the coin icon; with 8 on the right, 132 - 44 -
  // 8 = 80 remains for the number.
  coinLabel->Transform().Stretch(44, 0, 8, 2);
  engine::Text* coinText = AddLabel(coinLabel, 28, kInk);
  coinText->SetText("0");
  coins->SetActive(false);

  // The speech bubble floats above the display and points down at it.
  engine::Object* anchor = root->CreateChild("intro_anchor");
  // The anchor has no size of its own and only carries the bubble: moving it moves the bubble
  // along, with the offset below unchanged.
  anchor->Transform().Place({0.5f, 0.5f}, {0, 0});
  engine::Object* bubble = anchor->CreateChild("bubble");
  bubble->Transform().Place({0.5f, 0.5f}, {360, 150}, {110, -165});
  // Unlike the other shapes, this one keeps its raycast setting, because the bubble is itself a
  // tap target.
  auto* bubbleImg = AddShape(bubble, engine::ImageKind::RoundedRect, engine::Color::White(), 30);
  bubbleImg->outlineColor = kPack;
  bubbleImg->outlineThickness = 4;
  // A tap only hides the bubble and leaves the stored bubble record alone. The lambda holds a raw
  // pointer, so the connection is tied to the bubble's own life.
  bubble->AddComponent<engine::Button>()->onClick.Connect(bubble->LifeWatch(),
                                                          [bubble] { bubble->SetActive(false); });
  engine::Object* bubbleText = bubble->CreateChild("text");
  bubbleText->Transform().Stretch(20, 10, 20, 10);
  engine::Text* bubbleLabel = AddLabel(bubbleText, 28, kInk);
  bubbleLabel->wrap = true;
  // A hex escape swallows every hex digit that follows it. Here "r" and "n" end the escapes, but a
  // letter from a to f right after one would have to start a new string literal.
  bubbleLabel->SetText("Bonuswort-Glas voll!\nTippe hier f\xC3\xBCr M\xC3\xBCnzen.");
  bubble->SetActive(false);

  engine::Object* effects = root->CreateChild("effect_templates");
  effects->Transform().Stretch();
  extra->iconQuest1ObjectEffect = BuildEffect(effects, "fx_quest1", kPack, "\xF0\x9F\x8E\xAF");
  extra->iconQuest2ObjectEffect = BuildEffect(effects, "fx_quest2", kPack, "\xF0\x9F\x94\xA4");
  extra->iconQuest3ObjectEffect = BuildEffect(effects, "fx_quest3", kPack, "\xF0\x9F\x93\x8F");
  extra->iconQuest4ObjectEffect = BuildEffect(effects, "fx_quest4", kPack, "\xE2\x9C\x85");
  extra->iconMondayEventEffect = BuildEffect(effects, "fx_monday", kGold, "\xF0\x9F\x8C\x9F");

  // effectLayer is not set here, so effect copies go to the scene's top object unless the caller
  // assigns a layer.
  extra->extraWordsText = countText;
  extra->extraWordsTextFull = fullText;
  extra->coinGroup = coins;
  extra->coinAnimation = ring;
  extra->textCoinReward = coinText;
  extra->popupBubleIntro = bubble;
  extra->introButtonTemp = anchor;
  extra->button = button;
  extra->counterBadge = badge;
  extra->fullBadge = full;

  // Switched off before it joins the area, so the display enters the scene hidden.
  root->SetActive(false);
  area->AddChild(std::move(root));
  return extra;
}

// The result is the Button on the inner face. Hiding the whole widget means deactivating the
// face's parent, since the root is not returned. Unlike the display, this widget starts visible.
engine::Button* BuildDictionaryButton(engine::Object* area) {
  if (!area) return nullptr;
  auto root = engine::Object::Create("DictionaryButton");
  root->Transform().Place({0.5f, 0.5f}, {kSide, kSide});
  root->AddComponent<DictionaryButton>();
  engine::Button* button = BuildRoundButton(root.get(), "\xF0\x9F\x93\x96");  // open book
  // The game controller connects the tap to its ShowDictionary().
  area->AddChild(std::move(root));
  return button;
}

}  // namespace Quillo
