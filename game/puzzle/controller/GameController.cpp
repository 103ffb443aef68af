// The game controller's creation, properties, stored counters and small operations. Level start,
// level end and the save entry live in GameControllerStart.cpp, GameControllerEnd.cpp and
// GameControllerSave.cpp.
#include "game/puzzle/controller/GameController.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Dispatcher.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/SaveManager.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/words/LoadAllWordsDictionaryWorker.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/catalogue/CataloguePreload.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/hints/HintButtons.h"
#include "game/puzzle/wheel/SelectedLetters.h"
#include "game/puzzle/hints/TutorialShowIntro.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"
#include "game/rankings/LoadAssetUserFakeRanking.h"
#include "game/rankings/LoadAssetUserWeeklyRanking.h"
#include "game/services/GameAnalytics.h"
#include "game/time/GameData.h"
#include "game/ui/endlevel/ShowBoxController.h"
#include "game/ui/endlevel/ShowBoxRewardLevelController.h"
#include "game/ui/UIController.h"

namespace Quillo {
namespace {

// Holds one scene's play state and links it to parts that outlive it or sit beside it. Waking
// claims the single instance, installs the static hooks, registers for saving, loads the catalogue
// and then the progress, and wires wheel and boards to the word handlers. The catalogue is shared
// through a process-wide cache, so each new controller only renumbers it when the level variant
// has changed. Progress stays outside the catalogue: LastCompletedLevelNumber is passed into its
// lock and completion tests. The counters bypass this object and go to the preference store.
// Reloading saves first, because the next controller rebuilds its state from the save.
engine::Prefs& P() { return engine::Prefs::Current(); }
int GetInt(const char* key, int def) { return P().GetInt(key, def); }
// For values that must not wait for a later flush. The setters that call SetInt directly skip this
// step.
void SetFlushed(const char* key, int value) {
  P().SetInt(key, value);
  P().Flush();
}

// One catalogue per asset path for the whole run: the data assets and the parsed level files stay
// in memory, so reloading the game scene neither reads the root asset nor a level file again.
struct CachedCatalogue {
  std::shared_ptr<LevelCatalogue> catalogue;
  // Set before loading is attempted and left set when it fails, so a missing asset is tried once
  // per path and then served as an empty catalogue.
  bool loaded = false;
  // The start value -1 equals neither 0 nor 1, so a catalogue read from its asset in LoadData is
  // numbered on first use.
  int variant = -1;  // pack-list variant numbered last (0 = A, 1 = B)
};
// References into a std::map stay valid when other entries are added, which LoadData relies on
// while it holds its entry. Clearing the map ends them.
std::map<std::string, CachedCatalogue>& CatalogueCache() {
  // Never destroyed: freeing some 100,000 records at exit would only delay quitting.
  static auto* cache = new std::map<std::string, CachedCatalogue>;
  return *cache;
}

}  // namespace

const std::vector<int>& GameController::AnalyticsLevels() {
  static const std::vector<int> levels = {6,    15,   30,   50,   150,  250, 500,
                                          1000, 2000, 3000, 4000, 5000, 6000};
  return levels;
}

// The signal belongs to the catalogue class, so a listener stays connected when one controller
// replaces another.
engine::Signal<int, int>& GameController::OnLoadDataDone() { return LevelCatalogue::OnLoadDataDone; }

// Both stores are emptied: the preload's and the cache of catalogues already taken. A living
// controller keeps its own catalogue through its shared pointer; the next LoadData reads afresh.
void GameController::ClearCatalogueCache() {
  CataloguePreload::Clear();
  CatalogueCache().clear();
}

// catalogue_ is never null from here on, which Catalogue() and the progress tests rely on, as they
// dereference it unchecked.
GameController::GameController() : catalogue_(std::make_shared<LevelCatalogue>()) {}

// --- creation ---

void GameController::Awake() {
  // Everything below writes static hooks or registers with shared managers, so only the holder of
  // the instance may go on.
  if (!SetInstance()) return;  // a second controller stays inert
  FillFrameworkHooks();
  if (Vesk::SaveManager* saves = Vesk::SaveManager::Instance()) {
    saves->Register(this);
    saveManager_ = saves;
  }
  // The order matters: the coin label set below needs the balance that loading restores or
  // initialises.
  LoadData();
  WireViews();
  if (CoinController* coins = CoinController::Instance()) coins->SetCoinsText(Coins());
  if (engine::Button* b = dictionaryButton.Get()) b->onClick.Connect(LifeWatch(), [this] { ShowDictionary(); });
  LoadWordFile();
}

// Leaves the controller with a catalogue numbered for the variant in force, then applies the
// player's progress to it. Steps run in that order because the current category depends on both.
void GameController::LoadData() {
  const bool variantB = MyRemoteConfigGame::UseGroupLevelA.IsModeB();
  CachedCatalogue& cached = CatalogueCache()[loadAssetLevel];
  if (!cached.loaded) {
    cached.loaded = true;
    // Read and numbered at boot on a worker, or read here; a missing or broken asset logs and
    // stays empty.
    const CataloguePreload::Preloaded preloaded = CataloguePreload::Take(loadAssetLevel);
    cached.catalogue = preloaded.catalogue;
    // The preload may have numbered the catalogue under another variant than the one now
    // configured. If it used A (0) and the config now says B (1), the comparison below differs and
    // the numbering is redone; if they match, that work is kept.
    if (cached.catalogue) cached.variant = int(preloaded.useGroupLevelB);
    if (!cached.catalogue) {
      cached.catalogue = std::make_shared<LevelCatalogue>();
      cached.catalogue->Load(loadAssetLevel);
    }
  }
  catalogue_ = cached.catalogue;
  if (cached.variant != int(variantB)) {
    cached.variant = int(variantB);
    catalogue_->LoadAssetHouseInfo(variantB);
    catalogue_->CreateCategoryLevelDatas();
  }
  // Written on every load because the catalogue is shared: it would otherwise keep the flag of the
  // previous controller.
  catalogue_->debugDisableLocking = debugDisableLocking;
  // The lambda captures nothing, so the shared catalogue can hold it after this controller is
  // gone.
  catalogue_->SetIsInGame = [](bool inGame) { GameData::IsInGame = inGame; };

  // No usable save means a new player: the balance becomes coinsToStart (500 by default) and no
  // level counts as completed.
  if (!LoadSave()) {
    SetCoins(coinsToStart);
    LastCompletedLevelNumber = 0;
  }
  // Must follow the save, since the current category is worked out from LastCompletedLevelNumber.
  // Passing true announces it to listeners.
  GetOrderCategoryCurrent(true);
}

void GameController::WireViews() {
  auto watch = LifeWatch();
  if (WordBoardGrid* grid = wordBoardGrid.Get()) {
    grid->Initialize();
    connections_.push_back(grid->OnWordBoardCellClicked.Connect(watch, [this](int r, int c) { OnWordBoardCellClicked(r, c); }));
  }
  if (WordBoardList* list = wordBoardList.Get()) {
    list->Initialize();
    connections_.push_back(list->OnWordBoardCellClicked.Connect(watch, [this](int r, int c) { OnWordBoardCellClicked(r, c); }));
  }
  // Asks for the instance at call time, so it holds no pointer to this controller. It answers
  // false while crossing words are shown, although TypeFoundWord still says FirstFound, because
  // those words turn found at once.
  WordBoard::isLastWordFirstFound = [] {
    const GameController* gc = Instance();
    return gc && gc->TypeFoundWord == ETypeFoundWord::FirstFound && !gc->showingCrossingWords_;
  };
  // A hinted coin cell pays one coin (no multiplier) and flies it to the balance.
  WordBoard::awardHintCoin = [](engine::Object* coinMark) {
    GameController* gc = Instance();
    CoinController* coins = CoinController::Instance();
    // Without a controller or a coin display nothing is paid, and false tells the board so.
    if (!gc || !coins) return false;
    // Read before the grant so the counter can run from old to new: with 120 coins the animation
    // goes from 120 to 121.
    const int before = gc->Coins();
    gc->GiveCoins(1, false);
    coins->AnimateCoins(before, gc->Coins(), {coinMark});
    return true;
  };
  if (LetterWheel* wheel = letterWheel.Get()) {
    wheel->Initialize();
    connections_.push_back(wheel->OnWordSelected.Connect(watch, [this](std::string w) { OnWordSelected(w); }));
    connections_.push_back(
        wheel->OnSelectedLettersUpdated.Connect(watch, [this](std::string l) { OnSelectedLettersUpdated(l); }));
    connections_.push_back(wheel->OnUserSelected.Connect(watch, [this] { OnUserSelected(); }));
    // Copied into the lambda, which therefore needs no pointer to the controller; the row is
    // looked up, and may be absent, at each call.
    engine::UiRef<SelectedLetters> row = selectedLetters;
    wheel->OnNeedRemoveAllSelected = [row] {
      if (SelectedLetters* s = row.Get()) s->RemoveChild();
    };
  }
}

// The hooks are static, so a new controller simply replaces them. Those that need a controller or
// the UI look it up when called and do nothing, or return 0, when there is none.
void GameController::FillFrameworkHooks() {
  using Vesk::ScreenManager;
  // While a completed level winds down the back key waits, as the overlay does for touches.
  ScreenManager::onBackFromGame = [] {
    if (GameController* gc = Instance(); gc && !gc->IsEndingLevel()) gc->BackToHome(false);
  };
  ScreenManager::onStartLevel = [](int number) {
    if (GameController* gc = Instance()) gc->StartLevel(number);
  };
  ScreenManager::lastCompletedLevelNumber = [] {
    const GameController* gc = Instance();
    return gc ? gc->LastCompletedLevelNumber : 0;
  };
  ScreenManager::onShowBackButtonContainer = [] {
    if (UIController* ui = UIController::Instance()) ui->ShowBackButtonContainer();
  };
  ScreenManager::onShowTextLevel = [] {
    if (UIController* ui = UIController::Instance()) ui->ShowTextLevel();
  };
  Vesk::SaveManager::isDailyGame = [] { return IsDailyGame; };
  // The reward boxes grant through the controller so the label and the saved balance agree.
  ShowBoxController::onGrantCoins = [](int amount) {
    if (GameController* gc = Instance()) gc->AddMoreCoins(amount);
  };
  ShowBoxRewardLevelController::onGrantReward = [](int coins, int hintRandom, int hintTarget) {
    if (GameController* gc = Instance()) gc->GiveRewardLevel(coins, hintRandom, hintTarget);
  };
}

void GameController::Update() { PollWordFile(); }

// Undoes the wiring before the base class finishes: grant hooks first, then view connections,
// whose lambdas hold this object, then the save registration. It can block for up to 10 seconds on
// the dictionary thread; after that it logs a warning and carries on.
void GameController::OnDestroy() {
  WordBoard::awardHintCoin = nullptr;
  ShowBoxController::onGrantCoins = nullptr;
  ShowBoxRewardLevelController::onGrantReward = nullptr;
  for (engine::Connection& c : connections_) c.Disconnect();
  connections_.clear();
  // Uses the reference kept since Awake, which may be empty if the manager is already gone or
  // never existed.
  if (Vesk::SaveManager* saves = saveManager_.Get()) saves->Unregister(this);
  // A dictionary still being parsed would outlive the game: its thread could then run into the
  // parser's and the log's statics while the process tears them down. It takes well under a second.
  if (dictionaryWorker_ && !dictionaryWorker_->WaitStopped(std::chrono::seconds(10)))
    engine::Log::Warning("[GameController] The dictionary loader did not stop in time");
  SingletonComponent::OnDestroy();
}

// Redirects the authored references to their counterparts in the copy. A newly added authored
// reference needs a line here as well.
void GameController::OnCloned(const engine::CloneMap& map) {
  MainCanvas.Remap(map);
  wordBoardGrid.Remap(map);
  wordBoardList.Remap(map);
  letterWheel.Remap(map);
  selectedLetters.Remap(map);
  extraWords.Remap(map);
  tutorialShowIntro.Remap(map);
  hintButtons.Remap(map);
  introSuggestPopup.Remap(map);
  overlay.Remap(map);
  dictionaryButton.Remap(map);
  dailyTranform.Remap(map);
}

// --- properties ---

void GameController::SetCoins(int coins) {
  // Compared before the assignment, because only a real change asks for a save. The analytics
  // property and the signal go out even when the balance is the same.
  const bool changed = coinsInGame != coins;
  // Assigned before the save request and the signal, so both a save and any listener reading
  // Coins() see the new balance.
  coinsInGame = coins;
  GameAnalytics::SetProperties("Current_Coin", std::to_string(coins));
  // A balance a player earned or paid for must survive a crash.
  if (changed) Vesk::SaveManager::RequestSaveIfAny();
  OnCoinsChanged.Emit(coins);
}

std::vector<HouseBuilding>& GameController::PackInfos() { return catalogue_->PackInfos(); }

const PlexaroAssetLevel& GameController::PlexaroAsset() const {
  return catalogue_->PlexaroAsset(MyRemoteConfigGame::TestIncreaseStepBuildingHouse.IsModeB());
}

int GameController::MaxTimeAutoHighlightButtonHint() {
  // Every index other than 0 gives 30 seconds.
  return MyRemoteConfigGame::UseShowEffectForButtonHintAfter45Second.indexMode != 0 ? 30 : 45;
}

std::string GameController::Background() const {
  return CurrentActiveLevel.levelData ? CurrentActiveLevel.levelData->Background() : std::string();
}

int GameController::CountPointForWeeklyRanking() { return LoadAssetUserWeeklyRanking::MyPoints(); }

// Points are dropped silently outside an active, reached ranking, so a read afterwards still
// returns the old value.
void GameController::SetCountPointForWeeklyRanking(int points) {
  if (LoadAssetUserWeeklyRanking::IsActiveAndReached()) LoadAssetUserWeeklyRanking::SetMyPoints(points);
}

// --- preference-store counters and flags ---

int GameController::CountingKeyHint1() { return GetInt("COUNT_HINT_FREE", 1); }
void GameController::SetCountingKeyHint1(int count) { SetFlushed("COUNT_HINT_FREE", std::max(count, 0)); }
int GameController::CountingKeyHintTarget() { return GetInt("COUNT_HINT_TARGET_FREE", 1); }
void GameController::SetCountingKeyHintTarget(int count) { SetFlushed("COUNT_HINT_TARGET_FREE", std::max(count, 0)); }
bool GameController::IsShowHintFree() { return GetInt("SHOW_HINT_FREE", 0) == 1; }
void GameController::SetShowHintFree() { SetFlushed("SHOW_HINT_FREE", 1); }
bool GameController::IsShowHintTargetFree() { return GetInt("SHOW_HINT_TARGET_FREE", 0) == 1; }
void GameController::SetShowHintTargetFree() { SetFlushed("SHOW_HINT_TARGET_FREE", 1); }
bool GameController::IsIntroSuggestStartGame() { return GetInt("Intro_SUGGEST_START_GAME", 0) == 1; }
void GameController::SetIntroSuggestStartGame() { SetFlushed("Intro_SUGGEST_START_GAME", 1); }
// Reads true until false is stored, since a missing key counts as 1.
bool GameController::IsFirstDayPlayGame() { return GetInt("IS_FIRST_DAY_PLAY_GAME", 1) == 1; }
void GameController::SetIsFirstDayPlayGame(bool value) { SetFlushed("IS_FIRST_DAY_PLAY_GAME", value ? 1 : 0); }
int GameController::CountHintRandom() { return GetInt("KEY_COUNT_HINT_RANDOM", 0); }
void GameController::SetCountHintRandom(int count) { P().SetInt("KEY_COUNT_HINT_RANDOM", count); }
int GameController::CountHintTarget() { return GetInt("KEY_COUNT_HINT_TARGET", 0); }
void GameController::SetCountHintTarget(int count) { P().SetInt("KEY_COUNT_HINT_TARGET", count); }
int GameController::CountAllBonus() { return GetInt("KEY_COUNT_All_WORD_BONUS", 0); }
void GameController::SetCountAllBonus(int count) { P().SetInt("KEY_COUNT_All_WORD_BONUS", count); }
// The key's spelling identifies the stored value. Changing it would make existing totals read as
// 0.
int GameController::CountAllCoinsPurchase() { return GetInt("KEY_COUNT_All_COIN_PERCHASE", 0); }
void GameController::SetCountAllCoinsPurchase(int count) { P().SetInt("KEY_COUNT_All_COIN_PERCHASE", count); }
int GameController::CountPointMainAndBonusWordInGame() { return GetInt("KEY_COUNT_POINT_All_WORD", 0); }
void GameController::SetCountPointMainAndBonusWordInGame(int count) { SetFlushed("KEY_COUNT_POINT_All_WORD", count); }
int GameController::TempCountPointMainAndBonusWordInGameRank() { return GetInt("KEY_COUNT_POINT_All_WORD_RANK", 0); }
void GameController::SetTempCountPointMainAndBonusWordInGameRank(int count) {
  SetFlushed("KEY_COUNT_POINT_All_WORD_RANK", count);
}
int GameController::TempCountPointWordMainGameRank() { return GetInt("KEY_COUNT_POINT_All_MAIN_WORD_RANK", 0); }
void GameController::SetTempCountPointWordMainGameRank(int count) {
  // The test is for exactly 40, so callers have to approach it one at a time: 39 is stored as 39,
  // 40 advances the rank and stores 0, and 41 would be stored unchanged.
  if (count == 40) {
    LoadAssetUserFakeRanking::UpdateMyRank(true);
    count = 0;
  }
  SetFlushed("KEY_COUNT_POINT_All_MAIN_WORD_RANK", count);
}
bool GameController::IsPurchaseRemoveAds() { return GetInt("key_purchase_remove_Ads", 0) == 1; }
void GameController::SetIsPurchaseRemoveAds(bool value) { SetFlushed("key_purchase_remove_Ads", value ? 1 : 0); }
bool GameController::IsPurchasedAnyCoin() { return GetInt("key_purchase_any_coins", 0) == 1; }
void GameController::SetIsPurchasedAnyCoin(bool value) { SetFlushed("key_purchase_any_coins", value ? 1 : 0); }

// --- furniture choices ---

void GameController::UpdateListIndexFurniture(const std::string& key, int index) {
  if (MyRemoteConfigGame::TestChangeGameToModeQuote.indexMode != 0) return;
  // Replacing in place keeps one entry per key: storing sofa 2 and then sofa 5 leaves a single
  // sofa entry with 5.
  for (FurnitureChoice& f : ListIndexSpriteFurniture)
    if (f.Key == key) {
      f.Value = index;
      return;
    }
  ListIndexSpriteFurniture.push_back({key, index});
}

int GameController::GetIndexSpriteFurniure(const std::string& key) const {
  for (const FurnitureChoice& f : ListIndexSpriteFurniture)
    if (f.Key == key) return f.Value;
  // Picture indices may be 0, so -1 is what marks a key without a choice.
  return -1;
}

// --- catalogue with the player's progress ---

void GameController::GetOrderCategoryCurrent(bool notify) {
  CurrentActiveLevel = catalogue_->GetOrderCategoryCurrent(notify, LastCompletedLevelNumber).active;
}

bool GameController::IsLevelLocked(const LevelData& level) const {
  return catalogue_->IsLevelLocked(level, LastCompletedLevelNumber);
}
bool GameController::IsLevelCompleted(const LevelData& level) const {
  return catalogue_->IsLevelCompleted(level, LastCompletedLevelNumber);
}
bool GameController::IsCategoryCompleted(const CategoryInfo& category) const {
  return catalogue_->IsCategoryCompleted(category, LastCompletedLevelNumber);
}
bool GameController::IsPackCompleted(const HouseBuilding& pack) const {
  return catalogue_->IsPackCompleted(pack, LastCompletedLevelNumber);
}
bool GameController::IsLastLevelInGameCompleted() const {
  return catalogue_->IsLastLevelInGameCompleted(LastCompletedLevelNumber);
}

// --- word events ---

void GameController::OnSelectedLettersUpdated(const std::string& letters) {
  SelectedLetters* row = selectedLetters.Get();
  if (!row) return;
  const HouseBuilding* pack = CurrentActiveLevel.packInfo;
  // Falls back to green when no pack is set.
  row->SetSelectedLetters(letters, pack ? pack->color : HouseBuilding::kPackGreen);
}

void GameController::OnWordBoardCellClicked(int row, int col) { OnWordGridCellClicked(row, col); }

// --- debug jumps ---

void GameController::NextLevel() {
  // Raising the number is enough: the reload saves it, and the new scene works out the current
  // category from it.
  ++LastCompletedLevelNumber;
  ReloadScene();
}

void GameController::NextLevelByInput(int level) {
  if (level <= 0) return;
  // Progress is stored as the last completed level, so asking for 25 stores 24, and asking for 1
  // stores 0, the same as a new player.
  LastCompletedLevelNumber = level - 1;
  ReloadScene();
}

void GameController::ReloadScene() {
  // The new scene reads the save file as it starts, so the progress is written first. The old
  // scene is freed at the end of a frame; the new one is built a frame after that, once every
  // singleton of the old one is gone (also when this runs between frames).
  if (Vesk::SaveManager* saves = Vesk::SaveManager::Instance()) saves->Save();
  engine::Scene* scene = Owner()->GetScene();
  if (!scene) return;
  // The name is copied because the scene, and this controller with it, is gone when the posted
  // calls run. For the same reason the lambdas capture only the string.
  const std::string name = scene->Name();
  engine::SceneManager::Unload(scene);
  engine::Dispatcher::Post([name] { engine::Dispatcher::Post([name] { engine::SceneManager::Load(name); }); });
}

}  // namespace Quillo
