/*
 * Turns a category's texts into a position and a picture path; the path uses CurrentPackName, so
 * that must be set first, as SetData does.
 */
#include "game/puzzle/catalogue/CategoryInfo.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "game/puzzle/wheel/LetterText.h"

namespace Quillo {

void CategoryInfo::SetData(const std::string& packName) {
  CurrentPackName = packName;
  LocalPosition = ParseVector3(localPosition);
}

int CategoryInfo::LevelStart() const { return listLevels.empty() ? 0 : listLevels.front(); }

int CategoryInfo::LevelEnd() const { return listLevels.empty() ? 0 : listLevels.back(); }

std::optional<std::string> CategoryInfo::FurnitureSpritePath() const {
  if (furniture.empty()) {
    engine::Log::Info("null sprite furniture");
    return std::nullopt;
  }
  std::string name = furniture.front();
  size_t dot = name.rfind('.');
  // A dot starts an extension only when no slash follows it: "sofa.png" becomes "sofa", while
  // "a.b/c" stays whole.
  if (dot != std::string::npos && name.find('/', dot) == std::string::npos) name.erase(dot);
  return "HouseImage/" + LetterText::ToLowerUtf8(CurrentPackName) + "/" + name;
}

Vec3 CategoryInfo::ParseVector3(const std::string& text) {
  float v[3] = {0, 0, 0};
  int n = 0;
  const char* p = text.c_str();
  while (*p && n < 3) {
    char* end = nullptr;
    float f = std::strtof(p, &end);
    // No number starts at p, so step over one character; without this, the bracket in "(1.5 -2 0)"
    // would hold the loop forever.
    if (end == p) {
      ++p;  // skip separators and brackets
      continue;
    }
    v[n++] = f;
    p = end;
  }
  if (n < 3 && !text.empty()) engine::Log::Warning("Bad local position: \"" + text + "\"");
  return {v[0], v[1], v[2]};
}

}  // namespace Quillo
