#pragma once
// The puzzle's central object, one per game scene: it owns the level catalogue, the level being
// played and the progress of every started level, the coin balance and the game points, and the
// game's entry in the save file. It wires the letter wheel, the selected-letters row and the
// boards together, starts levels, runs the timed end-of-level sequence and decides where the
// player goes afterwards (the next level or the main screen).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"
#include "game/framework/ISaveable.h"
#include "game/framework/PopupData.h"
#include "game/framework/SingletonComponent.h"
#include "game/puzzle/catalogue/ActiveLevel.h"
#include "game/puzzle/catalogue/LoadAssetLevel.h"
#include "game/puzzle/words/WordDictionary.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace Vesk {
class SaveManager;
}

namespace Quillo {

class ExtraWords;
class WordBoardCell;
class HintButtons;
class LevelCatalogue;
class LetterWheel;
class LoadAllWordsDictionaryWorker;
class SelectedLetters;
class TutorialShowIntro;
class WordBoardGrid;
class WordBoardList;
struct LevelSaveData;
struct WordData;

/// Outcome of the last submitted word.
enum class ETypeFoundWord : int { None = 0, FirstFound = 1, Already = 2, Wrong = 3, ExtraWord = 4 };

/// One furniture picture choice: the category key and the picture index.
struct FurnitureChoice {
  std::string Key;
  int Value = 0;
};

/// What a level completion adds up to, for the end-of-level data array.
struct EndLevelTotals {
  bool isReplay = false;
  /// GamePoints before this level.
  int pointsBefore = 0;
  int points = 0;
  bool categoryCompleted = false;
  int categoryCoins = 0;
  int totalCoins = 0;
  /// A test completion: the sequence does not wait.
  bool isTest = false;
};

class GameController : public SingletonComponent<GameController>, public Vesk::ISaveable {
  ENGINE_COMPONENT(GameController)
 public:
  /// Seconds before the end-of-level sequence asks for an ad, and before the rewards.
  static constexpr float kEndLevelFirstWait = 1.3f;
  static constexpr float kEndLevelSecondWait = 0.2f;
  /// Level numbers whose start is reported as the analytics event "Level_<n>".
  static const std::vector<int>& AnalyticsLevels();

  // --- authored settings ---
  /// Save id and legacy file name.
  std::string saveFileName = "save";
  int coinsToStart = 500;
  /// Coins per board word; replaced at every level start.
  int coinsMultiplier = 1;
  int coinCostPerHint = 10;
  int coinCostPerTargetHint = 25;
  int coinCostPerMultiHint = 50;
  int numToShowForMultiHint = 5;
  int numLevelsTillAd = 3;
  /// Turns level locking off.
  bool debugDisableLocking = false;
  /// Level number from which the random-letter hint is offered.
  int levelUnlockHint = 5;
  /// Level number from which the target hint is offered.
  int levelUnlockHintTarget = 20;
  int maxTimeFreeUseHint = 1;
  /// Seconds without a found word before the automatic hint.
  int maxTimeUserNotFoundAnyWord = 20;
  int maxPointNeedToCompleteQuest1 = 20;
  int maxTimeToEndQuest = 7200;

  // --- authored references (any may be unset) ---
  engine::UiRef<engine::Object> MainCanvas;
  /// Asset path of the catalogue's root asset.
  std::string loadAssetLevel = LoadAssetLevel::kAssetPath;
  engine::UiRef<WordBoardGrid> wordBoardGrid;
  engine::UiRef<WordBoardList> wordBoardList;
  engine::UiRef<LetterWheel> letterWheel;
  engine::UiRef<SelectedLetters> selectedLetters;
  engine::UiRef<ExtraWords> extraWords;
  engine::UiRef<TutorialShowIntro> tutorialShowIntro;
  /// The three hint buttons of the game screen.
  engine::UiRef<HintButtons> hintButtons;
  engine::UiRef<engine::Object> introSuggestPopup;
  /// Full-screen blocker shown during the end-of-level sequence.
  engine::UiRef<engine::Object> overlay;
  engine::UiRef<engine::Button> dictionaryButton;
  engine::UiRef<engine::Object> dailyTranform;
  std::string wordsFile = "Dictionary/wordsFile.json";
  std::string wordsFileVersionB = "Dictionary/wordsFileVersionB.json";
  std::string wordExtraFile;
  std::string testFile;

