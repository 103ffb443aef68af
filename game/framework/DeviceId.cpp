#include "game/framework/DeviceId.h"

#include <cstdio>
#include <random>

#include "engine/storage/Prefs.h"

namespace Vesk::DeviceId {

std::string Get() {
  engine::Prefs& prefs = engine::Prefs::Current();
  std::string id = prefs.GetString(kPrefKey, "");
  if (!id.empty()) return id;
  // Not the game's seeded random source: two players with the same seed are still two devices.
  std::random_device rd;
  std::mt19937_64 gen((uint64_t(rd()) << 32) ^ rd());
  char buf[40];
  std::snprintf(buf, sizeof buf, "%016llx%016llx", (unsigned long long)gen(),
                (unsigned long long)gen());
  id = buf;
  prefs.SetString(kPrefKey, id);
  prefs.Flush();
  return id;
}

}  // namespace Vesk::DeviceId
