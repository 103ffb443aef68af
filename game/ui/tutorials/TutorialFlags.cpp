/*
 * Keeps integer flags in the current preference store, where a missing key counts as not shown.
 */
#include "game/ui/tutorials/TutorialFlags.h"

#include "engine/storage/Prefs.h"

namespace Quillo::TutorialFlags {

bool IsShown(const char* key) { return engine::Prefs::Current().GetInt(key, 0) == 1; }

void SetShown(const char* key, bool shown) {
  engine::Prefs& prefs = engine::Prefs::Current();
  prefs.SetInt(key, shown ? 1 : 0);
  prefs.Flush();
}

}  // namespace Quillo::TutorialFlags
