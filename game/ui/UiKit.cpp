/*
 * Builds the pieces of a menu page as children of a given parent, each helper creating one named
 * object, placing it and attaching its component. Text, rounded panels, pictures and emoji ignore
 * raycasts, so a tap passes through them; the pill button turns this back on for its face alone.
 */
#include "game/ui/UiKit.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"

namespace Quillo::UiKit {

using engine::Color;
using engine::Object;
using engine::Vec2;

engine::Text* AddText(Object* parent, const char* name, const std::string& text, float size, Vec2 anchor, Vec2 box,
                      Color color, engine::FontStyle style) {
  Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, box);
  auto* t = o->AddComponent<engine::Text>();
  t->SetText(text);
  t->fontSize = size;
  // The text starts at `size` and may shrink to 60% of it to fit the box: 50 units can go down to
  // 30.
  t->bestFit = true;
  t->maxSize = size;
  t->minSize = size * 0.6f;
  t->fontStyle = style;
  t->hAlign = engine::HAlign::Center;
  t->vAlign = engine::VAlign::Middle;
  t->raycastTarget = false;
  t->SetColor(color);
  return t;
}

engine::Image* AddRounded(Object* parent, const char* name, Vec2 anchor, Vec2 size, Color color, float radius) {
  Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, size);
  auto* image = o->AddComponent<engine::Image>();
  image->kind = engine::ImageKind::RoundedRect;
  image->cornerRadius = radius;
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

engine::Image* AddPicture(Object* parent, const char* name, const std::string& path) {
  Object* o = parent->CreateChild(name);
  o->Transform().Stretch();
  auto* image = o->AddComponent<engine::Image>();
  image->raycastTarget = false;
  // With an empty path the image component is still added, so a picture can be set on it later.
  if (!path.empty()) image->SetPicture(path);
  return image;
}

engine::EmojiImage* AddEmoji(Object* parent, const char* name, const std::string& emoji, Vec2 anchor, Vec2 size) {
  Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, size);
  auto* e = o->AddComponent<engine::EmojiImage>();
  e->emoji = emoji;
  e->raycastTarget = false;
  return e;
}

engine::Button* AddPillButton(Object* parent, const char* name, Vec2 anchor, Vec2 size, engine::Text** label,
                              Color face, Color base) {
  Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, size);
  // The base is created before the face and shifted 12 units, so it shows as a rim along one edge.
  // A radius of half the height makes the ends semicircles.
  AddRounded(o, "Base", {0.5f, 0.5f}, size, base, size.y / 2)->Owner()->Transform().SetAnchoredPosition({0, 12});
  engine::Image* faceImage = AddRounded(o, "Face", {0.5f, 0.5f}, size, face, size.y / 2);
  // AddRounded switches raycasts off, so without this line the button would have no part that
  // takes a tap.
  faceImage->raycastTarget = true;
  auto* button = o->AddComponent<engine::Button>();
  engine::Text* text = AddText(o, "Label", "", size.y * 0.42f, {0.5f, 0.5f}, {size.x - 60, size.y}, Color::White());
  if (label) *label = text;
  return button;
}

Object* AddArea(Object* parent, const char* name, float top, float bottom, float margin) {
  Object* o = parent->CreateChild(name);
  o->Transform().SetAnchors({0, top}, {1, bottom});
  o->Transform().SetPivot({0.5f, 0.5f});
  o->Transform().SetAnchoredPosition({0, 0});
  // The anchors already fix the height, so the size delta only narrows the width: a margin of 40
  // takes off 80, which the centred pivot splits evenly between both sides.
  o->Transform().SetSizeDelta({-2 * margin, 0});
  return o;
}

}  // namespace Quillo::UiKit
