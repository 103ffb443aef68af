/*
 * Asks the platform for its connection state and logs each check that finds none.
 */
#include "game/time/InternetChecker.h"

#include "engine/core/Log.h"
#include "engine/platform/Network.h"

namespace Quillo {

bool InternetChecker::CheckInternet() {
  if (engine::Network::IsOnline()) return true;
  engine::Log::Info("No Internet :(");
  return false;
}

}  // namespace Quillo
