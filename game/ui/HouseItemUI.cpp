/*
 * Builds the card of one pack and fills it for a given house. BuildTemplate creates all kMaxChips
 * chips in advance on an inactive object; OnCloned remaps a copy's references, and Setup then
 * shows, colours and connects only the chips the house needs. Setup can run again on the same card
 * because it starts by dropping the old click connections. A tap ends in onCategory with the pack
 * and the chip's index.
 */
#include "game/ui/HouseItemUI.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/ui/UiKit.h"

namespace Quillo {

namespace {
constexpr float kChip = 100, kChipGap = 14;
// 8 chips of 100 and 7 gaps of 14 take 898 of the 900 units, so a larger chip, gap or count needs
// a wider row.
static_assert(HouseItemUI::kMaxChips * kChip + (HouseItemUI::kMaxChips - 1) * kChipGap <= HouseItemUI::kChipRowWidth,
              "every chip of a card fits in its row");
constexpr engine::Color kPlayerCard{226, 246, 214, 240};
constexpr engine::Color kCurrentChip{255, 152, 0, 255};
constexpr engine::Color kCurrentRing{255, 214, 102, 255};
}

engine::Object* HouseItemUI::BuildTemplate(engine::Object* parent) {
  using namespace UiKit;
  engine::Object* o = parent->CreateChild("HouseItem");
  o->Transform().Place({0.5f, 0}, {960, 300});
  auto* item = o->AddComponent<HouseItemUI>();
  item->card = AddRounded(o, "Card", {0.5f, 0.5f}, {960, 280}, kPanel, 48)->Owner();
  AddEmoji(o, "Icon", "\xF0\x9F\x8F\xA0", {0.1f, 0.3f}, {100, 100});  // house
  item->textName = AddText(o, "Name", "", 56, {0.55f, 0.22f}, {720, 80}, kInk);
  item->textName->hAlign = engine::HAlign::Left;
  item->textRange = AddText(o, "Range", "", 36, {0.55f, 0.42f}, {720, 50}, kInk, engine::FontStyle::Regular);
  item->textRange->hAlign = engine::HAlign::Left;
  engine::Object* row = o->CreateChild("Chips");
  row->Transform().Place({0.5f, 0.72f}, {kChipRowWidth, kChip});
  item->chipRow = row;
  for (int i = 0; i < kMaxChips; ++i) {
    engine::Object* chip = row->CreateChild(("Chip" + std::to_string(i)).c_str());
    // Offsets count from the row's left edge in steps of 114: 50, 164, 278 and so on up to 848 for
    // the last chip.
    chip->Transform().Place({0, 0.5f}, {kChip, kChip}, {kChip / 2 + i * (kChip + kChipGap), 0});
    // The ring is 12 larger than the face, so 6 units show on each side, which still fits in the
    // gap of 14.
    AddRounded(chip, "Ring", {0.5f, 0.5f}, {kChip + 12, kChip + 12}, kCurrentRing, 36)->Owner()->SetActive(false);
    AddRounded(chip, "Face", {0.5f, 0.5f}, {kChip, kChip}, kGreen, 30)->raycastTarget = true;
    chip->AddComponent<engine::Button>();
    AddText(chip, "Label", "", 44, {0.5f, 0.5f}, {kChip - 10, kChip - 10}, engine::Color::White());
  }
  o->SetActive(false);
  return o;
}

void HouseItemUI::Setup(HouseBuilding* house, const std::function<bool(int)>& unlocked,
                        const std::function<bool(int)>& done, int current) {
  pack = house;
  currentCategory = current;
  if (engine::Object* c = card.Get())
    if (auto* face = c->GetComponent<engine::Image>()) face->SetColor(current >= 0 ? kPlayerCard : UiKit::kPanel);
  // Without this, a card set up twice would call onCategory twice for one tap. It comes before the
  // null check, so a card given no house stops answering taps.
  for (engine::Connection& c : clicks_) c.Disconnect();
  clicks_.clear();
  if (!house) return;
  if (engine::Text* t = textName.Get()) t->SetText(house->name);
  if (engine::Text* t = textRange.Get())
    t->SetText(std::to_string(house->LevelStart()) + " \xE2\x80\x93 " + std::to_string(house->LevelEnd()));
  engine::Object* row = chipRow.Get();
  if (!row) return;
  const int count = int(house->categoryInfos.size());
  for (int i = 0; i < kMaxChips; ++i) {
    engine::Object* chip = row->ChildCount() > size_t(i) ? row->Child(size_t(i)) : nullptr;
    if (!chip) break;
    chip->SetActive(i < count);
    // Chips beyond the house's categories are only hidden; they need no connection, and unlocked
    // and done are never asked about them.
    if (i >= count) continue;
    const bool open = unlocked(i);
    const bool here = i == current;
    if (engine::Object* ring = chip->Find("Ring")) ring->SetActive(here);
    // The first match wins: the player's chip keeps its own colour even if locked or done, and a
    // locked chip shows as locked even if done. The done test therefore runs only for open chips
    // other than the current one.
    if (auto* face = chip->Find("Face") ? chip->Find("Face")->GetComponent<engine::Image>() : nullptr)
      face->SetColor(here ? kCurrentChip : !open ? UiKit::kLocked : done(i) ? UiKit::kGreenDark : UiKit::kGreen);
    // Labels count from 1 while the index counts from 0, so category 0 reads "1".
    if (auto* label = chip->Find("Label") ? chip->Find("Label")->GetComponent<engine::Text>() : nullptr)
      label->SetText(open ? std::to_string(i + 1) : "\xC2\xB7");
    auto* button = chip->GetComponent<engine::Button>();
    if (!button) continue;
    button->interactable = open;
    // The index is copied into the handler, but pack and onCategory are read at the tap, so
    // onCategory may be assigned after Setup.
    clicks_.emplace_back(button->onClick.Connect(LifeWatch(), [this, i] {
      if (onCategory) onCategory(pack, i);
    }));
  }
}

void HouseItemUI::OnCloned(const engine::CloneMap& map) {
  textName.Remap(map);
  textRange.Remap(map);
  chipRow.Remap(map);
  card.Remap(map);
}

}  // namespace Quillo
