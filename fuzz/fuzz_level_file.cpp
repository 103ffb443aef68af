// A level file as read from "Levels/": any text parses to a level or to an empty one, and what
// it yields can be walked without a fault.
#include "fuzz/FuzzSupport.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/catalogue/WordData.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  Quillo::LevelData level;
  level.ParseLevelText(FuzzText(data, size));
  size_t letters = level.Letters().size();
  for (const Quillo::WordData& word : level.words) letters += word.Word.size() + size_t(word.BoardRowStartIndex);
  (void)letters;
  return 0;
}
