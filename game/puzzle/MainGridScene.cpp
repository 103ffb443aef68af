/*
 * Builds the puzzle scene in code: the services, a canvas with the home and game pages, the popups
 * and the game controller. Small helpers make single widgets; BuildHome and BuildGame combine them
 * and store the results in the page components, and BuildGame also hands the controller its board
 * views. Order matters throughout: the controller is created before the pages but joins the scene
 * after them, and siblings are created from back to front. Register hands Build to the scene
 * manager under the scene's name.
 */
#include "game/puzzle/MainGridScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SaveManager.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/SoundManager.h"
#include "game/puzzle/CoinController.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameScreen.h"
#include "game/puzzle/HomeScreen.h"
#include "game/puzzle/LetterWheel.h"
#include "game/puzzle/LetterWheelView.h"
#include "game/puzzle/SelectedLetters.h"
#include "game/puzzle/WordBoardGrid.h"
#include "game/puzzle/WordBoardList.h"
#include "game/puzzle/WordBoardView.h"
#include "game/text/LanguagesManager.h"
#include "game/time/GameData.h"
#include "game/time/TimeControllerLocal.h"
#include "game/time/TimeLoopController.h"
#include "game/ui/EndLevelPopups.h"
#include "game/ui/UIController.h"

namespace Quillo::MainGrid {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr Color kInk{59, 53, 97, 255};
constexpr Color kGreen{97, 201, 49, 255};
constexpr Color kGreenDark{64, 150, 28, 255};
// An alpha of 215 out of 255 lets about 16 percent of the background show through.
constexpr Color kPanel{255, 255, 255, 215};
constexpr Color kTrack{236, 233, 246, 255};

engine::Text* AddText(Object* parent, const char* name, const std::string& text, float size, Vec2 anchor,
                      Vec2 box, Color color, engine::FontStyle style = engine::FontStyle::Bold) {
  Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, box);
  auto* t = o->AddComponent<engine::Text>();
  t->SetText(text);
  t->fontSize = size;
  // Best fit shrinks a long text to stay in its box, but not below 60 percent of the wanted size:
  // a size of 50 may drop to 30.
  t->bestFit = true;
  t->maxSize = size;
  t->minSize = size * 0.6f;
  t->fontStyle = style;
  t->hAlign = engine::HAlign::Center;
  t->vAlign = engine::VAlign::Middle;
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
  // Shapes made here are decoration unless the caller says otherwise, so they let presses through;
  // AddGreenButton turns this back on for its face. A radius of half the height gives fully round
  // ends.
  image->raycastTarget = false;
  return image;
}

engine::Image* AddPicture(Object* parent, const char* name, const std::string& path) {
  Object* o = parent->CreateChild(name);
  o->Transform().Stretch();
  auto* image = o->AddComponent<engine::Image>();
  image->raycastTarget = false;
  // An empty path leaves the image without a picture, as BuildGame does for its two background
  // layers.
  if (!path.empty()) image->SetPicture(path);
  return image;
}

// An area of the page between two heights (fractions of the page), with side margins.
Object* AddArea(Object* parent, const char* name, float top, float bottom, float margin) {
  Object* o = parent->CreateChild(name);
  // Heights count from the top of the page: the top bar spans 0 to 0.1, and the wheel area ends at
  // 0.985.
  o->Transform().SetAnchors({0, top}, {1, bottom});
  o->Transform().SetPivot({0.5f, 0.5f});
  o->Transform().SetAnchoredPosition({0, 0});
  // With stretched anchors the size is relative to the anchored span, and the centred pivot splits
  // the loss evenly: a margin of 36 makes the area 72 narrower, 36 on each side.
  o->Transform().SetSizeDelta({-2 * margin, 0});
  return o;
}

// A rounded green button with a darker base below its face and a bold white label.
engine::Button* AddGreenButton(Object* parent, const char* name, Vec2 anchor, Vec2 size, engine::Text** label) {
  // `label` receives the caption's text component and must not be null. For the 600 by 180 play
  // button, the caption gets a size of 75.6 in a box 540 wide.
  Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, size);
  // The base is created before the face so that it lies behind it. Moving it down by 12 leaves its
  // lower edge visible as the button's darker rim.
  AddRounded(o, "Base", {0.5f, 0.5f}, size, kGreenDark, size.y / 2)->Owner()->Transform().SetAnchoredPosition({0, 12});
  engine::Image* face = AddRounded(o, "Face", {0.5f, 0.5f}, size, kGreen, size.y / 2);
  // AddRounded turned presses off, and the button needs a graphic that catches them; the base
  // stays without.
  face->raycastTarget = true;
  auto* button = o->AddComponent<engine::Button>();
  *label = AddText(o, "Label", "", size.y * 0.42f, {0.5f, 0.5f}, {size.x - 60, size.y}, Color::White());
  return button;
}

