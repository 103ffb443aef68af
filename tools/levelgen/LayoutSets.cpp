/*
 * Reads a JSON list of word sets, searches a crossword for each and writes one JSON line per set,
 * in input order, while totals gather for a closing summary. The search grows the grid side step
 * by step and asks BestLayout for rounds of random layouts at each side, so both the board and its
 * cost depend on the word lengths. One random generator runs through the whole file, so a set's
 * board also depends on the sets before it.
 */
#include "levelgen/LayoutSets.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "content/Utf8.h"
#include "levelgen/LayoutPicker.h"

namespace lettrova::levelgen {
namespace {

using nlohmann::json;
using Line = nlohmann::ordered_json;  // keys in the level files' order

// The grid sides the levels use, smallest first; a set takes the smallest side that places it.
constexpr int kMinSide = 5;
constexpr int kMaxSide = 12;

struct Placed {
  Layout layout;
  int builds = 0;  // Crossword layouts built to find it
};

// The best layout of `keys`, searched as a level's board is (rounds of layouts until one is good
// enough) at the smallest side that places every word, else the layout placing most words.
std::optional<Placed> LayOut(const std::vector<std::u32string>& keys, std::mt19937& rng) {
  size_t longest = 0;
  for (const auto& k : keys) longest = std::max(longest, k.size());
  std::optional<Placed> best;
  int builds = 0;
  auto better = [&](const Layout& a, const Layout& b) {
    // Word count decides before score, so a denser board that drops a word cannot replace one that
    // holds more words.
    if (a.placements.size() != b.placements.size()) return a.placements.size() > b.placements.size();
    return LayoutScore(a, keys.size()) > LayoutScore(b, keys.size());
  };
  // A longest word of 7 letters gives sides 7 to 12; one of 14 gives side 14 alone, since a
  // smaller grid could not hold it.
  const int first = std::max<int>(kMinSide, int(longest)), last = std::max<int>(kMaxSide, int(longest));
  for (int side = first; side <= last; ++side) {
    for (int round = 0; round < kSelections; ++round) {
      auto layout = BestLayout(keys, keys.size(), side, 1, rng);
      builds += kLayoutsPerChoice;
      if (layout && (!best || better(*layout, best->layout))) best = Placed{*layout, 0};
      // With a fill of at most 1, an incomplete layout stays below 1.1, so this stops early just
      // for a complete and dense board; otherwise a side costs up to 24 * 12 = 288 builds.
      if (best && LayoutScore(best->layout, keys.size()) >= kGoodEnoughScore) break;
    }
    if (best && best->layout.placements.size() == keys.size()) break;
  }
  if (best) best->builds = builds;
  return best;
}

// True when every placed word is reached from the first through shared cells.
bool Connected(const Layout& layout, const std::vector<std::u32string>& keys) {
  const size_t n = layout.placements.size();
  auto cells = [&](const Placement& p) {
    std::vector<std::pair<int, int>> c;
    for (size_t k = 0; k < keys[p.word].size(); ++k)
      c.emplace_back(p.row + (p.vertical ? int(k) : 0), p.col + (p.vertical ? 0 : int(k)));
    return c;
  };
  std::vector<std::vector<std::pair<int, int>>> all;
  for (const Placement& p : layout.placements) all.push_back(cells(p));
  // Flood fill over words: each word is marked when queued, so it is visited once, and a word
  // sharing no cell with a reached one stays unmarked.
  std::vector<bool> seen(n, false);
  std::vector<size_t> todo{0};
  if (n > 0) seen[0] = true;
  while (!todo.empty()) {
    const size_t i = todo.back();
    todo.pop_back();
    for (size_t j = 0; j < n; ++j) {
      if (seen[j]) continue;
      for (const auto& c : all[i]) {
        if (std::find(all[j].begin(), all[j].end(), c) == all[j].end()) continue;
        seen[j] = true;
        todo.push_back(j);
        break;
      }
    }
  }
  return std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
}

}  // namespace

int RunLayoutSets(const std::filesystem::path& file, uint32_t seed, std::ostream& out, std::ostream& summary) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    summary << "layout sets: cannot read " << file.string() << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, malformed text yields a discarded value, which is not an array and so
  // ends in the same error as a wrong top-level type.
  const json sets = json::parse(text.str(), nullptr, false);
  if (!sets.is_array()) {
    summary << "layout sets: " << file.string() << " is not a JSON list of word sets\n";
    return 2;
  }
  std::mt19937 rng(seed);
  size_t words = 0, placed = 0, complete = 0, connected = 0, builds = 0;
  double fill = 0, seconds = 0;
  for (size_t s = 0; s < sets.size(); ++s) {
    const json& set = sets[s];
    std::vector<std::string> texts;
    std::vector<std::u32string> keys;
    if (set.is_array()) {
      for (const json& w : set) {
        if (!w.is_string() || w.get_ref<const std::string&>().empty()) continue;
        texts.push_back(w.get<std::string>());
        // Texts and keys grow together, so the word index in a placement fits both.
        keys.push_back(content::DecodeUtf8(texts.back()));
      }
    }
    if (keys.empty()) {
      summary << "layout sets: set " << s << " holds no words; written empty\n";
      out << Line{{"rowCount", 0}, {"colCount", 0}, {"words", Line::array()}}.dump() << "\n";
      continue;
    }
    const auto started = std::chrono::steady_clock::now();
    const std::optional<Placed> result = LayOut(keys, rng);
    // Covers the layout search alone; parsing and writing are left out of the time.
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    words += keys.size();
    Line line{{"rowCount", 0}, {"colCount", 0}, {"words", Line::array()}};
    if (result) {
      const Layout& layout = result->layout;
      builds += size_t(result->builds);
      line["rowCount"] = layout.rows;
      line["colCount"] = layout.cols;
      for (const Placement& p : layout.placements)
        line["words"].push_back(
            Line{{"word", texts[p.word]}, {"vertical", p.vertical}, {"rowIndex", p.row}, {"colIndex", p.col}});
      placed += layout.placements.size();
      fill += layout.Fill();
      const bool all = layout.placements.size() == keys.size();
      complete += all;
      // Tested for complete boards alone, so this count cannot exceed the one above it.
      connected += all && Connected(layout, keys);
    }
    out << line.dump() << "\n";
  }
  // The 1.0 avoids dividing by zero for an empty list; sets without words stay in the divisor and
  // add nothing.
  const double n = sets.empty() ? 1.0 : double(sets.size());
  summary << "layout sets: " << sets.size() << " sets, " << placed << " of " << words << " words placed, " << complete
          << " sets with every word placed, " << connected << " of them fully connected, mean fill " << fill / n
          << ", " << seconds * 1000.0 / n << " ms per set (" << builds << " layouts built, "
          << (builds ? seconds * 1e6 / double(builds) : 0.0) << " us each)\n";
  return 0;
}

}  // namespace lettrova::levelgen
