#pragma once
// One shipped text file of the catalogue (a level file or a house file).
#include <optional>
#include <string>

namespace Quillo {

class ItemDataBase {
 public:
  int Level = 0;         // 1-based position in its list
  std::string File;      // file name with ".json"
  std::string TextFile;  // the asset name: `File` without ".json"

  ItemDataBase() = default;
  ItemDataBase(const ItemDataBase& other) = default;  // copies the three fields
  ItemDataBase& operator=(const ItemDataBase& other) = default;
  ItemDataBase(ItemDataBase&& other) noexcept = default;  // lists of items grow without copying texts
  ItemDataBase& operator=(ItemDataBase&& other) noexcept = default;
  virtual ~ItemDataBase() = default;

  /// Loads the text asset type + "/" + `TextFile` (types "Levels", "Houses"); none when missing.
  std::optional<std::string> TextFileAsset(const std::string& type) const;
  /// `File` with a trailing ".json" removed.
  static std::string StripJson(const std::string& file);
};

}  // namespace Quillo
