/*
 * Builds a level tile as an inactive template and fills a tile through Setup. The click is
 * connected in Awake, and its handler reads index, level and isLocked at the moment of the tap, so
 * Setup can run again without reconnecting. A copy's button reference must already be remapped by
 * OnCloned when Awake runs, or the handler would not be on the copy's own button.
 */
#include "game/ui/LevelItemUI.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/ui/UiKit.h"

namespace Quillo {

engine::Object* LevelItemUI::BuildTemplate(engine::Object* parent) {
  using namespace UiKit;
  engine::Object* o = parent->CreateChild("LevelItem");
  o->Transform().Place({0, 0}, {190, 190});
  auto* item = o->AddComponent<LevelItemUI>();
  engine::Image* disc = AddRounded(o, "Disc", {0.5f, 0.5f}, {170, 170}, kGreen, 52);
  disc->raycastTarget = true;
  item->disc = disc;
  item->button = o->AddComponent<engine::Button>();
  item->textNumber = AddText(o, "Number", "", 64, {0.5f, 0.5f}, {150, 100}, engine::Color::White());
  item->lockIcon = AddEmoji(o, "Lock", "\xF0\x9F\x94\x92", {0.5f, 0.5f}, {84, 84})->Owner();  // lock
  item->doneIcon = AddEmoji(o, "Done", "\xE2\x9C\x85", {0.86f, 0.14f}, {58, 58})->Owner();    // check mark
  o->SetActive(false);
  return o;
}

void LevelItemUI::Awake() {
  if (engine::Button* b = button.Get())
    click_ = b->onClick.Connect(LifeWatch(), [this] {
      // The lock is tested here as well as through interactable, so a click that still gets
      // through on a locked tile does nothing.
      if (!isLocked && onClick) onClick(index, level);
    });
}

void LevelItemUI::Setup(int i, LevelData* data, engine::Color color, bool locked, bool completed) {
  index = i;
  level = data;
  isLocked = locked;
  isCompleted = completed;
  if (engine::Image* d = disc.Get()) d->SetColor(locked ? UiKit::kLocked : color);
  if (engine::Text* t = textNumber.Get()) {
    // Without level data the number is left blank instead of reading through a null pointer.
    t->SetText(data ? std::to_string(data->GameLevelNumber) : std::string());
    // The number and the lock share the centre of the disc, so just one of them is shown.
    t->Owner()->SetActive(!locked);
  }
  if (engine::Object* l = lockIcon.Get()) l->SetActive(locked);
  if (engine::Object* d = doneIcon.Get()) d->SetActive(completed);
  if (engine::Button* b = button.Get()) b->interactable = !locked;
}

void LevelItemUI::OnCloned(const engine::CloneMap& map) {
  disc.Remap(map);
  textNumber.Remap(map);
  lockIcon.Remap(map);
  doneIcon.Remap(map);
  button.Remap(map);
}

}  // namespace Quillo
