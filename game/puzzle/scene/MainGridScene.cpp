/*
 * Assembles the main scene in code: services, a canvas with the top bar and the pages, and the
 * popups. Build creates the UI controller and the game controller on detached objects, the page
 * builders store the views they make in the fields of these two, and both objects join the scene
 * near the end. The order of calls matters, because BuildGame borrows the caption and coin texts
 * from the top bar and the daily game is built into the home and game pages. Register hands Build
 * to the scene manager under the scene's name.
 */
#include "game/puzzle/scene/MainGridScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/daily/DailyGameSetup.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SaveManager.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/SoundManager.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/controller/GameController.h"
#include "game/events/MiniQuestButton.h"
#include "game/events/quests/QuestPopups.h"
#include "game/puzzle/scene/GameScreen.h"
#include "game/puzzle/hints/HintButtons.h"
#include "game/puzzle/hints/TutorialShowIntro.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/wheel/LetterWheelView.h"
#include "game/puzzle/wheel/SelectedLetters.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/puzzle/words/ExtraWordsView.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"
#include "game/puzzle/board/WordBoardView.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/services/ads/RewardAdButton.h"
#include "game/services/ads/AdPopups.h"
#include "game/services/store/StorePopupSetup.h"
#include "game/text/LanguagesManager.h"
#include "game/time/GameData.h"
#include "game/time/TimeControllerLocal.h"
#include "game/time/TimeLoopController.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/popups/HintDialogs.h"
#include "game/ui/HouseItemUI.h"
#include "game/ui/LevelItemUI.h"
#include "game/ui/LoadingScene.h"
#include "game/ui/MainScreen.h"
#include "game/ui/MapScreen.h"
#include "game/ui/UIController.h"
#include "game/ui/UiKit.h"
#include "game/ui/gifts/GiftPopups.h"
#include "game/ui/popups/BonusWordPopups.h"
#include "game/ui/settings/SettingsButton.h"
#include "game/ui/settings/SettingsPopups.h"
#include "game/ui/tutorials/TutorialPopups.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/text/LocalizedLabel.h"