  // --- run-time state ---
  /// Started, unfinished levels by level id.
  std::map<std::string, std::shared_ptr<LevelSaveData>> levelSaveDatas;
  /// On the main screen the current category (no level); while playing the level.
  ActiveLevel CurrentActiveLevel;
  /// Points over all completed levels.
  int GamePoints = 0;
  /// Incremented at every level start and saved.
  int NumLevelsTillAdShows = 0;
  /// Highest completed game level number; 0 for a new player.
  int LastCompletedLevelNumber = 0;
  /// End-of-level sequences run since the app started.
  int CountLevelComplete = 0;
  /// Set when a level is started from the main screen or as the next level.
  bool IsGamePlay = false;
  ETypeFoundWord TypeFoundWord = ETypeFoundWord::None;
  bool PlayerSelectingHint = false;
  bool isHintAuto = false;
  const WordData* hintWordData = nullptr;
  int hintIndex = 2147483647;
  engine::CoroutineHandle hint180;
  engine::CoroutineHandle hint15;
  int countTotalHint = 0;
  int countTotalHintTarget = 0;
  bool isTutorial = false;
  int indexWordTutorial = 0;
  std::string wordCurrentTutorial;
  std::string WordSuggetForNotification;
  std::string FullWordSuggetForNotification;
  /// The player's furniture picture choices.
  std::vector<FurnitureChoice> ListIndexSpriteFurniture;
  /// The dictionary's words once its loader has finished (upper-case keys).
  WordDictionary allWords;
  /// The last word the wheel reported, for the driver.
  std::string lastWord;

  // --- class-wide state ---
  /// True while a daily-game level is played.
  static inline bool IsDailyGame = false;
  /// Words found in the current level; reset at every level start.
  static inline int TempCountPointWordMainGame = 0;
  /// (next level index, last level index) of the current category, when it is announced.
  static engine::Signal<int, int>& OnLoadDataDone();

  /// Raised after a level has been set up (the screens refresh their captions).
  engine::Signal<> OnLevelStarted;
  /// Raised with the new balance whenever the coins change.
  engine::Signal<int> OnCoinsChanged;

  /// A controller with an empty catalogue until it wakes.
  GameController();

  // --- properties ---
  /// The coin balance.
  int Coins() const { return coinsInGame; }
  /// Sets the balance and sends the analytics user property "Current_Coin".
  void SetCoins(int coins);
  /// The level catalogue (kept for the whole run, shared by later controllers).
  LevelCatalogue& Catalogue() { return *catalogue_; }
  const LevelCatalogue& Catalogue() const { return *catalogue_; }
  /// The pack list of the variant in force.
  std::vector<HouseBuilding>& PackInfos();
  /// The level items of the catalogue variant in force.
  const PlexaroAssetLevel& PlexaroAsset() const;
  /// Seconds without a found word before the automatic hint.
  int MaxTimeUserNotFoundAnyWord() const { return maxTimeUserNotFoundAnyWord; }
  /// Coin prices of the three hints.
  int CoinCostPerHint() const;
  int CoinCostPerTargetHint() const;
  int CoinCostPerMultiHint() const { return coinCostPerMultiHint; }
  /// Whether the next level is far enough for the random-letter hint, and for the target hint.
  bool IsCanShowHint() const { return LastCompletedLevelNumber + 1 >= levelUnlockHint; }
  bool IsCanShowHintTarget() const { return LastCompletedLevelNumber + 1 >= levelUnlockHintTarget; }
  /// Seconds before the hint button highlights: 30 in mode B of the highlight config, else 45.
  static int MaxTimeAutoHighlightButtonHint();
  /// The test-mode flag of the time services (none exists yet: false).
  static bool IsTestMode() { return false; }
  /// Picture path of the active level's background, or "" without a level.
  std::string Background() const;
  /// Weekly-ranking points: read from its record; written only while it runs and is reached.
  static int CountPointForWeeklyRanking();
  static void SetCountPointForWeeklyRanking(int points);

