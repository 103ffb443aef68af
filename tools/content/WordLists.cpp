/*
 * Loads text files and word lists and matches words against a block list.
 */
#include "content/WordLists.h"

#include <fstream>
#include <sstream>

namespace lettrova::content {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file still returns an empty string, unlike one that cannot be opened.
  return text.str();
}

// A file that cannot be opened gives an empty list, the same as one without entries.
std::vector<std::string> ReadWordList(const std::filesystem::path& path) {
  std::vector<std::string> entries;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    const size_t last = line.find_last_not_of(" \t\r");
    entries.push_back(line.substr(first, last - first + 1));
  }
  return entries;
}

// Compares bytes and minds case: "AB*" matches AB and ABC, "AB" only AB.
bool MatchesBlockList(std::string_view key, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    if (!entry.empty() && entry.back() == '*') {
      if (key.starts_with(std::string_view(entry).substr(0, entry.size() - 1))) return true;
    } else if (key == entry) {
      return true;
    }
  }
  return false;
}

}  // namespace lettrova::content
