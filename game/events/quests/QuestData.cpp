/*
 * Loads, repairs and saves one set-up record per quest kind, a record's place in the list being
 * its kind number. Load returns exactly one record for each kind, whatever was stored. SetupMode
 * changes a record in memory only, so Save has to follow for the change to last.
 */
#include "game/events/quests/QuestData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "game/events/quests/ETypeQuestButton.h"

namespace Quillo {

ENGINE_JSON_RECORD(OneQuestData, CurrentQuest, letterQuest2, lengthNeedFindQuest3, totalWordNeedFindQuest4, Mode)
ENGINE_JSON_RECORD(QuestData, listQuest)

namespace {
constexpr int kKinds = int(ETypeQuestButton::Length);

OneQuestData Default(int kind) {
  OneQuestData d;
  d.CurrentQuest = kind;
  return d;
}

// A record at place 1 whose CurrentQuest is 2 fails, as does a word length other than 4 or 5, or a
// letter string longer than one character.
bool IsSound(const OneQuestData& d, int kind) {
  return d.CurrentQuest == kind && d.Mode >= 0 && (d.lengthNeedFindQuest3 == 4 || d.lengthNeedFindQuest3 == 5) &&
         d.totalWordNeedFindQuest4 >= 0 && d.letterQuest2.size() <= 1;
}
}  // namespace

// The step is copied before it is raised: a Quest4 record with Mode 2 plays at step 2 and keeps 3
// for next time. A Quest1 record is not raised here. On a false return CurrentMode has already
// changed, but Mode and the old letter have not.
bool OneQuestData::SetupMode(const std::string& nextLevelLetters) {
  CurrentMode = Mode;
  if (CurrentQuest == int(ETypeQuestButton::Quest2)) {
    std::string vowels;
    // Repeats are kept, so a frequent vowel is drawn more often: "AREA" gives "AEA", making A
    // twice as likely as E.
    for (char c : nextLevelLetters)
      if (c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U') vowels += c;
    if (vowels.empty()) return false;
    letterQuest2 = std::string(1, vowels[size_t(engine::Random::Range(0, int(vowels.size())))]);
  } else if (CurrentQuest == int(ETypeQuestButton::Quest3)) {
    lengthNeedFindQuest3 = engine::Random::Range(0, 2) == 0 ? 4 : 5;
  }
  if (CurrentQuest != int(ETypeQuestButton::Quest1)) ++Mode;
  return true;
}

QuestData QuestData::Load() {
  engine::Prefs& prefs = engine::Prefs::Current();
  QuestData data;
  bool dirty = false;
  const std::string text = prefs.GetString(kKey, "");
  if (text.empty()) {
    dirty = true;
  } else if (std::string error; !engine::FromJsonText(text, data, &error)) {
    engine::Log::Error("Parse Json False " + std::string(kKey) + ": " + error + " (the quest set-up starts again)");
    // A failed parse may leave part of the list filled, so it is emptied and the loop below
    // rebuilds it from defaults.
    data.listQuest.clear();
    dirty = true;
  }
  if (data.listQuest.size() > size_t(kKinds)) {
    engine::Log::Error("[MiniQuest] The quest set-up holds " + std::to_string(data.listQuest.size()) +
                       " entries: the extra ones are dropped");
    data.listQuest.resize(size_t(kKinds));
    dirty = true;
  }
  for (int kind = 0; kind < kKinds; ++kind) {
    if (size_t(kind) >= data.listQuest.size()) {
      data.listQuest.push_back(Default(kind));
      dirty = true;
    } else if (!IsSound(data.listQuest[size_t(kind)], kind)) {
      engine::Log::Error("[MiniQuest] The stored set-up of quest kind " + std::to_string(kind) +
                         " is damaged: that kind starts again");
      data.listQuest[size_t(kind)] = Default(kind);
      dirty = true;
    }
  }
  if (dirty) data.Save();
  return data;
}

void QuestData::Save() const {
  engine::Prefs& prefs = engine::Prefs::Current();
  prefs.SetString(kKey, engine::ToJsonText(*this));
  prefs.Flush();
}

// A kind out of range gets the first entry; the list itself must already be filled, as Load does.
OneQuestData& QuestData::Entry(int kind) { return listQuest[size_t(kind < 0 || kind >= kKinds ? 0 : kind)]; }

}  // namespace Quillo
