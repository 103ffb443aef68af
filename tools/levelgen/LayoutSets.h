#pragma once
// `lettrova_levelgen --layout-sets FILE`: lays out given word sets with the levels' own layout
// code, for comparing it with other layout makers. Touches no asset.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace lettrova::levelgen {

/// Reads `file`, a JSON list of word sets (each a list of upper-case words, the base word first),
/// and writes one JSON line per set to `out`: {"rowCount","colCount","words":[{"word","vertical",
/// "rowIndex","colIndex"}]}, leaving out words that could not be placed. A summary (words placed,
/// sets fully connected, fill, time per layout) goes to `summary`. Returns the exit code: 0, or 2
/// when the file is missing or not such a list.
int RunLayoutSets(const std::filesystem::path& file, uint32_t seed, std::ostream& out, std::ostream& summary);

}  // namespace lettrova::levelgen
