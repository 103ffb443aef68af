#pragma once
// The puzzle's driver commands: "state" (the game as QA scripts see it), "start_level" and
// "complete_level". Other parts add their fields to the "state" answer as contributors.
#include <functional>
#include <string>

namespace Quillo {

/// Returns a JSON object text whose fields are added to the "state" answer.
using StateContributor = std::function<std::string()>;

/// Adds (or, under the same `name`, replaces) a contributor; contributors answer after the base
/// fields, in the order they were first added, and never replace a field already present.
void AddStateContributor(const std::string& name, StateContributor contributor);

/// The "state" answer's fields as JSON object text:
/// {"screen","popups","coins","game_points","last_completed_level","daily_game","type_found_word",
///  "last_word","level":null|{"game_level_number","pack_index","category_index","level_index","id",
///  "type","letters","words","found_words","found_words_extra","extra_words","rows","cols"}, ...}.
/// "level" is null on the home page and when no level is active.
std::string BuildStateJson();

/// Registers "state", {"cmd":"start_level","number":N} (as the home page's play button: starts
/// level N and shows "game"; answers "started") and {"cmd":"complete_level"} (the test
/// completion of the current level), plus the wheel's and the board's "state" fields.
void RegisterPuzzleDriverCommands();

}  // namespace Quillo
