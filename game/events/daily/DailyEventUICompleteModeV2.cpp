/*
 * Turns collected items into trophies, one animated pass per full set, and otherwise behaves like
 * the base panel. Show decides between the two and counts the passes; the UnlockTrophies coroutine
 * plays them and updates the record as it goes. The callback setButtonsInteractable brackets the
 * whole sequence.
 */
#include "game/events/daily/DailyEventUICompleteModeV2.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/DailyEventButton.h"
#include "game/profile/LoadResourcesData.h"

namespace Quillo {

void DailyEventUICompleteModeV2::Show(bool isReachLevel) {
  const int items = DailyEventButton::CountItem();
  if (!DailyEventButton::IsItemMode() || items < DailyEventButton::MaxItemToReward) {
    countReward = 0;
    DailyEventUIModeV2::Show(isReachLevel);
    return;
  }
  if (engine::Object* g = groupV1.Get()) g->SetActive(false);
  if (engine::Object* g = groupV2.Get()) g->SetActive(true);
  // Integer division keeps only full sets: with 8 items per trophy, 17 items give 2 passes and
  // leave 1 item.
  countReward = items / DailyEventButton::MaxItemToReward;
  if (setButtonsInteractable) setButtonsInteractable(false);
  StartCoroutine(UnlockTrophies());
}

// The first pass waits 0.3 + 0.3 + 1.5 = 2.1 seconds and each later one 1.8, so two trophies take
// 3.9 seconds. The trophy index is read anew in each pass, after the previous unlock was recorded.
engine::Task DailyEventUICompleteModeV2::UnlockTrophies() {
  const int max = DailyEventButton::MaxItemToReward;
  for (int pass = 0; pass < countReward; ++pass) {
    engine::EmojiImage* icon = iconTrophy.Get();
    if (icon) {
      icon->emoji = LoadResourcesData::LoadSpriteTrophyByIndex(DailyEventButton::CurrentIndexTrophy());
      icon->SetColor(engine::Color::Black());
    }
    if (engine::Slider* s = slider.Get()) s->SetValue(0, false);
    const float delay = pass == 0 ? 0.3f : 0.f;
    FillBar(float(max), 0.3f, delay);
    co_await engine::WaitSeconds(delay + 0.3f);
    if (icon) {
      engine::Object* o = icon->Owner();
      engine::Tweens::Scale(o, 1.3f, 0.3f).SetDelay(0.2f).SetLoops(4, engine::LoopType::Yoyo);
      engine::Tweens::ColorTo(icon, engine::Color::White(), 0.3f).SetDelay(0.2f);
    }
    // Long enough for the pop to end: 0.2 delay plus 4 loops of 0.3 make 1.4 seconds.
    co_await engine::WaitSeconds(1.5f);
    // Items are paid per pass, with no wait between the payment and the unlock. If the coroutine
    // stops during a wait, the unpaid sets remain in CountItem.
    DailyEventButton::SetCountItem(DailyEventButton::CountItem() - max);
    DailyEventButton::AddListTrophyUnlock();
    engine::Log::Info("[DailyGame] Trophy unlocked; " + std::to_string(DailyEventButton::CountItem()) + " items left");
    if (engine::Text* t = textSlider.Get())
      t->SetText(std::to_string(DailyEventButton::CountItem()) + "/" + std::to_string(max));
    if (icon) icon->Owner()->Transform().SetLocalScale({1, 1});
  }
  ShowProgress(0.f);
  if (setButtonsInteractable) setButtonsInteractable(true);
}

}  // namespace Quillo
