/*
 * Maps a file name to its asset name and loads the text under it.
 */
#include "game/puzzle/catalogue/ItemDataBase.h"

#include "engine/storage/Assets.h"

namespace Quillo {

std::optional<std::string> ItemDataBase::TextFileAsset(const std::string& type) const {
  return engine::Assets::ReadText(type + "/" + TextFile);
}

std::string ItemDataBase::StripJson(const std::string& file) {
  constexpr std::string_view ext = ".json";
  // The size test comes first because the subtraction would wrap on shorter names.
  if (file.size() >= ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0)
    return file.substr(0, file.size() - ext.size());
  return file;
}

}  // namespace Quillo
