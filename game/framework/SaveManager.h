#pragma once
// The one save file: every registered saveable's entry under its save id, written as compact
// JSON to "save.json" in the data folder when the app is paused, when the manager goes away, and
// at the end of any frame in which progress a player would miss changed (RequestSave).
// The file is replaced atomically; a file that does not parse is kept aside and the game starts
// from defaults.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/framework/ISaveable.h"
#include "game/framework/PopupData.h"
#include "game/framework/SingletonComponent.h"

namespace Vesk {

class SaveManager : public SingletonComponent<SaveManager> {
  ENGINE_COMPONENT(SaveManager)
 public:
  /// Whether a daily-game level is being played; filled by the game controller (false when unset).
  static inline std::function<bool()> isDailyGame;

  /// The data folder followed by "/save.json".
  static std::string SaveFilePath();

  /// Adds a saveable; its entry is written at every save, in registration order.
  void Register(ISaveable* saveable);
  /// Removes a saveable that is going away; its last entry is kept and still written. A saveable
  /// that is a component and dies without this keeps its entry from the last save.
  void Unregister(ISaveable* saveable);
  /// The entry stored under `saveable`'s save id, or none.
  Value LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }
  /// The entry stored under `saveId` in the save file (read once per run), or none.
  Value LoadSave(const std::string& saveId);
  /// Writes the save file now, unless a daily game of the old mode is running.
  void Save();
  /// Asks for a save at the end of this frame; many requests in one frame make one write.
  void RequestSave() { saveRequested_ = true; }
  /// Whether a save is waiting for the end of the frame.
  bool IsSaveRequested() const { return saveRequested_; }
  /// RequestSave on the scene's manager, when there is one.
  static void RequestSaveIfAny();

  /// The text Save() would write.
  std::string BuildSaveText();
  /// Whether the save file has been read in this run.
  bool HasLoaded() const { return loaded_; }

  void Awake() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  struct Entry {
    ISaveable* saveable = nullptr;  // null once unregistered
    engine::Weak<engine::Component> life;  // set when the saveable is a component
    bool isComponent = false;
    std::string saveId;
    ValueMap snapshot;  // the entry last built, written again once the saveable is gone
    bool hasSnapshot = false;
    bool Alive() const { return saveable && (!isComponent || life.Get()); }
  };
  void EnsureLoaded();
  bool ShouldSkipSave() const;

  std::vector<Entry> saveables;
  std::optional<Value> loadedSave;
  bool loaded_ = false;
  bool saveRequested_ = false;
};

}  // namespace Vesk
