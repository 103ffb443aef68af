#pragma once
// One A/B configuration value: mode A (indexMode 0) or mode B (indexMode 1).
#include <string>
#include <vector>

namespace Quillo {

struct DataCommonConfig {
  int indexMode = 0;
  /// The test's description, for logs only.
  std::string description;
  std::vector<std::string> listDescriptionByMode{""};

  virtual ~DataCommonConfig() = default;

  /// True in mode A (indexMode 0).
  bool IsModeA() const { return indexMode == 0; }
  /// True in mode B (indexMode 1); a value of 2 or more is neither A nor B.
  bool IsModeB() const { return indexMode == 1; }

  /// The value the remote configuration holds under `key` (a JSON object); mode A, logged, when
  /// the key is empty or missing or its text does not parse.
  static DataCommonConfig GetData(const std::string& key, const std::string& description);
  /// A new mode-A value.
  static DataCommonConfig GetDataDefault(const std::string& description);
  /// A new value with the fixed mode `indexMode`.
  static DataCommonConfig Fixed(int indexMode, const std::string& description);
};

}  // namespace Quillo
