#pragma once
// Anything whose state goes into the save file: it names its entry and builds it on demand.
#include <string>

#include "game/framework/PopupData.h"

namespace Vesk {

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  /// The key of this object's entry in the save file; unique among the registered saveables.
  virtual std::string SaveId() const = 0;
  /// The entry to write: keys in the order they should appear in the file.
  virtual ValueMap Save() = 0;
};

}  // namespace Vesk