  // --- preference-store counters and flags (setters flush unless noted) ---
  /// "COUNT_HINT_FREE" (default 1): free random-letter hints left; negatives are stored as 0.
  static int CountingKeyHint1();
  static void SetCountingKeyHint1(int count);
  /// "COUNT_HINT_TARGET_FREE" (default 1): free target hints left; negatives are stored as 0.
  static int CountingKeyHintTarget();
  static void SetCountingKeyHintTarget(int count);
  /// "SHOW_HINT_FREE": the random-hint introduction has been shown.
  static bool IsShowHintFree();
  static void SetShowHintFree();
  /// "SHOW_HINT_TARGET_FREE": the target-hint introduction has been shown.
  static bool IsShowHintTargetFree();
  static void SetShowHintTargetFree();
  /// "Intro_SUGGEST_START_GAME": the first-level tutorial has been shown.
  static bool IsIntroSuggestStartGame();
  static void SetIntroSuggestStartGame();
  /// "IS_FIRST_DAY_PLAY_GAME" (int, default 1): true on the player's first day.
  static bool IsFirstDayPlayGame();
  static void SetIsFirstDayPlayGame(bool value);
  /// "KEY_COUNT_HINT_RANDOM", "KEY_COUNT_HINT_TARGET": hints used (not flushed).
  static int CountHintRandom();
  static void SetCountHintRandom(int count);
  static int CountHintTarget();
  static void SetCountHintTarget(int count);
  /// "KEY_COUNT_All_WORD_BONUS": extra words over all completed levels (not flushed).
  static int CountAllBonus();
  static void SetCountAllBonus(int count);
  /// "KEY_COUNT_All_COIN_PERCHASE": coins bought over the app's life (not flushed).
  static int CountAllCoinsPurchase();
  static void SetCountAllCoinsPurchase(int count);
  /// "KEY_COUNT_POINT_All_WORD": word points over the app's life.
  static int CountPointMainAndBonusWordInGame();
  static void SetCountPointMainAndBonusWordInGame(int count);
  /// "KEY_COUNT_POINT_All_WORD_RANK": word points for the generated-user ranking.
  static int TempCountPointMainAndBonusWordInGameRank();
  static void SetTempCountPointMainAndBonusWordInGameRank(int count);
  /// "KEY_COUNT_POINT_All_MAIN_WORD_RANK": board words since the last ranking step.
  static int TempCountPointWordMainGameRank();
  /// Storing 40 asks the generated-user ranking to advance and stores 0 instead.
  static void SetTempCountPointWordMainGameRank(int count);
  /// "key_purchase_remove_Ads": ads were bought away.
  static bool IsPurchaseRemoveAds();
  static void SetIsPurchaseRemoveAds(bool value);
  /// "key_purchase_any_coins": coins were bought at least once.
  static bool IsPurchasedAnyCoin();
  static void SetIsPurchasedAnyCoin(bool value);

