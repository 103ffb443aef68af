/*
 * Builds the three end-of-level dialogs, hands them to the popup manager and supplies the drawing
 * helpers that they and the box scenes are made with. Each helper creates a child object, places
 * it at an anchor given as a fraction of the parent, adds one component and returns that
 * component, so callers go through Owner() to move, hide or extend the object. The bar and the
 * button are composed from the simpler helpers. Nothing is kept here between calls; the object
 * tree holds the result.
 */
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/PopupManager.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/endlevel/AllLevelCompletePopup.h"
#include "game/ui/endlevel/EndGamePopup.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/endlevel/RewardBoxScenes.h"
#include "game/ui/endlevel/RewardLevelPopup.h"

namespace Quillo {

// A null `popupParent` falls back to the manager's own object, so the popups get a parent either
// way. The box scenes are registered here too, because the reward popup later loads its scene by
// name.
void RegisterEndLevelPopups(Vesk::PopupManager& manager, engine::Object* popupParent) {
  engine::Object* parent = popupParent ? popupParent : manager.Owner();
  manager.Register(RewardLevelPopup::kPopupId, RewardLevelPopup::Build(parent));
  manager.Register(EndGamePopup::kPopupId, EndGamePopup::Build(parent));
  manager.Register(AllLevelCompletePopup::kPopupId, AllLevelCompletePopup::Build(parent));
  RegisterRewardBoxScenes();
}

namespace EndLevelLook {

engine::Text* AddText(engine::Object* parent, const std::string& name, const std::string& text,
                      float size, engine::Vec2 anchor, engine::Vec2 box, engine::Color color,
                      bool bold) {
  engine::Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, box);
  auto* t = o->AddComponent<engine::Text>();
  t->SetText(text);
  // `size` is both the starting and the largest size, so best fit can shrink a long text but not
  // enlarge a short one. A size of 120 may go down to 72.
  t->fontSize = size;
  t->bestFit = true;
  t->maxSize = size;
  t->minSize = size * 0.6f;
  t->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Regular;
  t->hAlign = engine::HAlign::Center;
  t->vAlign = engine::VAlign::Middle;
  t->SetColor(color);
  return t;
}

engine::EmojiImage* AddEmoji(engine::Object* parent, const std::string& name,
                             const std::string& emoji, engine::Vec2 anchor, float size) {
  engine::Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, {size, size});
  auto* e = o->AddComponent<engine::EmojiImage>();
  e->emoji = emoji;
  // The picture takes no input, so a press on it reaches whatever lies behind.
  e->raycastTarget = false;
  return e;
}

engine::Image* AddRounded(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 size, engine::Color color, float radius) {
  engine::Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, size);
  auto* image = o->AddComponent<engine::Image>();
  image->kind = engine::ImageKind::RoundedRect;
  image->cornerRadius = radius;
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

engine::Slider* AddBar(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                       engine::Vec2 size) {
  // A radius of half the height makes the ends fully round: a bar 48 high gets radius 24. The fill
  // below uses the same radius so both outlines match.
  engine::Image* track = AddRounded(parent, name, anchor, size, kTrack, size.y / 2);
  engine::Object* area = track->Owner()->CreateChild("FillArea");
  area->Transform().Stretch();
  engine::Object* fill = area->CreateChild("Fill");
  fill->Transform().Stretch();
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->kind = engine::ImageKind::RoundedRect;
  fillImage->cornerRadius = size.y / 2;
  fillImage->SetColor(kGreen);
  fillImage->raycastTarget = false;
  // The slider sits on the track's object, so the returned component's Owner() is the whole bar.
  auto* slider = track->Owner()->AddComponent<engine::Slider>();
  slider->fillRect = fill;
  slider->SetValue(0, false);
  return slider;
}

engine::Button* AddButton(engine::Object* parent, const std::string& name,
                          const std::string& labelKey, engine::Vec2 anchor, engine::Vec2 size) {
  engine::Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, size);
  // A darker copy below the face gives the button its pressable depth.
  AddRounded(o, "Shadow", {0.5f, 0.5f}, size, kGreenDark, size.y / 2)
      ->Owner()->Transform().SetAnchoredPosition({0, 10});
  engine::Image* face = AddRounded(o, "Face", {0.5f, 0.5f}, size, kGreen, size.y / 2);
  // AddRounded turns input off, so the face has to turn it on again or the button would have
  // nothing to press.
  face->raycastTarget = true;
  auto* button = o->AddComponent<engine::Button>();
  button->targetGraphic = face;
  // The label scales with the button: at 420 by 130 it gets font size 54.6 in a box of 380 by 114.
  // Its text starts empty because LocalizedLabel supplies it from the key.
  engine::Text* label = AddText(face->Owner(), "Label", "", size.y * 0.42f, {0.5f, 0.5f},
                                {size.x - 40, size.y - 16}, engine::Color::White());
  label->Owner()->AddComponent<LocalizedLabel>()->localizationKey = labelKey;
  return button;
}

std::string FormatPercent(float fraction) {
  // Rounds instead of truncating, since a float often lies just below its decimal value: 0.29f
  // times 100 is about 28.999999, which a plain cast would show as 28%.
  return std::to_string(int(std::lround(double(fraction) * 100.0))) + "%";
}

}  // namespace EndLevelLook
}  // namespace Quillo
