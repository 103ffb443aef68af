/*
 * Shows either a plain calendar or the progress towards the next trophy. BuildInto creates both
 * groups in the same space, and Show switches on just one of them. ShowProgress reads the count
 * and trophy index from DailyEventButton and passes the target to FillBar, which animates the
 * slider. The win popup's subclass reuses these last two steps for its unlocking sequence.
 */
#include "game/events/daily/DailyEventUIModeV2.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/DailyEventButton.h"
#include "game/profile/LoadResourcesData.h"
#include "game/ui/UiKit.h"

namespace Quillo {

void DailyEventUIModeV2::BuildInto(engine::Object* root, DailyEventUIModeV2* panel) {
  using namespace UiKit;
  engine::Object* v1 = root->CreateChild("GroupV1");
  v1->Transform().Stretch();
  AddEmoji(v1, "Icon", "\xF0\x9F\x93\x85", {0.5f, 0.5f}, {200, 200});  // calendar
  panel->groupV1 = v1;

  engine::Object* v2 = root->CreateChild("GroupV2");
  v2->Transform().Stretch();
  panel->groupV2 = v2;
  // The picture stays empty until ShowProgress picks the trophy.
  panel->iconTrophy = AddEmoji(v2, "IconTrophy", "", {0.5f, 0.36f}, {170, 170});
  engine::Object* track = AddRounded(v2, "Slider", {0.46f, 0.86f}, {520, 50}, kTrack, 25)->Owner();
  engine::Object* fillArea = track->CreateChild("FillArea");
  fillArea->Transform().Stretch(6, 6, 6, 6);
  engine::Object* fill = AddRounded(fillArea, "Fill", {0.5f, 0.5f}, {0, 0}, kGreen, 19)->Owner();
  fill->Transform().SetAnchors({0, 0}, {0, 1});
  fill->Transform().SetSizeDelta({0, 0});
  auto* bar = track->AddComponent<engine::Slider>();
  bar->fillRect = fill;
  bar->interactable = false;
  bar->minValue = 0;
  // The slider's unit is one item, so callers pass plain item counts as bar values.
  bar->maxValue = float(DailyEventButton::MaxItemToReward);
  panel->slider = bar;
  // On top of the bar, not in it: a bar that takes no input draws dimmed.
  panel->textSlider = AddText(v2, "TextSlider", "0/8", 36, {0.46f, 0.86f}, {200, 46}, kInk);
  AddEmoji(v2, "SliderIcon", "\xF0\x9F\x92\x8E", {0.93f, 0.86f}, {80, 80});  // the item gem
}

void DailyEventUIModeV2::Show(bool isReachLevel) {
  // Both conditions are needed: a player in item mode who has not reached the level still sees the
  // calendar.
  const bool trophies = DailyEventButton::IsItemMode() && isReachLevel;
  if (engine::Object* g = groupV1.Get()) g->SetActive(!trophies);
  if (engine::Object* g = groupV2.Get()) g->SetActive(trophies);
  if (trophies) ShowProgress(0.3f);
}

void DailyEventUIModeV2::ShowProgress(float delay) {
  if (engine::EmojiImage* icon = iconTrophy.Get()) {
    icon->emoji = LoadResourcesData::LoadSpriteTrophyByIndex(DailyEventButton::CurrentIndexTrophy());
    // Black turns the picture into a silhouette, which marks the trophy as still locked; the
    // subclass fades it to white on unlocking.
    icon->SetColor(engine::Color::Black());
  }
  const int items = DailyEventButton::CountItem();
  if (engine::Text* t = textSlider.Get())
    t->SetText(std::to_string(items) + "/" + std::to_string(DailyEventButton::MaxItemToReward));
  if (engine::Slider* s = slider.Get()) s->SetValue(0, false);
  // Only the bar is capped, not the text: with 8 per trophy, 11 unpaid items read "11/8" beside a
  // full bar.
  FillBar(float(std::min(items, DailyEventButton::MaxItemToReward)), 0.3f, delay);
}

// Any earlier animation of this slider is ended first, or two tweens would write its value in
// turn. Passing the slider as the last argument of To marks the tween as belonging to it, so that
// Kill finds it next time.
void DailyEventUIModeV2::FillBar(float to, float duration, float delay) {
  engine::Slider* s = slider.Get();
  if (!s) return;
  engine::Tweens::Kill(s);
  engine::UiRef<engine::Slider> ref = s;
  // The getter and setter go through a UiRef because the slider can disappear during the delay or
  // the animation; they then read 0 and write nothing.
  engine::Tweens::To([ref] { return ref ? ref->GetValue() : 0.f; },
                     [ref](float v) {
                       if (engine::Slider* x = ref.Get()) x->SetValue(v, false);
                     },
                     to, duration, LifeWatch(), s)
      .SetDelay(delay);
}

// The subclass adds no references of its own, so this remapping serves it too. Its button callback
// is set by the win popup in Awake.
void DailyEventUIModeV2::OnCloned(const engine::CloneMap& map) {
  groupV1.Remap(map);
  groupV2.Remap(map);
  iconTrophy.Remap(map);
  slider.Remap(map);
  textSlider.Remap(map);
}

}  // namespace Quillo