  // --- level flow ---
  /// Starts the level with this game number (in daily-game mode today's daily level instead);
  /// nothing when no level has the number.
  void StartLevel(int gameLevelNumber);
  /// Starts the level at `levelIndex` of `category`.
  void StartLevel(HouseBuilding* pack, CategoryInfo* category, int levelIndex);
  /// Builds the active level with its saved or fresh progress and starts it.
  void StartLevel(HouseBuilding* pack, CategoryInfo* category, LevelData* level);
  /// Sets `level` up as the one being played.
  void StartLevel(const ActiveLevel& level);
  /// The per-level reset and at most one start-of-level popup.
  void ResetBeforeStartGame(const LevelData& level);
  /// The board is complete: totals, progress and the end-of-level sequence.
  void CompleteLevel(const ActiveLevel& level, bool isTest);
  /// Completes the current level as a test (no waits).
  void TestLevelComplete();
  /// True while the end-of-level sequence runs (up to the end-of-level popup).
  bool IsEndingLevel() const;
  /// Continues after the end-of-level popup: the next level or the main screen.
  void OnLevelCompletePopupClosed(bool cancelled, const Vesk::ValueList& outData);
  /// Starts the level after `level`, or shows the main screen after the last one.
  void PlayNextLevel(const ActiveLevel& level);
  /// Leaves the level for the previous screen (asking first when leaving a daily game early).
  void BackToHome(bool isWinOrLoseGame);
  /// Debug: marks one more level completed and reloads the scene.
  void NextLevel();
  /// Debug: makes `level` the next level to play and reloads the scene (ignored when ≤ 0).
  void NextLevelByInput(int level);
  /// The 17 values the end-of-level popups receive: [0] the ActiveLevel (Value::Of), [1] replay,
  /// [2] points before, [3] points, [4] category coins, [5] [6] balance when the category was
  /// completed, [7] extra words, [8] [9] balance when there were extra words, [10] last level of
  /// the game, [11] total coins, [12] board words, [13] [14] balance, [15] [16] the two waits in
  /// seconds. A replay carries 0 in [3]-[9], [11], [13] and [14].
  Vesk::ValueList BuildEndLevelData(const ActiveLevel& level, const EndLevelTotals& totals) const;

  // --- furniture choices ---
  /// Stores a furniture choice, unless the quote game mode is in force.
  void UpdateListIndexFurniture(const std::string& key, int index);
  /// The stored choice of `key`, or -1.
  int GetIndexSpriteFurniure(const std::string& key) const;

  // --- catalogue shortcuts with the player's progress ---
  /// Sets CurrentActiveLevel to the current category (announcing it with `notify`).
  void GetOrderCategoryCurrent(bool notify);
  /// The catalogue's lock and completion tests with the player's LastCompletedLevelNumber.
  bool IsLevelLocked(const LevelData& level) const;
  bool IsLevelCompleted(const LevelData& level) const;
  bool IsCategoryCompleted(const CategoryInfo& category) const;
  bool IsPackCompleted(const HouseBuilding& pack) const;
  bool IsLastLevelInGameCompleted() const;

  // --- word events from the wheel and the boards ---
  /// A word swiped on the wheel: kept as `lastWord`, judged (already found, board word, bonus
  /// word, else wrong) and acted on; in daily-game mode handed to the daily game.
  void OnWordSelected(const std::string& word);
  /// The letters selected so far go to the selected-letters row in the pack colour.
  void OnSelectedLettersUpdated(const std::string& letters);
  /// The player added a letter: a displayed automatic hint goes away and returns 15 s later.
  void OnUserSelected();
  /// A board cell was clicked: OnWordGridCellClicked.
  void OnWordBoardCellClicked(int row, int col);

  // --- hints (GameControllerHints.cpp) ---
  /// The random-hint button: ShowHint() when a free hint is left (or hints apply at once), else
  /// the confirmation popup "poupAskHint".
  void PrepareShowHint();
  /// Pays (a free hint first, else coins; "not_enough_coins" when short) and reveals one letter.
  void ShowHint();
  /// Reveals the earliest hidden letter over the level's words (earlier word on ties).
  void ShowHint(const ActiveLevel& level);
  /// The next position a hint would reveal in `word`, or -1 (found, or nothing left).
  int GetHintIndex(const ActiveLevel& level, const WordData& word) const;
  /// Reveals letter `letterIndex` of `word`: flag, grid, completed words with their coin cells,
  /// the board cell (a coin on it pays 1) and the level end when the board is full.
  void ShowLetterForHint(const ActiveLevel& level, const WordData& word, int letterIndex);
  /// The target-hint button: the selection mode when a free hint is left (or hints apply at
  /// once), else the confirmation popup "poupAskHintTarget".
  void PrepareShowHintTarget();
  /// Turns the target selection mode off when on; else on when affordable ("not_enough_coins").
  void TogglePlayerSelectingHint();
  /// Turns the target selection mode off.
  void EndPlayerSelectingHint();
  /// A tapped cell while the selection mode is on: reveals that hidden letter.
  void OnWordGridCellClicked(int row, int col);
  /// Pays the target hint, ends the selection mode and reveals letter `letterIndex` of `word`.
  void ShowLetterForTargetHint(const WordData& word, int letterIndex);
  /// The multi-hint button: pays `CoinCostPerMultiHint` ("not_enough_coins" when short) and
  /// reveals `numToShowForMultiHint` random hidden letters.
  void ShowMultiHint();
  /// Reveals up to `count` random hidden letters of `level`.
  void ShowMultiHint(const ActiveLevel& level, int count);
  void ShowMultiHintForGrid(const ActiveLevel& level, int count);
  void ShowMultiHintForList(const ActiveLevel& level, int count);
  /// Refreshes the hint buttons' prices, counts and highlight.
  void RefreshHintButtons();

