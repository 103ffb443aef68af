/*
 * Builds the two reward-box scenes in code and wires their objects into the controller on each
 * scene's root, which then runs the show. Registration ties a scene name to its builder, and the
 * builder fills the scene when that name is loaded. Both scenes share one plan: a dim layer, a box
 * anchor, hidden reward displays and cards, and a set of inactive templates for the controller to
 * copy. Siblings made later are drawn on top, so the order of creation is also the layering.
 */
#include "game/ui/endlevel/RewardBoxScenes.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/endlevel/RewardBoxArt.h"
#include "game/ui/endlevel/ShowBoxController.h"
#include "game/ui/endlevel/ShowBoxRewardLevelController.h"

namespace Quillo {
namespace {
using engine::Color;
using engine::Object;
using engine::Vec2;
namespace Look = EndLevelLook;

constexpr Vec2 kBoxAnchor{0.5f, 0.42f};
constexpr Color kPill{40, 30, 86, 215};

Object* MakeRoot(engine::Scene& scene, const char* name) {
  Object* root = scene.CreateObject(name);
  root->Transform().Stretch();
  Object* dim = root->CreateChild("Dim");
  // The 60 units of overhang exceed the shake of 19.2 units, so no undimmed edge shows.
  dim->Transform().Stretch(-60, -60, -60, -60);  // reaches past the edges while the camera shakes
  auto* image = dim->AddComponent<engine::Image>();
  image->SetColor({22, 16, 50, 205});  // catches every press meant for the game below
  // Fades in from transparent to the colour's own alpha, so the colour must be set first.
  engine::Tweens::Fade(image, 0.f, 0.3f).From();
  return root;
}

// A reward display: the picture and "+N" on a dark pill.
Object* MakeDisplay(Object* parent, const char* name, const char* emoji, engine::Text** text,
                    Vec2 anchor) {
  Object* group = parent->CreateChild(name);
  group->Transform().Place(anchor, {520, 220});
  // The radius of 100 is half the height of 200, which gives the pill its round ends.
  Look::AddRounded(group, "Pill", {0.5f, 0.5f}, {500, 200}, kPill, 100);
  Look::AddEmoji(group, "Icon", emoji, {0.27f, 0.5f}, 170);
  *text = Look::AddText(group, "Amount", "+0", 120, {0.66f, 0.5f}, {280, 170}, Color::White());
  // Hidden until the controller picks the display that matches the reward.
  group->SetActive(false);
  return group;
}

// The icon and "+N" row of the summary card.
Object* MakeSummaryRow(Object* card, const char* name, const char* emoji, engine::Text** text) {
  Object* row = card->CreateChild(name);
  // The rows for the different rewards occupy the same spot on the card, so just one should be
  // visible at a time.
  row->Transform().Place({0.5f, 0.56f}, {420, 150});
  Look::AddEmoji(row, "Icon", emoji, {0.25f, 0.5f}, 130);
  *text = Look::AddText(row, "Amount", "+0", 100, {0.66f, 0.5f}, {240, 140}, Look::kInk);
  row->SetActive(false);
  return row;
}

// Being a template, this serves both controllers without a common base; a controller needs just
// the `boxTemplates` and `effectTemplates` members.
template <class Controller>
void AddTemplates(Object* root, Controller* c, int bursts) {
  Object* templates = root->CreateChild("Templates");
  // The inactive parent keeps the templates hidden even if one of them is switched on by itself.
  templates->SetActive(false);
  // Slot 0 is deliberately empty: index 1 is the closed box and index 2 the opened one.
  c->boxTemplates = {nullptr, RewardBoxArt::BuildClosedBox(templates, "BoxClosed"),
                     RewardBoxArt::BuildOpenedBox(templates, "BoxOpened")};
  for (int i = 1; i <= bursts; ++i)
    c->effectTemplates.push_back(RewardBoxArt::BuildBurst(templates, "Burst" + std::to_string(i), i));
}
}  // namespace

// The names are the contract with the code that loads the scenes; RewardLevelPopup holds the first
// one as a string of its own, so the two must be changed together.
void RegisterRewardBoxScenes() {
  engine::SceneManager::Register(kSceneEffectOpenRewardLevel, BuildSceneEffectOpenRewardLevel);
  engine::SceneManager::Register(kSceneEffectOpenChest, BuildSceneEffectOpenChest);
}

// Lays out the level reward scene: displays for coins and two kinds of hint at the box, and a
// summary card below with a matching row for each. Exactly which is shown is left to the
// controller, so the builder hides them all.
void BuildSceneEffectOpenRewardLevel(engine::Scene& scene) {
  // The controller sits on the scene's root object, where openers look for it.
  Object* root = MakeRoot(scene, "RewardLevelEffect");
  auto* c = root->AddComponent<ShowBoxRewardLevelController>();
  Object* anchor = root->CreateChild("BoxAnchor");
  anchor->Transform().Place(kBoxAnchor, {600, 600});
  c->boxAnchor = anchor;

  Object* displays = root->CreateChild("Displays");
  displays->Transform().Stretch();
  // One variable receives the text of each display in turn, so it must be stored in its field
  // before the next MakeDisplay or MakeSummaryRow call overwrites it.
  engine::Text* text = nullptr;
  c->coinsGroup = MakeDisplay(displays, "CoinsGroup", "🪙", &text, kBoxAnchor);
  c->textcoins = text;
  c->hintRandomGroup = MakeDisplay(displays, "HintRandomGroup", "💡", &text, kBoxAnchor);
  c->textHintRandom = text;
  c->hintTargetGroup = MakeDisplay(displays, "HintTargetGroup", "🎯", &text, kBoxAnchor);
  c->textHintTarget = text;

  // The card follows the displays and is therefore drawn over them where they overlap.
  Object* card = Look::AddRounded(root, "PopupGroup", {0.5f, 0.76f}, {860, 460}, Color::White(), 56)->Owner();
  c->popupGroup = card;
  c->textContent = Look::AddText(card, "TextContent", "", 56, {0.5f, 0.2f}, {780, 110}, Look::kInk);
  c->coinsGroup2 = MakeSummaryRow(card, "CoinsGroup2", "🪙", &text);
  c->textcoins2 = text;
  c->hintRandomGroup2 = MakeSummaryRow(card, "HintRandomGroup2", "💡", &text);
  c->textHintRandom2 = text;
  c->hintTargetGroup2 = MakeSummaryRow(card, "HintTargetGroup2", "🎯", &text);
  c->textHintTarget2 = text;
  c->textKind = Look::AddText(card, "TextKind", "", 44, {0.5f, 0.85f}, {780, 90}, Look::kSoftInk, false);
  card->SetActive(false);

  AddTemplates(root, c, 3);
}

// Lays out the chest scene, which adds a tap area, an avatar list and a claim button to the shared
// plan. The controller gets the button objects but no handlers are connected here.
void BuildSceneEffectOpenChest(engine::Scene& scene) {
  Object* root = MakeRoot(scene, "ChestEffect");
  auto* c = root->AddComponent<ShowBoxController>();
  Object* anchor = root->CreateChild("BoxAnchor");
  anchor->Transform().Place(kBoxAnchor, {600, 600});
  c->boxAnchor = anchor;
  Object* tap = anchor->CreateChild("TapArea");
  tap->Transform().Stretch();
  auto* tapImage = tap->AddComponent<engine::Image>();
  // Fully transparent, yet it still takes input, which gives the button an area to press across
  // the whole 600 by 600 anchor.
  tapImage->SetColor({255, 255, 255, 0});
  auto* tapButton = tap->AddComponent<engine::Button>();
  // A pressed scale of 1 switches off the shrinking, which would make no sense on an invisible
  // area.
  tapButton->pressedScale = 1;
  c->tapArea = tapButton;

  c->groupAvatar = Look::AddText(root, "GroupAvatar", "", 62, {0.5f, 0.13f}, {960, 200}, Color::White());
  c->tapToOpen = Look::AddEmoji(root, "TapToOpen", "👆", {0.5f, 0.64f}, 140)->Owner();
  // The pointing hand starts pulsing as soon as the scene is built, between full size and 85
  // percent, without the controller's help.
  engine::Tweens::Scale(c->tapToOpen.Get(), 0.85f, 0.5f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);

  Object* bonus = root->CreateChild("Bonus");
  bonus->Transform().Stretch();
  engine::Text* text = nullptr;
  c->coinObj = MakeDisplay(bonus, "CoinObj", "🪙", &text, kBoxAnchor);
  c->coinText = text;
  c->hint1Obj = MakeDisplay(bonus, "Hint1Obj", "💡", &text, kBoxAnchor);
  // A hint bonus is fixed at one, so its text is written here and not handed to the controller;
  // the coin text is, because its amount varies.
  text->SetText("+1");
  c->hintTargetObj = MakeDisplay(bonus, "HintTargetObj", "🎯", &text, kBoxAnchor);
  text->SetText("+1");

  // Both this card and the avatar list start hidden, and they overlap in the lower part of the
  // screen; the list, made later, lies on top.
  Object* reward = Look::AddRounded(root, "PopupGetReward", {0.5f, 0.78f}, {860, 400}, Color::White(), 56)->Owner();
  c->popupGetReward = reward;
  c->textAvatarOldNew = Look::AddText(reward, "TextAvatarOldNew", "", 54, {0.5f, 0.28f}, {780, 140}, Look::kInk);
  c->collectButton = Look::AddButton(reward, "CollectButton", "Key.UI.Claim", {0.5f, 0.72f}, {420, 130});
  reward->SetActive(false);

  Object* list = Look::AddRounded(root, "ScrollAvatar", {0.5f, 0.76f}, {860, 480}, {255, 255, 255, 235}, 56)->Owner();
  Object* content = list->CreateChild("Content");
  content->Transform().Stretch();
  c->scrollAvatar = list;
  list->SetActive(false);

  // Above the list, so the won avatar flies over it into its tile.
  Object* icon = root->CreateChild("IconAvatar");
  icon->Transform().Place(kBoxAnchor, {170, 170});
  // The icon is laid out at its final tile size and enlarged by scale: 170 times 2.4 shows it at
  // 408. Returning the scale to 1 makes it fit a tile.
  icon->Transform().SetLocalScale({2.4f, 2.4f});
  auto* iconImage = icon->AddComponent<engine::EmojiImage>();
  iconImage->raycastTarget = false;
  c->iconAvatar = iconImage;
  icon->SetActive(false);

  AddTemplates(root, c, 3);
}

}  // namespace Quillo