namespace Quillo::MainGrid {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using namespace UiKit;

// Gives showing and hiding the same animation; the list pages pass Swipe instead of the default
// fade.
void UseFade(Vesk::Screen* screen, Vesk::TransitionInfo::Type type = Vesk::TransitionInfo::Type::Fade) {
  screen->showTransition.animate = screen->hideTransition.animate = true;
  screen->showTransition.animationType = screen->hideTransition.animationType = type;
}

// A small rounded badge with a white caption (the difficulty marks of the play button).
Object* AddBadge(Object* parent, const char* name, const std::string& text, Vec2 anchor, Color color) {
  // The radius of 32 is half the height of 64, which makes the ends fully round.
  engine::Image* pill = AddRounded(parent, name, anchor, {250, 64}, color, 32);
  AddText(pill->Owner(), "Label", text, 36, {0.5f, 0.5f}, {230, 56}, Color::White());
  // Badges start hidden; the returned object is what the UI controller keeps to switch them on.
  pill->Owner()->SetActive(false);
  return pill->Owner();
}

// The shared top bar over every page: back arrow, pack/category captions, level caption, coins.
Object* BuildTopBar(Object* canvas, UIController* ui, CoinController* coins) {
  // Covers the top tenth of the canvas; the page areas below start at 0.11 or lower to stay clear
  // of it.
  Object* bar = AddArea(canvas, "TopBar", 0.0f, 0.1f, 0);
  ui->topbarContainer = bar;

  Object* back = bar->CreateChild("BackButton");
  back->Transform().Place({0.09f, 0.55f}, {120, 120});
  auto* backImage = back->AddComponent<engine::Image>();
  backImage->kind = engine::ImageKind::Ellipse;
  backImage->SetColor(kPanel);
  auto* backButton = back->AddComponent<engine::Button>();
  AddText(back, "Arrow", "\xE2\x80\xB9", 110, {0.5f, 0.44f}, {100, 120}, kInk);  // ‹
  ui->topBarBackButton = back->AddComponent<engine::CanvasGroup>();
  // One button serves all pages, so the current page is looked up at the time of the click.
  // Leaving the game page goes through the game controller, while other pages step back through
  // the screen manager.
  backButton->onClick.Connect(back->LifeWatch(), [] {
    Vesk::ScreenManager* screens = Vesk::ScreenManager::Instance();
    if (!screens) return;
    if (screens->CurrentScreenId() == Vesk::ScreenManager::kGameScreenId) {
      if (GameController* gc = GameController::Instance()) gc->BackToHome(false);
    } else {
      screens->Back();
    }
  });

  ui->topBarPackText = AddText(bar, "PackText", "", 54, {0.47f, 0.42f}, {520, 70}, kInk);
  ui->topBarCategoryText = AddText(bar, "CategoryText", "", 38, {0.47f, 0.75f}, {520, 54}, kInk,
                                   engine::FontStyle::Regular);

  Object* caption = bar->CreateChild("LevelCaption");
  caption->Transform().Place({0.5f, 0.55f}, {400, 100});
  // The caption starts fully transparent, so setting its text alone does not make it visible; the
  // alpha of this group has to be raised as well.
  caption->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
  AddRounded(caption, "Back", {0.5f, 0.5f}, {400, 100}, kPanel, 50);
  ui->topBarLevelText = AddText(caption, "LevelCaptionText", "", 56, {0.5f, 0.5f}, {360, 90}, kInk);

  engine::Image* pill = AddRounded(bar, "CoinContainer", {0.83f, 0.55f}, {270, 96}, kPanel, 48);
  ui->coinContainer = pill->Owner();
  pill->raycastTarget = true;  // a tap on the coins opens the store
  pill->Owner()->AddComponent<engine::Button>()->onClick.Connect(pill->Owner()->LifeWatch(), OpenStore);
  engine::EmojiImage* coin = AddEmoji(pill->Owner(), "CoinIcon", "\xF0\x9F\xAA\x99", {0, 0.5f}, {80, 80});  // coin
  coin->Owner()->Transform().SetAnchoredPosition({52, 0});
  // BuildGame finds this text by the name "CoinsText" under the coin container, so the name and
  // the parent must change in both places together.
  engine::Text* text = AddText(pill->Owner(), "CoinsText", "0", 50, {0.5f, 0.5f}, {150, 80}, kInk);
  text->Owner()->Transform().SetAnchoredPosition({38, 0});
  // The coin controller and the game page share this one text object, so both write to the same
  // balance display.
  coins->coinsText = text;
  coins->animateTo = coin->Owner();
  SettingsButton::Build(bar);
  return bar;
}

MainScreen* BuildHome(Object* screens, UIController* ui) {
  Object* page = screens->CreateChild("HomeScreen");
  page->Transform().Stretch();
  auto* home = page->AddComponent<MainScreen>();
  UseFade(home);

  AddText(page, "Title", "Lettrova", 170, {0.5f, 0.18f}, {1000, 220}, kInk);

  engine::Image* card = AddRounded(page, "HouseCard", {0.5f, 0.46f}, {840, 470}, kPanel, 64);
  Object* house = card->Owner()->CreateChild("House");
  house->Transform().Stretch();
  home->house = house;
  AddEmoji(house, "HouseIcon", "\xF0\x9F\x8F\xA1", {0.5f, 0.27f}, {180, 180});  // house with garden
  home->nameHouse = AddText(card->Owner(), "HouseName", "", 60, {0.5f, 0.58f}, {760, 80}, kInk);
  Object* track = AddRounded(card->Owner(), "Slider", {0.5f, 0.76f}, {620, 48}, kTrack, 24)->Owner();
  Object* fillArea = track->CreateChild("FillArea");
  fillArea->Transform().Stretch(6, 6, 6, 6);
  Object* fill = AddRounded(fillArea, "Fill", {0.5f, 0.5f}, {0, 0}, kGreen, 18)->Owner();
  // Anchored to the left edge over the full height with no width, so the bar starts empty. The
  // slider receives it below as the part it fills.
  fill->Transform().SetAnchors({0, 0}, {0, 1});
  fill->Transform().SetSizeDelta({0, 0});
  auto* slider = track->AddComponent<engine::Slider>();
  slider->fillRect = fill;
  // The slider only displays progress and must not react to the player's drag.
  slider->interactable = false;
  home->slider = slider;
  home->textProgress = AddText(card->Owner(), "ProgressText", "", 40, {0.5f, 0.9f}, {400, 54}, kInk,
                               engine::FontStyle::Regular);

  engine::Text* label = nullptr;
  engine::Button* play = AddPillButton(page, "PlayButton", {0.5f, 0.74f}, {620, 190}, &label);
  home->playButton = play->Owner();
  ui->playButton = play;
  ui->playButtonText = label;
  // Both badges use the same anchor, just above the button's top edge, so they would cover each
  // other if shown together.
  ui->difficultyImage = AddBadge(play->Owner(), "BadgeHard", "Schwer", {0.5f, -0.08f}, {243, 146, 38, 255});
  ui->veryDifficultyImage = AddBadge(play->Owner(), "BadgeVeryHard", "Sehr schwer", {0.5f, -0.08f}, {224, 72, 72, 255});
  engine::EmojiImage* chest = AddEmoji(play->Owner(), "ChestReward", "\xF0\x9F\x8E\x81", {0.95f, 0.12f}, {110, 110});  // gift
  chest->Owner()->SetActive(false);
  ui->chestRewardIcon = chest->Owner();

  // The row of round buttons under the play button: the level list, the quest-waiting note.
  Object* group = page->CreateChild("ButtonGroups");
  group->Transform().Place({0.5f, 0.88f}, {840, 150});
  home->buttonGroups = group;
  // Read right after Place, so the field holds the row's resting position before anything can move
  // it.
  home->posButtonGroupDefault = group->Transform().AnchoredPosition();
  // Makes a circle, as the radius of 70 is half of 140, with an emoji on it. The image must accept
  // presses because the button sits on the same object; no click handler is attached here.
  auto roundButton = [&](const char* name, const char* emoji, Vec2 anchor) {
    Object* o = AddRounded(group, name, anchor, {140, 140}, kPanel, 70)->Owner();
    o->GetComponent<engine::Image>()->raycastTarget = true;
    o->AddComponent<engine::Button>();
    AddEmoji(o, "Icon", emoji, {0.5f, 0.5f}, {86, 86});
    return o;
  };
  home->btnLevelList = roundButton("LevelListButton", "\xF0\x9F\x97\xBA", {0.12f, 0.5f});  // map
  home->btnQuestWaiting = roundButton("QuestWaitingButton", "\xE2\x8F\xB3", {0.88f, 0.5f});
  // Shares its spot with the quest button made next, so it has to start hidden.
  home->btnQuestWaiting->SetActive(false);
  home->btnQuest = MiniQuestButton::Build(group, {0.88f, 0.5f});  // shown only while no waiting note is

  // The first-time highlight of the play button: a dimmed layer with a copy of the button.
  Object* intro = page->CreateChild("IntroPlay");
  intro->Transform().Stretch();
  intro->AddComponent<engine::Image>()->SetColor({20, 16, 40, 150});
  engine::Text* copyLabel = nullptr;
  // The layer stretches over the whole page, so the same anchor and size put this copy exactly
  // over the real play button.
  engine::Button* copy = AddPillButton(intro, "PlayButtonTemp", {0.5f, 0.74f}, {620, 190}, &copyLabel);
  copyLabel->SetText(LanguagesManager::Text("Key.TextLevel", {"6"}));
  // Hides the layer first, then passes the tap on to the UI controller, so the highlight does not
  // stay up over what follows.
  copy->onClick.Connect(intro->LifeWatch(), [intro] {
    intro->SetActive(false);
    if (UIController* u = UIController::Instance()) u->OnMainScreenPlayClicked();
  });
  AddEmoji(intro, "Pointer", "\xF0\x9F\x91\x86", {0.62f, 0.83f}, {140, 140});  // pointing hand
  intro->SetActive(false);
  home->introPlay = intro;
  home->playButtonTemp = copy->Owner();
  return home;
}

// Builds the puzzle page and hands its views to the game controller and the UI controller. The top
// bar must exist already, since the level caption and the coin text are taken from it.
GameScreen* BuildGame(Object* screens, GameController* gc, UIController* ui) {
  Object* page = screens->CreateChild("GameScreen");
  page->Transform().Stretch();
  auto* game = page->AddComponent<GameScreen>();
  UseFade(game);

  game->background = AddPicture(page, "Background", "");
  // Made after the background, so it draws above it and can fade in over the old picture.
  engine::Image* fade = AddPicture(page, "BackgroundFade", "");
  fade->Owner()->SetActive(false);
  game->backgroundFade = fade;
  // The shared top bar carries the caption and the coins of this page.
  game->levelCaption = ui->topBarLevelText;
  // Without a coin container the reference stays empty, and GameScreen::Refresh then skips the
  // coin text.
  game->coinsText = ui->coinContainer ? ui->coinContainer->Find("CoinsText")->GetComponent<engine::Text>() : nullptr;

  // The board over the upper part, the selected letters below it, the wheel at the bottom.
  Object* boardArea = AddArea(page, "BoardArea", 0.115f, 0.54f, 36);
  // The three areas are bands given as fractions of the page height: 0.115 to 0.54, 0.548 to 0.608
  // and 0.615 to 0.985. Moving one edge means checking its neighbour, or the areas overlap.
  Object* selectedArea = AddArea(page, "SelectedLettersArea", 0.548f, 0.608f, 60);
  Object* wheelArea = AddArea(page, "WheelArea", 0.615f, 0.985f, 60);
  game->boardArea = boardArea;
  game->selectedLettersArea = selectedArea;
  game->wheelArea = wheelArea;
  // Grid and list board are both built into the same area, and the game controller holds a
  // reference to each.
  gc->wordBoardGrid = BuildWordBoardGrid(boardArea);
  gc->wordBoardList = BuildWordBoardList(boardArea);
  gc->selectedLetters = BuildSelectedLetters(selectedArea);
  gc->letterWheel = BuildLetterWheel(wheelArea);
  HintButtons* hints = HintButtons::Build(wheelArea);
  gc->hintButtons = hints;
  ui->btnHint = hints->randomButton->Owner();
  ui->coinsPerHintText = hints->randomPrice;
  // The icon is reached through the price text's parent, so each hint button has to keep a child
  // named "Coin" beside its price.
  ui->coinsIconHint = hints->randomPrice->Owner()->Parent()->Find("Coin");
  ui->btnHintTarget = hints->targetButton->Owner();
  ui->coinsPerTargetHintText = hints->targetPrice;
  ui->coinsTargetHintIcon = hints->targetPrice->Owner()->Parent()->Find("Coin");
  ui->coinsPerMultiHintText = hints->multiPrice;
  // The bonus-word display top left of the wheel, the dictionary button top right: clear of the
  // disc, the hint buttons and the shuffle button at every wheel size.
  Object* bonusArea = wheelArea->CreateChild("BonusWordArea");
  bonusArea->Transform().Place({0, 0}, {170, 170}, {50, 110});
  gc->extraWords = BuildExtraWords(bonusArea);
  Object* dictionaryArea = wheelArea->CreateChild("DictionaryArea");
  // Mirrors the bonus area: 50 units in from the right edge instead of the left, at the same
  // height.
  dictionaryArea->Transform().Place({1, 0}, {170, 170}, {-50, 110});
  gc->dictionaryButton = BuildDictionaryButton(dictionaryArea);
  // Added to the page after the board, letters and wheel, so the hand and the text box draw above
  // them.
  gc->tutorialShowIntro = TutorialShowIntro::Build(page);
  ui->btnAdToReward = RewardAdButton::Build(page, {0.9f, 0.135f})->Owner();

  // Blocks every press on the page while a completed level winds down.
  Object* overlay = page->CreateChild("Overlay");
  overlay->Transform().Stretch();
  // An alpha of 1 out of 255 leaves the layer practically invisible while there is still an image
  // to take the presses.
  overlay->AddComponent<engine::Image>()->SetColor({255, 255, 255, 1});
  overlay->SetActive(false);
  game->overlay = overlay;
  gc->overlay = overlay;
  // Climbs from the page to "Screens" and on to the canvas. Another object put between them would
  // make this the wrong one.
  gc->MainCanvas = page->Parent()->Parent();
  return game;
}

// A scrolling list page below the top bar; returns the content object the items go into.
Object* BuildListPage(Object* screens, const char* name, const char* id, Object** page) {
  *page = screens->CreateChild(name);
  (*page)->Transform().Stretch();
  // Both list pages use the same component class, so the id is what tells them apart for the
  // screen manager.
  auto* screen = (*page)->AddComponent<MapScreen>(id);
  UseFade(screen, Vesk::TransitionInfo::Type::Swipe);
  Object* view = AddArea(*page, "Viewport", 0.11f, 0.99f, 40);
  // The nearly invisible image fills the whole viewport, including the gaps between items, and the
  // mask below cuts off items that scroll past its edges.
  view->AddComponent<engine::Image>()->SetColor({255, 255, 255, 1});
  view->AddComponent<engine::RectMask>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  Object* content = view->CreateChild("Content");
  // Spans the viewport's width and hangs from its top edge. With the pivot at the top as well, the
  // list grows downwards as its height increases.
  content->Transform().SetAnchors({0, 0}, {1, 0});
  content->Transform().SetPivot({0.5f, 0});
  content->Transform().SetAnchoredPosition({0, 0});
  content->Transform().SetSizeDelta({0, 0});
  auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
  // The height set above is 0 and comes from the content's preferred size instead, so the caller
  // has to add a layout group to the returned object, as BuildLists does.
  fitter->verticalFit = engine::FitMode::PreferredSize;
  scroll->content = content;
  scroll->viewport = view;
  return content;
}

// Fills both list pages with a layout and an item template: a single column for the packs, a grid
// for the levels. The containers and templates go to the UI controller, which has to have them
// before it wakes.
void BuildLists(Object* screens, UIController* ui) {
  Object* packPage = nullptr;
  Object* packs = BuildListPage(screens, "PackScreen", UIController::kPackScreenId, &packPage);
  auto* column = packs->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 24;
  column->padding = {0, 10, 0, 40};
  column->childAlignment = engine::ChildAlignment::UpperCenter;
  ui->houseListContainer = packs;
  // The template is built under the page and not in the content object, so the column does not lay
  // it out as a list item.
  ui->houseItemTemplate = HouseItemUI::BuildTemplate(packPage);

  Object* levelPage = nullptr;
  Object* levels = BuildListPage(screens, "LevelScreen", UIController::kLevelScreenId, &levelPage);
  auto* grid = levels->AddComponent<engine::GridLayoutGroup>();
  // Four cells and the three gaps between them take 4 x 190 + 3 x 20 = 820 units of width; a
  // change to the size, spacing or column count has to fit the viewport.
  grid->cellSize = {190, 190};
  grid->spacing = {20, 24};
  grid->constraint = engine::GridConstraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->padding = {40, 30, 0, 40};
  grid->childAlignment = engine::ChildAlignment::UpperCenter;
  ui->levelListContainer = levels;
  ui->levelItemTemplate = LevelItemUI::BuildTemplate(levelPage);
}

}  // namespace