  // --- automatic hint, introductions, tutorial (GameControllerTutorial.cpp) ---
  /// Clears a displayed automatic hint and (re)starts the 20-second timer.
  void WaitMinuteToAutoShowHint();
  /// Shows the hint introductions due at a level start, or starts the first-level tutorial.
  void CheckShowIntroHint();
  /// A swipe other than the requested word: the text box asks again and the hand starts over.
  void ShowWarningTutorial();
  /// Shows the hand over word `index`'s wheel letters; past the last word the tutorial ends.
  void ShowHandIntroTutorial(int index);
  /// The letters of the current tutorial word joined by "-" in German quotes ("„E-I-S“"; "" past
  /// the end).
  std::string GetWordIntro() const;
  /// The tutorial text box's message: the how-to-play text and, on its own line, the word to find.
  std::string TutorialMessage() const;
  /// The word the tutorial asks for, or "" when no tutorial runs.
  std::string TutorialRequestedWord() const { return isTutorial ? wordCurrentTutorial : std::string(); }
  /// Picks the word suggested by the notifications (type 0 level start, 1 word found, 2 level done).
  void FindWordSugget(const ActiveLevel& level, int type, const std::string& wordJustFound);

  // --- found words (GameControllerWords.cpp) ---
  /// A board word found: recorded, written into the grid with its completed crossing words,
  /// their coin cells paid, shown on the board; completes the level when the board is full.
  void FoundWord(const ActiveLevel& level, const WordData& word);
  /// A bonus word found: counted once in the level and on the bonus display; pays 5 coins in
  /// mode A of the bonus-coin config.
  void FoundExtraWord(const ActiveLevel& level, const std::string& word);
  /// The unfound crossing words whose cells `word` has just completed (each now counts as found).
  std::vector<const WordData*> CheckForFoundWords(const ActiveLevel& level, const WordData& word);
  /// True, recording `word` as found, when none of its cells is hidden in the character grid.
  bool CheckIsFoundWord(const ActiveLevel& level, const WordData& word);
  /// Writes every letter of `word` into the character grid.
  void PlaceWordOnCharacterGrid(const ActiveLevel& level, const WordData& word);
  /// Writes letter `letterIndex` of `word` into the character grid.
  void PlaceLetterOnCharacterGrid(const ActiveLevel& level, const WordData& word, int letterIndex);
  /// The [row, col] of letter `letterIndex` of `word`.
  static std::pair<int, int> GetPlaceLetterOnCharacterGrid(const ActiveLevel& level, const WordData& word,
                                                           int letterIndex);
  /// Collects the coins of the still blank coin cells of `words` and starts the reward sequence.
  void RewardCoinWhenFounListWord(const ActiveLevel& level, const std::vector<const WordData*>& words);
  /// Reveals `word` on the board of the level's type.
  void ShowWordOnBoard(const ActiveLevel& level, const WordData& word);
  /// Reveals each of `words` (crossing words turn found at once, the swiped one by its tiles).
  void ShowWordsOnBoard(const ActiveLevel& level, const std::vector<const WordData*>& words);
  /// True when every level word is in the level's found words.
  static bool IsBoardComplete(const ActiveLevel& level);
  /// True when `word` is among the current level's found extra words.
  bool CheckIsWordExtraIsFound(const std::string& word) const;
  /// Grants `reward` coins now and, after 0.5 s, flies one coin from each origin to the balance.
  void WaitToShowEffect(std::vector<engine::Object*> origins, int reward);
  /// True once the dictionary's words are loaded.
  bool IsDictionaryLoaded() const { return dictionaryLoaded_; }
  /// Installs the dictionary's words (upper-case keys) as loaded.
  void SetDictionary(WordDictionary words);

