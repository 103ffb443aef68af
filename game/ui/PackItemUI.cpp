/*
 * Builds and runs one row of the pack list. BuildTemplate assembles an inactive row, Setup fills a
 * row for a given pack, and a tap passes the row's current packIndex to onClick.
 */
#include "game/ui/PackItemUI.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/endlevel/EndLevelPopups.h"

namespace Quillo {
namespace Look = EndLevelLook;

PackItemUI* PackItemUI::BuildTemplate(engine::Object* parent) {
  engine::Object* row = parent->CreateChild("PackItem");
  row->Transform().Place({0.5f, 0.f}, {820, 150}, {}, {0.5f, 0.f});
  row->SetActive(false);
  auto* face = row->AddComponent<engine::Image>();
  face->kind = engine::ImageKind::RoundedRect;
  face->cornerRadius = 40;
  face->SetColor({245, 243, 252, 255});
  auto* item = row->AddComponent<PackItemUI>();
  item->button = row->AddComponent<engine::Button>();
  Look::AddEmoji(row, "Icon", "🏠", {0.1f, 0.5f}, 96);
  item->textName = Look::AddText(row, "Name", "", 54, {0.52f, 0.5f}, {560, 120}, Look::kInk);
  item->textName->hAlign = engine::HAlign::Left;
  // The lock and the arrow share the same spot at 0.91 of the width, so Setup shows exactly one of
  // them.
  item->lockIcon = Look::AddEmoji(row, "Lock", "🔒", {0.91f, 0.5f}, 80)->Owner();
  Look::AddText(row, "Arrow", "›", 90, {0.91f, 0.46f}, {80, 120}, Look::kGreen);
  return item;
}

void PackItemUI::Setup(int index, const std::string& name, bool locked) {
  packIndex = index;
  if (engine::Text* t = textName.Get()) t->SetText(name);
  if (engine::Object* lock = lockIcon.Get()) lock->SetActive(locked);
  // The arrow is looked up by its child name and has no reference to remap; the name must stay the
  // one given in BuildTemplate.
  if (engine::Object* arrow = Owner()->Find("Arrow")) arrow->SetActive(!locked);
  if (engine::Button* b = button.Get()) b->interactable = !locked;
}

void PackItemUI::Awake() {
  if (engine::Button* b = button.Get())
    b->onClick.Connect(LifeWatch(), [this] {
      // packIndex is read at tap time, so a row that Setup has filled again reports its new pack.
      if (onClick) onClick(packIndex);
    });
}

void PackItemUI::OnCloned(const engine::CloneMap& map) {
  textName.Remap(map);
  button.Remap(map);
  lockIcon.Remap(map);
}

}  // namespace Quillo
