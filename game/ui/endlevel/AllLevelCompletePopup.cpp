/*
 * Lets the player browse unlocked content in three steps, from packs to a pack's categories to a
 * category's levels, and opens a popup with the words of a tapped level. The three lists lie on
 * one card and ShowList makes one of them visible, after which the calling method fills it from an
 * object pool and sizes its scroll content. Taps lead one list deeper and OnBack leads one up,
 * using the selected pack remembered on the way. Initialize has to create the pools before a list
 * is filled, because without a pool the list stays empty.
 */
#include "game/ui/endlevel/AllLevelCompletePopup.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizationSheet.h"
#include "game/text/LocalizedLabel.h"
#include "game/time/InternetChecker.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/PackItemUI.h"
#include "game/ui/UIController.h"

namespace Quillo {
namespace {
using engine::Color;
using engine::Object;
using engine::Vec2;
namespace Look = EndLevelLook;

constexpr float kRowGap = 22;
constexpr float kTile = 140;
constexpr float kTileGap = 24;
// Five tiles of 140 with four gaps of 24 take 796 units, which fits the view width of 880.
// Changing the tile size, gap or column count means checking this sum again.
constexpr int kTileColumns = 5;
constexpr Vec2 kViewSize{880, 1160};

// Makes one hidden, vertical list view; the three views share the same place on the card, so at
// most one should be active. The rectangle mask clips rows that scroll beyond the view.
engine::ScrollRect* MakeScroll(Object* card, const char* name) {
  Object* view = card->CreateChild(name);
  view->Transform().Place({0.5f, 0.52f}, kViewSize);
  auto* hit = view->AddComponent<engine::Image>();  // lets a drag between the rows scroll too
  hit->SetColor({255, 255, 255, 0});
  view->AddComponent<engine::RectMask>();
  Object* content = view->CreateChild("Content");
  // The content spans the view's width and hangs from its top edge by a top pivot. Its height is
  // zero until FitContent sets it, and row positions count downwards from that edge.
  content->Transform().SetAnchors({0, 0}, {1, 0});
  content->Transform().SetPivot({0.5f, 0});
  content->Transform().SetSizeDelta({0, 0});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  view->SetActive(false);
  return scroll;
}

Object* Content(engine::ScrollRect* scroll) { return scroll ? scroll->content.Get() : nullptr; }

// Sizes the content to `height` and shows its top.
void FitContent(engine::ScrollRect* scroll, float height) {
  if (Object* content = Content(scroll)) {
    content->Transform().SetSizeDelta({0, height});
    content->Transform().SetAnchoredPosition({0, 0});
    // Stops leftover scrolling, so that a list just refilled stays at its top instead of drifting
    // on.
    scroll->StopMovement();
  }
}

engine::Button* ButtonOf(Object* item) { return item ? item->GetComponent<engine::Button>() : nullptr; }

// Finds a text by its child's name and gives null when the item, the child or the component is
// missing. A name that no longer matches the template therefore leaves the text unset without an
// error.
engine::Text* TextOf(Object* item, const char* child) {
  Object* o = item ? item->Find(child) : nullptr;
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

// The template row that the category pool copies. ShowCategoryList looks up its children by name,
// so the names here and there must agree.
Object* BuildCategoryTemplate(Object* parent) {
  Object* row = parent->CreateChild("CategoryItem");
  // Anchor and pivot both sit at the top centre, so a row's y position is the distance from the
  // top of the content to the top of the row.
  row->Transform().Place({0.5f, 0.f}, {820, 190}, {}, {0.5f, 0.f});
  row->SetActive(false);
  auto* face = row->AddComponent<engine::Image>();
  face->kind = engine::ImageKind::RoundedRect;
  face->cornerRadius = 40;
  face->SetColor({245, 243, 252, 255});
  row->AddComponent<engine::Button>();
  engine::Text* name = Look::AddText(row, "Name", "", 50, {0.44f, 0.3f}, {640, 80}, Look::kInk);
  name->hAlign = engine::HAlign::Left;
  engine::Text* levels = Look::AddText(row, "Levels", "", 32, {0.44f, 0.68f}, {640, 100}, Look::kSoftInk, false);
  levels->hAlign = engine::HAlign::Left;
  // The three icons share one spot, and ShowCategoryList switches them for each row.
  Look::AddEmoji(row, "IconPlay", "▶️", {0.91f, 0.5f}, 80);
  Look::AddEmoji(row, "IconLock", "🔒", {0.91f, 0.5f}, 80);
  Look::AddEmoji(row, "IconDone", "✅", {0.91f, 0.5f}, 80);
  return row;
}

// The template tile for one level. Its colour is only a default, since ShowLevelList repaints each
// tile in the selected pack's colour.
Object* BuildLevelTemplate(Object* parent) {
  Object* tile = parent->CreateChild("LevelItem");
  tile->Transform().Place({0.5f, 0.f}, {kTile, kTile}, {}, {0.5f, 0.f});
  tile->SetActive(false);
  auto* face = tile->AddComponent<engine::Image>();
  face->kind = engine::ImageKind::RoundedRect;
  face->cornerRadius = 34;
  face->SetColor(HouseBuilding::kPackGreen);
  tile->AddComponent<engine::Button>();
  Look::AddText(tile, "Number", "", 54, {0.5f, 0.5f}, {kTile - 16, kTile - 16}, Color::White());
  return tile;
}

// A missing child is ignored, but `item` itself must not be null, unlike in ButtonOf and TextOf.
Object* ActiveOf(Object* item, const char* child, bool active) {
  Object* o = item->Find(child);
  if (o) o->SetActive(active);
  return o;
}
}  // namespace

// Creates the whole popup in code and leaves it inactive. It only builds the views and templates
// and stores references to them; the pools and rows come later, in Initialize and the Show
// methods.
AllLevelCompletePopup* AllLevelCompletePopup::Build(Object* parent) {
  Object* root = parent->CreateChild(kPopupId);
  root->Transform().Stretch();
  root->SetActive(false);
  root->AddComponent<engine::Image>()->SetColor(Look::kDim);
  auto* popup = root->AddComponent<AllLevelCompletePopup>();

  Object* card = Look::AddRounded(root, "Card", {0.5f, 0.5f}, {960, 1600}, Color::White(), 64)->Owner();
  popup->animContainer = card;
  // Pack and category titles have fixed, localized wording, so a label component supplies their
  // text. They start hidden because all titles occupy the same place.
  auto title = [card](const char* name, const char* key) {
    engine::Text* t = Look::AddText(card, name, "", 66, {0.5f, 0.055f}, {820, 110}, Look::kInk);
    t->Owner()->AddComponent<LocalizedLabel>()->localizationKey = key;
    t->Owner()->SetActive(false);
    return t;
  };
  popup->textTitlePack = title("TitlePack", "Key.UI.House");
  popup->textTitleCategory = title("TitleCategory", "Key.UI.Categories");
  // This title has no LocalizedLabel, because ShowLevelList writes the name of the chosen category
  // into it.
  popup->textTitleLevel = Look::AddText(card, "TitleLevel", "", 66, {0.5f, 0.055f}, {820, 110}, Look::kInk);
  popup->textTitleLevel->Owner()->SetActive(false);

  popup->packListScroll = MakeScroll(card, "PackListScroll");
  popup->categoryListScroll = MakeScroll(card, "CategoryListScroll");
  popup->levelListScroll = MakeScroll(card, "LevelListScroll");
  popup->btnBack = Look::AddButton(card, "BtnBack", "Key.UI.Back", {0.5f, 0.94f}, {400, 130});

  // The templates sit under an inactive parent, so they are not seen on the card themselves.
  Object* templates = card->CreateChild("Templates");
  templates->SetActive(false);
  popup->packItemTemplate = PackItemUI::BuildTemplate(templates);
  popup->categoryItemTemplate = BuildCategoryTemplate(templates);
  popup->levelItemTemplate = BuildLevelTemplate(templates);
  return popup;
}

// Can be called repeatedly: a pool that exists is kept, and one whose template is missing is
// skipped. Each pool is given the content object of its own list as the parent for its items.
void AllLevelCompletePopup::Initialize() {
  if (!packPool && packItemTemplate.Get())
    packPool = std::make_shared<Vesk::ObjectPool>(packItemTemplate->Owner(), 1, Content(packListScroll));
  if (!categoryPool && categoryItemTemplate.Get())
    categoryPool = std::make_shared<Vesk::ObjectPool>(categoryItemTemplate.Get(), 1, Content(categoryListScroll));
  if (!levelPool && levelItemTemplate.Get())
    levelPool = std::make_shared<Vesk::ObjectPool>(levelItemTemplate.Get(), 1, Content(levelListScroll));
}

void AllLevelCompletePopup::Awake() {
  if (engine::Button* b = btnBack.Get()) b->onClick.Connect(LifeWatch(), [this] { OnBack(); });
}

void AllLevelCompletePopup::OnShowing(const Vesk::ValueList&) {
  Initialize();  // in case the popup was shown without a manager
  // Hides the shared top bar and coin container while the browser is open; OnHiding brings them
  // back, so the two calls must stay paired.
  if (UIController* ui = UIController::Instance()) ui->ShowHideTopBarContainer(false);
  ShowPackList();
}

void AllLevelCompletePopup::OnHiding() {
  if (UIController* ui = UIController::Instance()) ui->ShowHideTopBarContainer(true);
  Popup::OnHiding();
}

// Common first step of the three Show methods: it records the current list, drops the old rows and
// switches view and title. The caller must fill the list afterwards.
void AllLevelCompletePopup::ShowList(EshowUI which) {
  currentTypeUI = which;
  // Pooled rows are used again, so their click handlers have to go first. Otherwise a reused row
  // would also run the handler from its previous use.
  for (auto& c : itemConnections_) c.Disconnect();
  itemConnections_.clear();
  // The order must match the numeric values of EshowUI, because the loop compares the index with
  // `int(which)`.
  const std::pair<engine::ScrollRect*, engine::Text*> lists[] = {
      {packListScroll.Get(), textTitlePack.Get()},
      {categoryListScroll.Get(), textTitleCategory.Get()},
      {levelListScroll.Get(), textTitleLevel.Get()}};
  for (int i = 0; i < 3; ++i) {
    if (lists[i].first) lists[i].first->Owner()->SetActive(i == int(which));
    if (lists[i].second) lists[i].second->Owner()->SetActive(i == int(which));
  }
  // All three pools are emptied, not just the one about to be filled, so no list keeps rows from
  // an earlier visit.
  for (auto* pool : {packPool.get(), categoryPool.get(), levelPool.get()})
    if (pool) pool->ReturnAllObjectsToPool();
}

// The top level of the browser. It clears both selections, and the old rows are already gone when
// the controller is checked, so without a controller an empty list is shown.
void AllLevelCompletePopup::ShowPackList() {
  ShowList(EshowUI::ShowPack);
  selectedPackInfo = nullptr;
  selectedCategoryInfo = nullptr;
  countAllPack = 0;
  GameController* game = GameController::Instance();
  if (!game) {
    engine::Log::Warning("[AllLevelCompletePopup] No game controller; the pack list stays empty");
    FitContent(packListScroll, 0);
    return;
  }
  // In mode B a row is titled with the pack's first and last level numbers instead of its name.
  const bool quoteMode = MyRemoteConfigGame::TestChangeGameToModeQuote.IsModeB();
  std::vector<HouseBuilding>& packs = game->PackInfos();
  float y = 0;
  for (size_t i = 0; i < packs.size() && packPool; ++i) {
    HouseBuilding& pack = packs[i];
    const bool locked = game->Catalogue().IsPackLockedIgnoreDebug(pack, game->LastCompletedLevelNumber);
    if (locked) continue;  // the browser shows what the player has played
    Object* row = packPool->GetObject();
    auto* item = row->GetComponent<PackItemUI>();
    const std::string name =
        quoteMode ? LocalizationSheet::Format(LanguagesManager::Key_NewModeQuote_ShowAllLevel(),
                                              {std::to_string(pack.LevelStart()), std::to_string(pack.LevelEnd())})
                  : pack.name;
    // The row gets the pack's index in the full list, not its place on screen. If pack 0 were
    // locked and pack 1 open, pack 1 would be the first row but still report index 1.
    item->Setup(int(i), name, locked);
    // The pack is looked up at the time of the tap, and the bounds check covers a list that has
    // become shorter since. The handler is assigned rather than connected, so it replaces the one
    // of a reused row and needs no entry in `itemConnections_`.
    item->onClick = [this, &packs](int index) {
      if (size_t(index) < packs.size()) ShowCategoryList(&packs[size_t(index)]);
    };
    row->SetSiblingIndex(countAllPack);
    row->Transform().SetAnchoredPosition({0, y});
    // Uses the row's real height, so the template can change size without a change here. The total
    // also includes a gap after the last row.
    y += row->Transform().Size().y + kRowGap;
    ++countAllPack;
  }
  FitContent(packListScroll, y);
}

void AllLevelCompletePopup::ShowCategoryList(HouseBuilding* pack) {
  GameController* game = GameController::Instance();
  // Checked before ShowList, so a null pack or missing controller leaves the current list on
  // screen untouched.
  if (!pack || !game) return;
  ShowList(EshowUI::ShowCategory);
  selectedPackInfo = pack;
  selectedCategoryInfo = nullptr;
  const LevelCatalogue& catalogue = game->Catalogue();
  const int last = game->LastCompletedLevelNumber;
  float y = 0;
  int shown = 0;
  for (CategoryInfo& category : pack->categoryInfos) {
    if (!categoryPool) break;
    const bool locked = catalogue.IsCategoryLockedIgnoreDebug(category, last);
    if (locked) continue;
    Object* row = categoryPool->GetObject();
    row->SetSiblingIndex(shown++);
    if (engine::Text* t = TextOf(row, "Name")) t->SetText(category.displayName);
    // A category without levels has no range to show, so it gets a fixed text instead.
    if (engine::Text* t = TextOf(row, "Levels"))
      t->SetText(category.LevelDatas.empty()
                     ? std::string(kTextNoLevels)
                     : LanguagesManager::TEXT_LEVEL_ALL_COMPLETE() + " " + std::to_string(category.LevelStart()) +
                           " - " + std::to_string(category.LevelEnd()));
    // Locked categories were skipped above, so a row shows either the done or the play icon. All
    // three are set each time because a reused row keeps the state of its last use.
    const bool completed = catalogue.IsCategoryCompleted(category, last);
    ActiveOf(row, "IconDone", completed);
    ActiveOf(row, "IconLock", locked);
    ActiveOf(row, "IconPlay", !completed && !locked);
    if (engine::Button* b = ButtonOf(row)) {
      b->interactable = !locked;
      // The handler keeps a reference to the category inside the pack, so `categoryInfos` must not
      // be reallocated while this list is shown. Keeping the connection lets ShowList remove it.
      itemConnections_.push_back(b->onClick.Connect(LifeWatch(), [this, &category] { ShowLevelList(&category); }));
    }
    row->Transform().SetAnchoredPosition({0, y});
    // Rows of 190 with a gap of 22 start at 0, 212 and 424; three of them give a content height of
    // 636.
    y += row->Transform().Size().y + kRowGap;
  }
  FitContent(categoryListScroll, y);
}

// Fills the grid with the category's unlocked levels. The selected pack is left as it was, since
// it supplies the tile colour here and the way back in OnBack.
void AllLevelCompletePopup::ShowLevelList(CategoryInfo* category) {
  GameController* game = GameController::Instance();
  if (!category || !game) return;
  ShowList(EshowUI::ShowLevel);
  selectedCategoryInfo = category;
  if (engine::Text* t = textTitleLevel.Get()) t->SetText(category->displayName);
  const Color colour = selectedPackInfo ? selectedPackInfo->color : HouseBuilding::kPackGreen;
  int shown = 0;
  for (const LevelData& level : category->LevelDatas) {
    if (!levelPool) break;
    if (game->Catalogue().IsLevelLockedIgnoreDebug(level, game->LastCompletedLevelNumber)) continue;
    Object* tile = levelPool->GetObject();
    tile->SetSiblingIndex(shown);
    if (auto* face = tile->GetComponent<engine::Image>()) face->SetColor(colour);
    if (engine::Text* t = TextOf(tile, "Number")) t->SetText(std::to_string(level.GameLevelNumber));
    // Positions come from the count of shown tiles, not the level's place in the category, so
    // skipped levels leave no holes.
    const int col = shown % kTileColumns, row = shown / kTileColumns;
    // Columns are centred around zero in steps of 164: -328, -164, 0, 164 and 328. The eighth tile
    // has `shown` 7, so column 2 and row 1, and lands at (0, 164).
    tile->Transform().SetAnchoredPosition(
        {(float(col) - float(kTileColumns - 1) / 2) * (kTile + kTileGap), float(row) * (kTile + kTileGap)});
    if (engine::Button* b = ButtonOf(tile)) {
      // The zero-based number is captured by value; OnClickItem adds the one again when it
      // searches.
      const int index = level.GameLevelNumber - 1;
      itemConnections_.push_back(b->onClick.Connect(LifeWatch(), [this, index] { OnClickItem(index); }));
    }
    ++shown;
  }
  // Rounds up to whole rows: 11 tiles give 15 / 5 = 3 rows and a height of 492, while no tiles
  // give 4 / 5 = 0.
  const int rows = (shown + kTileColumns - 1) / kTileColumns;
  FitContent(levelListScroll, float(rows) * (kTile + kTileGap));
}

// Handles a tap on a level tile, where `index` is the game-wide level number minus one. Without a
// connection the browser closes and the NoInternet popup is requested; otherwise the level's words
// go to ExtraWordPopup.
void AllLevelCompletePopup::OnClickItem(int index) {
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  if (!InternetChecker::CheckInternet()) {
    Hide(false);
    if (popups) popups->Show("NoInternet");
    return;
  }
  GameController* game = GameController::Instance();
  if (!game) return;
  // Searches every pack in turn, not just the selected one, because the number counts across the
  // whole game. The first match ends the search.
  for (HouseBuilding& pack : game->PackInfos())
    for (CategoryInfo& category : pack.categoryInfos)
      for (const LevelData& level : category.LevelDatas) {
        if (level.GameLevelNumber != index + 1) continue;
        Vesk::ValueList words;
        for (const WordData& w : level.Words()) words.emplace_back(w.Word);
        // The literal "AllWord" follows the level's own words as the last value, so code that
        // reads this list must not take it for one of them.
        words.emplace_back("AllWord");
        if (popups) popups->Show("ExtraWordPopup", words);
        return;
      }
  engine::Log::Warning("[AllLevelCompletePopup] No level has the number " + std::to_string(index + 1));
}

// Goes up one step, or closes the popup from the pack list. Each step refills its list, so the
// scroll position starts at the top again. If no pack is selected, ShowCategoryList returns at
// once and the level list stays.
void AllLevelCompletePopup::OnBack() {
  switch (currentTypeUI) {
    case EshowUI::ShowLevel: ShowCategoryList(selectedPackInfo); break;
    case EshowUI::ShowCategory: ShowPackList(); break;
    case EshowUI::ShowPack: Hide(false); break;
  }
}

// Points the references at the copy's own objects; a reference left out here could keep the copy
// working on the original's views. A new UiRef field of this class needs its line here too.
void AllLevelCompletePopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  packItemTemplate.Remap(map);
  categoryItemTemplate.Remap(map);
  levelItemTemplate.Remap(map);
  packListScroll.Remap(map);
  categoryListScroll.Remap(map);
  levelListScroll.Remap(map);
  btnBack.Remap(map);
  textTitlePack.Remap(map);
  textTitleCategory.Remap(map);
  textTitleLevel.Remap(map);
  packPool.reset();  // a copy builds its own pools around its own templates
  categoryPool.reset();
  levelPool.reset();
}

}  // namespace Quillo