  // --- coin grants (GameControllerCoins.cpp) ---
  /// Coins += coins (times `coinsMultiplier` when `applyMultiplier`); the label is left to the caller.
  void GiveCoins(int coins, bool applyMultiplier);
  /// Coins += coins; refreshes the label.
  void AddMoreCoins(int coins);
  /// A purchase: unless `isRemoveAds` marks coins bought and adds them to the purchase total;
  /// Coins += coins; refreshes the label.
  void GiveCoinsIAP(int coins, bool isRemoveAds);
  /// The ad-free pack: GiveCoinsIAP(coins, true) and ads bought away.
  void GiveCoinsIAPNoAds(int coins);
  /// The three hint packs: GiveCoinsIAP(coins, false) and both free-hint counters + 5, 10, 30.
  void GiveCoinsIAPSparPaket(int coins);
  void GiveCoinsIAPSuperPaket(int coins);
  void GiveCoinsIAPExtraPaket(int coins);
  /// Pays 25 coins per collected bonus word, empties the bonus counter and flies 5 coins.
  void GiveCoinsIAPBonusWord();
  /// Coins += coins and free random hints + hint1 (the label is left alone).
  void GiveRewardWhenReachLevel13(int coins, int hint1);
  /// Coins += coins, free random hints + hint1, free target hints + hintTarget; refreshes the label.
  void GiveRewardLevel(int coins, int hint1, int hintTarget);
  /// Coins += coins; refreshes the label.
  void GiveRewardQuest(int coins);
  /// Debug panel: the three packs with 1000, 1000 and 3000 coins, and one coin less.
  void TestSparPack();
  void TestGiveCoinsIAPSuperPaket();
  void TestGiveCoinsIAPExtraPaket();
  void TestSubCoin();

  // --- save state ---
  /// The save entry's key: `saveFileName`.
  std::string SaveId() const override { return saveFileName; }
  /// The save entry: version, started levels, coins, points, counters and furniture choices.
  Vesk::ValueMap Save() override;
  /// Loads the legacy file or the save manager's entry; false when there is neither.
  bool LoadSave();
  /// Applies a save entry (version 2 or older); false, with nothing applied, when a counter in
  /// it is not a whole number (the entry is damaged). Out-of-range counters are clamped, logged.
  bool ParseSaveData(const Vesk::Value& json);
  /// The data folder followed by "/" + saveFileName + ".json".
  std::string SaveFilePath() const;
  /// The progress record of `levelId`, or null.
  std::shared_ptr<LevelSaveData> GetLevelSaveData(const std::string& levelId) const;

  /// The dictionary button's action: the level's found words in "DictionaryPopup", or
  /// "NoInternet" without a connection.
  void ShowDictionary();
  /// The bonus-word display's action: opens the payout popup (nothing in the daily game).
  void ShowPopupExtraWord();
  /// The dictionary entry of `word` in any case; none while the dictionary is loading or lacks it.
  std::optional<WordsDictionaryData> IsExistWordDictionary(const std::string& word) const;