// Groups digits in threes with dots, working from the right so that the positions still to come
// stay valid. For 1234567 the loop inserts at 4, giving 1234.567, and then at 1, giving 1.234.567.
// Up to three digits stay unchanged.
std::string FormatNumber(int value) {
  // Widened to 64 bits before the sign is flipped, because the smallest int has no positive
  // counterpart in int.
  std::string digits = std::to_string(value < 0 ? -int64_t(value) : int64_t(value));
  if (digits.size() > 3)
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), ".");
  // The sign is added after grouping so that it does not count as a digit; otherwise -123 would
  // turn into -.123.
  return value < 0 ? "-" + digits : digits;
}

// Creates the whole object tree in dependency order. The pointers ui and gc are used throughout,
// although their objects belong to local owners until they are handed to the scene root near the
// end.
void Build(engine::Scene& scene) {
  // The save manager comes first: the game controller reads its entry as it wakes.
  scene.CreateObject("SaveManager")->AddComponent<Vesk::SaveManager>();
  scene.CreateObject("Sound")->AddComponent<Vesk::SoundManager>();
  Object* services = scene.CreateObject("Services");
  services->AddComponent<LanguagesManager>();
  services->AddComponent<TimeLoopController>();
  services->AddComponent<TimeControllerLocal>();
  services->AddComponent<GameData>();
  // The UI controller wakes after the pages exist (its pools copy their templates).
  std::unique_ptr<Object> uiObject = Object::Create("UIController");
  auto* ui = uiObject->AddComponent<UIController>();
  // Created before the canvas because BuildTopBar fills in its coin text and the icon it animates
  // to.
  auto* coins = services->AddComponent<CoinController>();

  // The controller is built now so the pages can hand it their views; its object goes last, so
  // every view is awake when it wires them.
  std::unique_ptr<Object> controllerObject = Object::Create("GameController");
  auto* gc = controllerObject->AddComponent<GameController>();

  Object* canvas = scene.CreateObject("MainCanvas");
  canvas->Transform().Stretch();
  // The first child of the canvas, so the pages and the top bar draw over it.
  ui->backgroundImage = AddPicture(canvas, "MenuBackground", ui->mainBackgroundSprite);
  Object* screens = canvas->CreateChild("Screens");
  screens->Transform().Stretch();
  auto* screenManager = screens->AddComponent<Vesk::ScreenManager>();
  screenManager->homeScreenId = kHomeScreenId;
  // The top bar is made first so the pages can share its caption and coins; it draws above them.
  Object* topBar = BuildTopBar(canvas, ui, coins);
  MainScreen* home = BuildHome(screens, ui);
  GameScreen* game = BuildGame(screens, gc, ui);
  BuildLists(screens, ui);
  topBar->SetAsLastSibling();

  // Created after the top bar was moved to the end, so popups draw above the bar as well as the
  // pages.
  Object* popupsObject = canvas->CreateChild("Popups");
  popupsObject->Transform().Stretch();
  auto* popups = popupsObject->AddComponent<Vesk::PopupManager>();
  RegisterEndLevelPopups(*popups, popupsObject);
  RegisterAdPopups(*popups, popupsObject);
  RegisterBonusWordPopups(*popups, popupsObject);
  RegisterGiftPopups(*popups, popupsObject);
  RegisterHintDialogs(*popups, popupsObject);
  RegisterQuestPopups(*popups, popupsObject);
  // Needs the home page's button row and the game page, so it can only run once both are built.
  BuildDailyGame(home->buttonGroups.Get(), game->Owner(), gc, ui, *popups, popupsObject);
  RegisterSettingsPopups(*popups, popupsObject);
  RegisterTutorialPopups(*popups, popupsObject);
  BuildStore(scene, popupsObject, *popups);
  // Has to follow the popup registrations above, since only then is it known which ones are
  // missing.
  popups->RegisterMissingPlaceholders(popupsObject);

  // Moving the owners does not move the objects, so the pointers the pages and popups received
  // stay valid. The UI controller is added before the game controller.
  scene.Root()->AddChild(std::move(uiObject));
  scene.Root()->AddChild(std::move(controllerObject));
  MyAdsManager::Build(scene);
}

// Only records Build under the scene's name; the objects come into being when the scene manager
// calls it.
void Register() {
  engine::SceneManager::Register(kSceneName, Build);
  RegisterLoadingScene();
}

}  // namespace Quillo::MainGrid