// A translucent pill with a coin and the balance.
engine::Text* AddCoinPill(Object* parent, Vec2 anchor) {
  engine::Image* pill = AddRounded(parent, "CoinContainer", anchor, {270, 96}, kPanel, 48);
  Object* coin = pill->Owner()->CreateChild("CoinIcon");
  coin->Transform().Place({0, 0.5f}, {80, 80}, {52, 0});
  auto* emoji = coin->AddComponent<engine::EmojiImage>();
  emoji->emoji = "\xF0\x9F\xAA\x99";  // coin
  emoji->raycastTarget = false;
  engine::Text* text = AddText(pill->Owner(), "CoinsText", "0", 50, {0.5f, 0.5f}, {150, 80}, kInk);
  // Shifted right of the centre to leave the left end of the pill to the coin.
  text->Owner()->Transform().SetAnchoredPosition({38, 0});
  return text;
}

// Each widget the page updates later must be stored in `home` here. HomeScreen skips unset
// references without a message, so a forgotten assignment shows up only as a text or bar that
// never changes.
HomeScreen* BuildHome(Object* screens) {
  Object* page = screens->CreateChild("HomeScreen");
  page->Transform().Stretch();
  auto* home = page->AddComponent<HomeScreen>();
  home->showTransition.animate = home->hideTransition.animate = true;
  home->showTransition.animationType = home->hideTransition.animationType = Vesk::TransitionInfo::Type::Fade;

  AddPicture(page, "Background", "Backgrounds/bg_menu.png");
  home->coinsText = AddCoinPill(page, {0.83f, 0.055f});
  AddText(page, "Title", "Lettrova", 170, {0.5f, 0.2f}, {1000, 220}, kInk);

  engine::Image* card = AddRounded(page, "HouseCard", {0.5f, 0.47f}, {820, 430}, kPanel, 64);
  Object* house = card->Owner()->CreateChild("HouseIcon");
  house->Transform().Place({0.5f, 0.3f}, {170, 170});
  auto* houseEmoji = house->AddComponent<engine::EmojiImage>();
  houseEmoji->emoji = "\xF0\x9F\x8F\xA1";  // house with garden
  houseEmoji->raycastTarget = false;
  home->houseName = AddText(card->Owner(), "HouseName", "", 58, {0.5f, 0.6f}, {740, 80}, kInk);
  engine::Image* track = AddRounded(card->Owner(), "ProgressTrack", {0.5f, 0.78f}, {600, 44}, kTrack, 22);
  engine::Image* fill = AddRounded(track->Owner(), "ProgressFill", {0.5f, 0.5f}, {600, 44}, kGreen, 22);
  // The fill has the same size as its track, so an amount of 1 covers it completely. It starts
  // empty until HomeScreen::Refresh sets the real share.
  fill->fillAmount = 0;
  home->progressFill = fill;
  home->progressText = AddText(card->Owner(), "ProgressText", "", 38, {0.5f, 0.9f}, {400, 50}, kInk,
                               engine::FontStyle::Regular);

  engine::Text* label = nullptr;
  home->playButton = AddGreenButton(page, "PlayButton", {0.5f, 0.76f}, {600, 180}, &label);
  home->playButtonText = label;
  return home;
}

