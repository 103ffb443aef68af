#pragma once
// Plain word lists of the content tools: one entry a line, "#" starts a comment.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrova::content {

/// Reads a whole file; nothing when it cannot be opened.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

/// The non-empty lines of a list file with comments and surrounding blanks removed.
std::vector<std::string> ReadWordList(const std::filesystem::path& path);

/// True when `key` equals a block-list entry, or starts with an entry that ends in "*".
bool MatchesBlockList(std::string_view key, const std::vector<std::string>& entries);

}  // namespace lettrova::content