  // --- operations of features still to come (each does nothing yet) ---
  /// Starts the dictionary loader thread.
  void LoadWordFile();
  /// Takes the dictionary's words once its loader has finished (called every frame).
  void PollWordFile();
  /// The daily game's word handling: already found, board word (time or item), dictionary word
  /// (time only, nothing stored or paid), else wrong.
  void OnWordSelectedDailyGame(const std::string& word);
  /// The daily game's level completion: stops the clocks and opens the win popup.
  void CompleteLevelDailyGame(const ActiveLevel& level, bool isTest);
  /// The win popup closed: "play_next" marks the day won and returns home; otherwise play goes on.
  void ClosePopupWin(bool cancelled, const Vesk::ValueList& outData);
  /// Today's daily level as a one-level pack; a broken level or one that does not fit its wheel
  /// gives way to the next day's level (logged). Null when the list has none to play.
  LevelData* PrepareDailyLevel();
  /// Dictionary words already counted in this daily game (they give time once).
  std::vector<std::string> dailyExtraWords_;
  // --- mini quests (GameControllerQuest.cpp) ---
  /// A mini quest is running and this is not a daily game.
  static bool IsQuestActive();
  /// Removes the quest mark from the board when the quest's time ran out.
  void ResetQuest1InGameWhenTimeOut();
  /// While a cell-collecting quest runs and the level's marked cell is not collected yet: when
  /// `cells` hold it, collects it (a point, its effect, a new mark after 0.6 s; the first point
  /// ever explains itself once). A found word (`byWord`) that misses it explains the mark once.
  /// Returns whether the cell was collected.
  bool CheckQuestItem(const ActiveLevel& level, const std::vector<WordBoardCell*>& cells, bool byWord);
  /// While a cell-collecting quest runs: explains it once, naming the words through the marked cell.
  void ShowQuestIntro1();

  /// Forgets the catalogues kept for the run (tests that change catalogue files).
  static void ClearCatalogueCache();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void LoadData();
  void WireViews();
  void FillFrameworkHooks();
  bool ShowStartOfLevelPopup(const LevelData& level);
  /// The return step of BackToHome.
  void ReturnHome();
  void ShowOverlay(bool show);
  void StopHintTimers();
  /// The automatic hint's 20-second wait and its retry wait.
  engine::Task AutoHintMainTimer();
  engine::Task Wait15SecondToReShowHint(float seconds);
  /// Chooses the automatic hint's word (`hintWordData`, `hintIndex`).
  void ChooseAutoHintWord();
  /// Shows the held automatic hint on the board and the wheel.
  void DisplayAutoHint();
  /// Stops the wheel's and the board's hint pulses and removes the selected-letter tiles.
  void ClearAutoHintEffects();
  bool WheelIdle() const;
  /// The tutorial's requested word was found: on to the next word.
  void OnTutorialWordFound();
  /// The hand over `word`'s wheel letters.
  void ShowTutorialHand(const std::string& word);
  /// Shows the tutorial's text box with the current message (later while the coin counter shows).
  void ShowTutorialTextBox();
  /// The top bar is hidden in the tutorial: it shows while coins fly into its counter, in place
  /// of the text box.
  void ShowCoinCounterForFlight();
  engine::Task HideCoinCounterAfterFlight();
  void ShowPopupNamed(const std::string& id, const Vesk::ValueList& data = {});
  /// Opens `id` and resumes when it closes; at once when no popup manager runs.
  static engine::CallbackAwaiter<bool> ShowAndWait(const std::string& id, Vesk::ValueList data,
                                                   std::function<void()> afterShow = {});
  engine::Task EndLevelSequence(Vesk::ValueList data);
  void SetEndGame(const ActiveLevel& level);
  void ReloadScene();

  void RefreshCoinsLabel();
  void GiveCoinsIAPPack(int coins, int freeHints);
  engine::Task RewardSequence(std::vector<engine::Weak<engine::Object>> origins, int from, int to);

  int coinsInGame = 0;
  bool dictionaryLoaded_ = false;
  std::shared_ptr<LoadAllWordsDictionaryWorker> dictionaryWorker_;
  bool loggedDictionaryLoading_ = false;
  /// While crossing words are shown they turn found at once (no tiles fly to them).
  bool showingCrossingWords_ = false;
  std::shared_ptr<LevelCatalogue> catalogue_;
  /// The one-level packs of the daily levels started in this run (levels point into them).
  std::vector<std::shared_ptr<HouseBuilding>> dailyPacks_;
  bool endLevelIsReplay_ = false;
  engine::CoroutineHandle endSequence_;
  engine::CoroutineHandle tutorialCoinCounter_;
  bool tutorialCoinCounterShown_ = false;
  engine::UiRef<Vesk::SaveManager> saveManager_;
  std::vector<engine::Connection> connections_;
};

}  // namespace Quillo