// `gc` must already exist, though it is not in the scene yet: its view pointers are set here,
// before it wakes and uses them.
GameScreen* BuildGame(Object* screens, GameController* gc) {
  Object* page = screens->CreateChild("GameScreen");
  page->Transform().Stretch();
  auto* game = page->AddComponent<GameScreen>();
  game->showTransition.animate = game->hideTransition.animate = true;
  game->showTransition.animationType = game->hideTransition.animationType = Vesk::TransitionInfo::Type::Fade;

  game->background = AddPicture(page, "Background", "");
  engine::Image* fade = AddPicture(page, "BackgroundFade", "");
  // This layer is created after the background, so it lies over it, and it starts switched off.
  fade->Owner()->SetActive(false);
  game->backgroundFade = fade;

  // Top bar: back button, level caption, coins.
  Object* topBar = AddArea(page, "TopBar", 0.0f, 0.1f, 0);
  Object* back = topBar->CreateChild("BackButton");
  back->Transform().Place({0.09f, 0.55f}, {120, 120});
  auto* backImage = back->AddComponent<engine::Image>();
  backImage->kind = engine::ImageKind::Ellipse;
  backImage->SetColor(kPanel);
  game->backButton = back->AddComponent<engine::Button>();
  AddText(back, "Arrow", "\xE2\x80\xB9", 110, {0.5f, 0.44f}, {100, 120}, kInk);  // ‹
  // The plate comes before the caption so that the text is drawn on top of it.
  AddRounded(topBar, "LevelCaptionBack", {0.5f, 0.55f}, {400, 100}, kPanel, 50);
  game->levelCaption = AddText(topBar, "LevelCaption", "", 56, {0.5f, 0.55f}, {360, 90}, kInk);
  game->coinsText = AddCoinPill(topBar, {0.83f, 0.55f});

  // The board over the upper part, the selected letters below it, the wheel at the bottom.
  Object* boardArea = AddArea(page, "BoardArea", 0.115f, 0.54f, 36);
  Object* selectedArea = AddArea(page, "SelectedLettersArea", 0.548f, 0.608f, 60);
  Object* wheelArea = AddArea(page, "WheelArea", 0.615f, 0.985f, 60);
  game->boardArea = boardArea;
  game->selectedLettersArea = selectedArea;
  game->wheelArea = wheelArea;
  gc->wordBoardGrid = BuildWordBoardGrid(boardArea);
  gc->wordBoardList = BuildWordBoardList(boardArea);
  gc->selectedLetters = BuildSelectedLetters(selectedArea);
  gc->letterWheel = BuildLetterWheel(wheelArea);

  // Blocks every press on the page while a completed level winds down.
  Object* overlay = page->CreateChild("Overlay");
  // As the last child of the page, the overlay lies above all its other content, which lets it
  // catch presses first.
  overlay->Transform().Stretch();
  // An alpha of 1 out of 255 is practically invisible, so the page looks unchanged while the
  // overlay is active.
  overlay->AddComponent<engine::Image>()->SetColor({255, 255, 255, 1});
  overlay->SetActive(false);
  game->overlay = overlay;
  // The page and the controller share this one object, so either can switch it.
  gc->overlay = overlay;
  // Climbs from the page over "Screens" to "MainCanvas"; another level between them would make
  // this the wrong object.
  gc->MainCanvas = page->Parent()->Parent();
  return game;
}

}  // namespace

std::string FormatNumber(int value) {
  // Widened to 64 bits before the sign is flipped, because the lowest int has no positive
  // counterpart in int.
  std::string digits = std::to_string(value < 0 ? -int64_t(value) : int64_t(value));
  // Dots go in from the right, so the positions still to come stay valid: 1234567 gets one at 4,
  // then at 1, and becomes 1.234.567. Stopping above 0 keeps 123456 from starting with a dot.
  if (digits.size() > 3)
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), ".");
  // The sign is added last so that it does not count as a digit in the grouping.
  return value < 0 ? "-" + digits : digits;
}

void Build(engine::Scene& scene) {
  // The save manager comes first: the game controller reads its entry as it wakes.
  scene.CreateObject("SaveManager")->AddComponent<Vesk::SaveManager>();
  scene.CreateObject("Sound")->AddComponent<Vesk::SoundManager>();
  Object* services = scene.CreateObject("Services");
  services->AddComponent<LanguagesManager>();
  services->AddComponent<TimeLoopController>();
  services->AddComponent<TimeControllerLocal>();
  services->AddComponent<GameData>();
  services->AddComponent<UIController>();
  services->AddComponent<CoinController>();

  // The controller is built now so the pages can hand it their views; its object goes last, so
  // every view is awake when it wires them.
  std::unique_ptr<Object> controllerObject = Object::Create("GameController");
  auto* gc = controllerObject->AddComponent<GameController>();

  Object* canvas = scene.CreateObject("MainCanvas");
  canvas->Transform().Stretch();
  Object* screens = canvas->CreateChild("Screens");
  screens->Transform().Stretch();
  auto* screenManager = screens->AddComponent<Vesk::ScreenManager>();
  screenManager->homeScreenId = kHomeScreenId;
  BuildHome(screens);
  BuildGame(screens, gc);

  // Created after "Screens" under the same canvas, so popups appear above the pages.
  Object* popupsObject = canvas->CreateChild("Popups");
  popupsObject->Transform().Stretch();
  auto* popups = popupsObject->AddComponent<Vesk::PopupManager>();
  RegisterEndLevelPopups(*popups, popupsObject);
  // Runs after the end-level popups are registered, so they are already known when placeholders
  // are added.
  popups->RegisterMissingPlaceholders(popupsObject);

  // Only ownership moves to the scene root; the object stays at the same address, so the views and
  // pointers set through `gc` remain valid.
  scene.Root()->AddChild(std::move(controllerObject));
}

void Register() { engine::SceneManager::Register(kSceneName, Build); }

}  // namespace Quillo::MainGrid
