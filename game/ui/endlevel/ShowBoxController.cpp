/*
 * Runs the avatar chest as two coroutines, each started by a button. Awake wires the buttons,
 * Start draws the avatar and places the closed box, OpenChest starts PlayOpening and GetReward
 * starts PlayCollect. The flags isOpened and collecting_ keep a repeated tap from starting either
 * one again. The pair indexRandom and currentType, set in Start, identifies the won avatar for the
 * texts, the list tile and the unlock, so it must stay unchanged until the end. A bonus is
 * credited during opening, the avatar only during collecting. Box and burst instances gather in
 * DesIconObjs and DesFxObjs for removal just before OnEndCloseEffect.
 */
#include "game/puzzle/scene/MainGridScene.h"
#include "game/ui/endlevel/ShowBoxController.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/LoadResourcesData.h"
#include "game/profile/ProfilePopup.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/controller/GameController.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizationSheet.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/endlevel/RewardBoxArt.h"

namespace Quillo {
namespace {
constexpr float kItemSize = 170;
constexpr float kItemGap = 26;
constexpr int kItemColumns = 4;

void SetActive(engine::Object* o, bool active) {
  if (o) o->SetActive(active);
}

void PopIn(engine::Object* o, float from = 0.3f) {
  if (!o) return;
  o->SetActive(true);
  // The laid-out scale is read before shrinking, because it is the end value of the tween. An
  // object laid out at 1.2 starts at 0.3 and ends at 1.2. Only x is used, so the layout scale has
  // to be uniform.
  const engine::Vec2 to = o->Transform().LocalScale();
  o->Transform().SetLocalScale({from, from});
  engine::Tweens::Scale(o, to.x, 0.4f).SetEase(engine::Ease::OutBack);
}

// Shared by the loop that creates the tiles and the later lookup of the won tile in PlayCollect;
// both must build the same name or the avatar finds no target.
std::string ItemName(int index) { return "AvatarItem_" + std::to_string(index); }

// One tile of the avatar list; owned avatars in full colour, the others faded.
void StyleItem(engine::Object* item, bool owned) {
  if (auto* tile = item->GetComponent<engine::Image>())
    tile->SetColor(owned ? engine::Color{255, 255, 255, 255} : engine::Color{226, 222, 238, 255});
  if (engine::Object* pic = item->Find("Avatar"))
    if (auto* e = pic->GetComponent<engine::EmojiImage>())
      e->SetColor(owned ? engine::Color::White() : engine::Color{255, 255, 255, 90});
  SetActive(item->Find("Lock"), !owned);
}
}  // namespace

void ShowBoxController::Awake() {
  if (engine::Button* b = tapArea.Get()) b->onClick.Connect(LifeWatch(), [this] { OpenChest(); });
  if (engine::Button* b = collectButton.Get()) b->onClick.Connect(LifeWatch(), [this] { GetReward(); });
}

void ShowBoxController::Start() {
  // IsGiftAvatar has to be set before Start runs, since the group, the texts and later the bonus
  // depend on it.
  if (IsGiftAvatar) {
    currentAvatarGroupData = LoadResourcesData::RandomGroupUnlocked(ProfilePopup::CurrentAvatarGroupByMonth());
    currentType = currentAvatarGroupData.type;
  } else {
    currentType = AvatarTypeGroup::Avatar_Defaults;
    currentAvatarGroupData = {currentType, LoadResourcesData::ListSpritesAvatarProfile()};
  }
  listSprites = currentAvatarGroupData.listSprites;
  // The index addresses listSprites and, together with currentType, the unlock state, so list
  // order and unlock numbering must agree. An empty list gives 0 and leaves the icon's emoji as it
  // was.
  indexRandom = listSprites.empty() ? 0 : engine::Random::Range(0, int(listSprites.size()));
  if (engine::EmojiImage* icon = iconAvatar.Get()) {
    if (!listSprites.empty()) icon->emoji = listSprites[size_t(indexRandom)];
    // Hidden until PlayOpening pops it out of the box.
    icon->Owner()->SetActive(false);
  }
  idIcon += 1;
  idEffect = 1;
  PlaceBox(1);
  isOpened = false;

  // Ownership is read before this chest unlocks anything, so the text tells whether the avatar was
  // already owned when it was drawn.
  const bool owned = LoadResourcesData::IsCheckAvatarUnlock(indexRandom, currentType);
  if (engine::Text* t = textAvatarOldNew.Get()) t->SetText(LanguagesManager::GetContentAvatarOldNew(owned));
  if (engine::Text* t = groupAvatar.Get()) {
    // A gift chest can still end up with the default group; it then uses the standard wording.
    const bool themed = IsGiftAvatar && currentType != AvatarTypeGroup::Avatar_Defaults;
    const std::string name = ProfilePopup::GetFullNameAvatarGroupByType(currentType);
    t->SetText(LocalizationSheet::Format(
        themed ? LanguagesManager::Text_IdleEventReward() : LanguagesManager::Text_StandardAvatarReward(),
        {name.empty() ? "" : "\n" + name}));
  }
  for (engine::Object* o : {popupGetReward.Get(), scrollAvatar.Get(), coinObj.Get(), hint1Obj.Get(),
                            hintTargetObj.Get()})
    SetActive(o, false);
  SetActive(tapToOpen, true);
}

void ShowBoxController::OpenChest() {
  if (isOpened) return;
  isOpened = true;  // guards at once: a second tap during the first frames does nothing
  StartCoroutine(PlayOpening());
}

engine::Task ShowBoxController::PlayOpening() {
  SetActive(tapToOpen, false);
  // Keeps the public idEffect within 1 to 25 before it is turned into a template index.
  idEffect = std::clamp(idEffect, 1, 25);
  co_await engine::WaitSeconds(0.2f);
  PlaceBox(2);
  co_await engine::WaitSeconds(0.1f);
  if (!effectTemplates.empty()) {
    const int n = int(effectTemplates.size());
    // Effect numbers start at 1 and wrap around the templates: with 3 entries, effect 1 uses entry
    // 0 and effect 4 uses entry 0 again. Adding n before the second modulo keeps the result from
    // going negative.
    if (engine::Object* source = effectTemplates[size_t(((idEffect - 1) % n + n) % n)].Get()) {
      engine::Object* fx = engine::Object::Instantiate(*source, boxAnchor.Get() ? boxAnchor.Get() : Owner());
      fx->SetName("Effect");
      fx->SetActive(true);
      effect = fx;
      DesFxObjs.push_back(fx);
    }
  }
  if (engine::Scene* scene = Owner()->GetScene()) RewardBoxArt::ShakeCamera(scene->Root());
  co_await engine::WaitSeconds(0.3f);

  engine::Object* bonus = nullptr;
  if (IsGiftAvatar) {
    // One of three bonuses: 2 adds a target hint, 1 adds a hint to the other counter, 0 draws a
    // coin amount. The bonus is credited here, before its display pops in, and does not wait for
    // the collect button. With an empty coinList a draw of 0 grants nothing and bonus stays null,
    // which PopIn and SetActive accept; the waits still run.
    const int r = engine::Random::Range(0, 3);
    if (r == 2) {
      GameController::SetCountingKeyHintTarget(GameController::CountingKeyHintTarget() + 1);
      bonus = hintTargetObj.Get();
    } else if (r == 1) {
      GameController::SetCountingKeyHint1(GameController::CountingKeyHint1() + 1);
      bonus = hint1Obj.Get();
    } else if (!coinList.empty()) {
      const int amount = coinList[size_t(engine::Random::Range(0, int(coinList.size())))];
      GrantCoins(amount);
      if (engine::Text* t = coinText.Get()) t->SetText(MainGrid::FormatNumber(amount));
      bonus = coinObj.Get();
    }
    PopIn(bonus);
    co_await engine::WaitSeconds(1.2f);
    co_await engine::WaitSeconds(0.3f);
  }
  SetActive(bonus, false);
  if (engine::EmojiImage* icon = iconAvatar.Get()) PopIn(icon->Owner(), 0.1f);
  co_await engine::WaitSeconds(0.5f);
  // The collect panel comes last, about 1.1 s after the tap, or 2.6 s for a gift chest with its
  // extra 1.5 s of bonus display.
  PopIn(popupGetReward);
}

void ShowBoxController::GetReward() {
  // isOpened is already true from the first tap on the box, so until the avatar is out it is the
  // hidden panel that keeps the collect button out of reach.
  if (collecting_ || !isOpened) return;
  collecting_ = true;
  StartCoroutine(PlayCollect());
}

engine::Task ShowBoxController::PlayCollect() {
  SetActive(popupGetReward, false);
  engine::Object* list = scrollAvatar.Get();
  engine::Object* content = list ? list->Find("Content") : nullptr;
  if (content) {
    // The list shows the chest's group, each avatar as owned or not yet.
    const int n = int(listSprites.size());
    // Rounds up so that a partly filled last row counts: 10 avatars give (10 + 3) / 4 = 3 rows.
    const int rows = (n + kItemColumns - 1) / kItemColumns;
    for (int i = 0; i < n; ++i) {
      engine::Object* item = content->CreateChild(ItemName(i));
      const int col = i % kItemColumns, row = i / kItemColumns;
      // Each row is centred by its own tile count. With 10 avatars the last row holds min(4, 10 -
      // 8) = 2 tiles, at x = -0.5 * 196 = -98 and +98, while the rows sit at -196, 0 and 196.
      const int inRow = std::min(kItemColumns, n - row * kItemColumns);
      item->Transform().Place({0.5f, 0.5f}, {kItemSize, kItemSize},
                              {(float(col) - float(inRow - 1) / 2) * (kItemSize + kItemGap),
                               (float(row) - float(rows - 1) / 2) * (kItemSize + kItemGap)});
      auto* tile = item->AddComponent<engine::Image>();
      tile->kind = engine::ImageKind::RoundedRect;
      tile->cornerRadius = 36;
      tile->raycastTarget = false;
      EndLevelLook::AddEmoji(item, "Avatar", listSprites[size_t(i)], {0.5f, 0.5f}, kItemSize * 0.72f);
      EndLevelLook::AddEmoji(item, "Lock", "🔒", {0.82f, 0.82f}, 54);
      StyleItem(item, LoadResourcesData::IsCheckAvatarUnlock(i, currentType));
    }
  }
  if (list) PopIn(list, 0.6f);
  co_await engine::WaitSeconds(0.8f);

  // Unlocking follows the styling of the tiles, so a newly won avatar still shows as locked while
  // the icon flies to it. StyleItem below switches the tile to owned on landing.
  LoadResourcesData::SetUnlockAvatar(indexRandom, currentType);
  engine::Object* item = content ? content->Find(ItemName(indexRandom)) : nullptr;
  engine::Object* icon = iconAvatar.Get() ? iconAvatar->Owner() : nullptr;
  if (icon && item) {
    engine::Tweens::MoveWorld(icon, item->Transform().WorldPosition(), 1.f).SetEase(engine::Ease::InOutCubic);
    engine::Tweens::Scale(icon, 1.f, 1.f).SetEase(engine::Ease::InOutCubic);
  }
  // Matches the 1 s flight; the icon is hidden and the tile restyled only once it has arrived.
  // Changing the tween length means changing this wait too.
  co_await engine::WaitSeconds(1.f);

  SetActive(icon, false);
  if (item) {
    StyleItem(item, true);
    engine::Tweens::PunchScale(item, 0.25f, 0.4f, 8, 0.6f);
  }
  co_await engine::WaitSeconds(2.f);
  DestroyBoxAndEffect();
  // Last step on purpose: the opener unloads the scene in this callback, so nothing here may use
  // the controller afterwards.
  if (OnEndCloseEffect) OnEndCloseEffect();
}

// A set onGrantCoins replaces the whole grant, balance and label included. Without it and without
// a game controller no coins are added.
void ShowBoxController::GrantCoins(int amount) {
  if (onGrantCoins) {
    onGrantCoins(amount);
    return;
  }
  GameController* game = GameController::Instance();
  if (!game) return;
  game->SetCoins(game->Coins() + amount);
  if (CoinController* label = CoinController::Instance()) label->SetCoinsText(game->Coins());
}

void ShowBoxController::PlaceBox(int variant) {
  if (engine::Object* old = Lootbox.Get()) engine::Object::Destroy(old);
  // Cleared before the early returns, so an unknown variant or an unset template leaves no box
  // rather than a reference to the destroyed one.
  Lootbox = nullptr;
  if (variant < 0 || size_t(variant) >= boxTemplates.size()) return;
  engine::Object* source = boxTemplates[size_t(variant)].Get();
  if (!source) return;
  engine::Object* box = engine::Object::Instantiate(*source, boxAnchor.Get() ? boxAnchor.Get() : Owner());
  box->SetName(variant == 1 ? "LootboxClosed" : "LootboxOpened");
  box->SetSiblingIndex(0);  // under the tap area and the avatar
  box->SetActive(true);
  Lootbox = box;
  DesIconObjs.push_back(box);
  if (variant == 1) RewardBoxArt::PlayClosedIdle(box);
  else RewardBoxArt::PlayOpenedIdle(box);
}

void ShowBoxController::DestroyBoxAndEffect() {
  for (auto* list : {&DesIconObjs, &DesFxObjs}) {
    for (auto& o : *list)
      if (engine::Object* obj = o.Get()) engine::Object::Destroy(obj);
    list->clear();
  }
  Lootbox = nullptr;
  effect = nullptr;
}

// Redirects the references through the clone map so that a copied controller works on its own
// copied objects. A new UiRef member has to be added here; the loops are split by reference type
// because a braced list needs one element type.
void ShowBoxController::OnCloned(const engine::CloneMap& map) {
  for (auto* list : {&boxTemplates, &effectTemplates, &DesFxObjs, &DesIconObjs})
    for (auto& r : *list) r.Remap(map);
  for (auto* r : {&Lootbox, &effect, &boxAnchor, &scrollAvatar, &popupGetReward, &tapToOpen, &coinObj, &hint1Obj,
                  &hintTargetObj})
    r->Remap(map);
  for (auto* r : {&textAvatarOldNew, &groupAvatar, &coinText}) r->Remap(map);
  iconAvatar.Remap(map);
  collectButton.Remap(map);
  tapArea.Remap(map);
}

}  // namespace Quillo
