/*
 * Keeps the owning object alive when another scene is loaded.
 */
#include "game/ui/CoreInit.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace Quillo {

void CoreInit::Awake() { engine::SceneManager::DontDestroyOnLoad(Owner()); }

}  // namespace Quillo
