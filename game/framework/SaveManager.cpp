/*
 * Collects the state of registered saveables into one file and hands stored entries back by save
 * id. The file is read once, on the first LoadSave or the first save that is not skipped. Each
 * write asks the living saveables for fresh data and falls back on remembered data for those that
 * are gone. RequestSave only sets a flag, which LateUpdate turns into one Save, while pausing and
 * destruction save at once.
 */
#include "game/framework/SaveManager.h"

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/AtomicFile.h"
#include "game/framework/SaveJson.h"

namespace Vesk {
namespace {
bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}
}  // namespace

std::string SaveManager::SaveFilePath() { return engine::Paths::DataDir() + "/save.json"; }

void SaveManager::Awake() {
  SingletonComponent::Awake();
  engine::Log::Info("Save file path: " + SaveFilePath());
}

void SaveManager::Register(ISaveable* saveable) {
  if (!saveable) return;
  Entry entry;
  entry.saveable = saveable;
  entry.saveId = saveable->SaveId();
  // A component's life is watched, so its pointer is not used after it dies. Nothing watches other
  // saveables, so they must call Unregister before they are destroyed.
  if (auto* c = dynamic_cast<engine::Component*>(saveable)) {
    entry.isComponent = true;
    entry.life = engine::Weak<engine::Component>(c, c->LifeWatch());
  }
  for (Entry& e : saveables)
    if (e.saveId == entry.saveId) {  // a saveable coming back (or a replacement) keeps its place
      e = std::move(entry);
      return;
    }
  saveables.push_back(std::move(entry));
}

void SaveManager::Unregister(ISaveable* saveable) {
  for (Entry& e : saveables)
    if (e.saveable == saveable) {
      // Takes a last snapshot while the object can still be called. Clearing the pointer below
      // then makes BuildSaveText use that snapshot.
      if (e.Alive()) {
        e.snapshot = saveable->Save();
        e.hasSnapshot = true;
      }
      e.saveable = nullptr;
    }
}

void SaveManager::EnsureLoaded() {
  if (loaded_) return;
  // Set before reading, so a missing or damaged file is not tried again on each call.
  loaded_ = true;
  const std::string path = SaveFilePath();
  if (!FileExists(path)) return;
  std::string text;
  std::string error = "the file cannot be read";
  std::optional<Value> parsed;
  if (AtomicFile::Read(path, text)) parsed = SaveJson::Parse(text, &error);
  // Entries are looked up by save id, so valid JSON such as [] or null is treated as damaged too.
  if (parsed && !parsed->IsMap()) {
    parsed.reset();
    error = "the top level is not an object";
  }
  if (parsed) {
    loadedSave = std::move(parsed);
    return;
  }
  // Keep the damaged file for inspection; the next save starts a fresh one beside it.
  const std::string aside = AtomicFile::KeepAside(path);
  engine::Log::Error("[SaveManager] The save file " + path + " is damaged (" + error + "); " +
                     (aside.empty() ? std::string("it could not be moved aside")
                                    : "kept as " + aside) +
                     "; starting with defaults");
}

Value SaveManager::LoadSave(const std::string& saveId) {
  EnsureLoaded();
  if (!loadedSave) return Value();
  // Answers from the file as it was first read; saves made later in the run do not change it.
  return (*loadedSave)[saveId];
}

bool SaveManager::ShouldSkipSave() const {
  const bool daily = isDailyGame && isDailyGame();
  return daily && Quillo::MyRemoteConfigGame::TestDailyGameNewMode.IsModeA();
}

std::string SaveManager::BuildSaveText() {
  Value root = Value::Map();
  // Takes the first source available: the live object, its last snapshot, then the entry read from
  // the file. An entry with none of these is left out.
  for (Entry& e : saveables) {
    if (e.Alive()) {
      e.snapshot = e.saveable->Save();
      e.hasSnapshot = true;
    }
    if (e.hasSnapshot)
      root.Set(e.saveId, Value(e.snapshot));
    else if (loadedSave && loadedSave->Has(e.saveId))  // gone before it ever saved: keep its entry
      root.Set(e.saveId, (*loadedSave)[e.saveId]);
  }
  return SaveJson::Write(root);
}

void SaveManager::RequestSaveIfAny() {
  if (SaveManager* saves = Instance()) saves->RequestSave();
}

void SaveManager::LateUpdate() {
  if (saveRequested_) Save();
}

void SaveManager::Save() {
  // Cleared before the skip test and the write, so a skipped or failed save is not retried in the
  // next frame. A request made while the text is being built still counts for the next one.
  saveRequested_ = false;
  if (ShouldSkipSave()) return;
  // Reading first moves a damaged file aside instead of silently replacing it.
  EnsureLoaded();
  const std::string path = SaveFilePath();
  std::string error;
  // BuildSaveText may need loadedSave, so it has to run after EnsureLoaded.
  if (!AtomicFile::Write(path, BuildSaveText(), &error))
    engine::Log::Error("[SaveManager] Could not write " + path + ": " + error +
                       "; the previous save is kept");
}

void SaveManager::OnApplicationPause(bool paused) {
  // Writes at once, since a paused app can be ended before another LateUpdate.
  if (paused) Save();
}

void SaveManager::OnDestroy() {
  Save();
  SingletonComponent::OnDestroy();
}

}  // namespace Vesk
