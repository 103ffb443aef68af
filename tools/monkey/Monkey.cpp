/*
 * Sends the running game random input as JSON command lines and records every broken invariant.
 * Run starts the game, draws one kind of input per event, and has Observe compare the reported
 * state with what was seen before, once per batch and at the end. Commands pass through Send,
 * which also times them and checks the form of the answer. Random choices come from one seeded
 * generator, so a seed repeats a run as long as the game answers alike. Failures are collected
 * without stopping the run, except when the game does not start.
 */
#include "tools/monkey/Monkey.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>

#include "engine/core/DateTime.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"

namespace lettrova {
namespace {

using json = nlohmann::json;

// Every visible node that takes input, as a tap target.
void CollectTappable(const json& node, std::vector<std::string>& out) {
  if (node.value("visible", false) && node.value("interactable", false) && node.contains("name"))
    out.push_back(node["name"].get<std::string>());
  // Children are visited even when their parent is hidden or takes no input.
  if (node.contains("children"))
    for (const json& child : node["children"]) CollectTappable(child, out);
}

class Monkey {
 public:
  Monkey(const MonkeyLaunch& launch, const MonkeyOptions& options, std::ostream* out)
      : launch_(launch), options_(options), out_(out), random_(options.seed) {}

  MonkeyResult Run() {
    const auto start = std::chrono::steady_clock::now();
    Start();
    for (int64_t e = 0; e < options_.events; ++e) {
      if (!app_) break;
      if (app_->QuitRequested()) {  // as a player would: open the game again
        ++result_.restarts;
        Start();
        if (!app_) break;
      }
      OneEvent();
      ++result_.events;
      // e counts from 0, so a batch of 50 is checked after events 50, 100 and so on. The batch
      // must not be 0, as it is the divisor here.
      if ((e + 1) % options_.batch == 0) Observe(e);
    }
    // Covers the events after the last full batch. There is no app to ask when a start failed.
    if (app_) Observe(options_.events);
    app_.reset();
    result_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result_;
  }

 private:
  void Start() {
    // The old game is destroyed before the next one is launched, so two never run at once on the
    // same data folder.
    app_.reset();
    app_ = launch_();
    if (!app_) {
      Fail("the game did not start");
      return;
    }
    Send({{"cmd", "advance"}, {"seconds", 2.5}});  // through the loading scene
    Observe(-1);
  }

  // Gives 0 to n - 1. n must be at least 1, so callers rule out empty lists first.
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  float Coord(float max) { return std::uniform_real_distribution<float>(0, max)(random_); }

  json Send(const json& command) {
    if (options_.trace && out_) *out_ << "> " << command.dump() << "\n";
    const auto start = std::chrono::steady_clock::now();
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is tested
    // below.
    json answer = json::parse(engine::Driver::HandleLine(command.dump()), nullptr, false);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A slow command counts as a hang and as a failure, but its answer is still used.
    if (took > options_.hangSeconds) {
      ++result_.hangs;
      Fail("the driver took " + std::to_string(took) + " s for " + command.dump());
    }
    if (answer.is_discarded() || !answer.is_object()) {
      Fail("the driver answered no JSON object to " + command.dump());
      return json::object();
    }
    if (!answer.value("ok", false)) ++result_.commandsRefused;
    return answer;
  }

  void Fail(const std::string& what) {
    result_.failures.push_back("event " + std::to_string(result_.events) + ": " + what);
    if (out_) *out_ << "FAIL " << result_.failures.back() << "\n";
  }

  std::string RandomLetters(const json& wheel) {
    std::string word;
    // One letter up to the size of the wheel. Letters are drawn with repetition, so the word may
    // use a letter more often than the wheel offers it.
    const int length = 1 + Roll(int(wheel.size()));
    for (int i = 0; i < length; ++i) word += wheel[size_t(Roll(int(wheel.size())))].value("letter", "");
    return word;
  }

  void ClockJump() {
    const json now = Send({{"cmd", "clock"}});
    auto local = engine::DateTime::ParseIso(now.value("local", ""), engine::DateTimeKind::Local);
    // Without a readable clock the jump is skipped. Otherwise it starts from the game's own time,
    // so jumps add up over the run.
    if (!local) return;
    engine::DateTime next = *local;
    switch (Roll(5)) {
      case 0: next = local->Date().AddDays(1).AddSeconds(-2); break;  // just before midnight
      case 1: next = local->AddDays(1); break;
      case 2: next = local->AddDays(7); break;
      case 3: next = local->AddYears(1); break;
      default: next = local->AddDays(-1); break;  // the device clock set back
    }
    Send({{"cmd", "clock"}, {"local", next.ToIso()}});
  }

  void OneEvent() {
    // The width of each band is its chance in percent: 30 for node taps, 20 for swipes, 18 for the
    // final advance. A roll of 61 still swipes, while 62 asks for a hint.
    const int kind = Roll(100);
    if (kind < 30) {  // a tap on something that takes input
      std::vector<std::string> names;
      // The tree is fetched anew for each tap, so the names belong to the current screen. With
      // nothing to tap, the event passes without input.
      CollectTappable(Send({{"cmd", "ui"}})["tree"], names);
      if (!names.empty()) Send({{"cmd", "tap_node"}, {"name", names[size_t(Roll(int(names.size())))]}});
    } else if (kind < 38) {
      Send({{"cmd", "tap"}, {"x", Coord(1080)}, {"y", Coord(1920)}});
    } else if (kind < 42) {
      json points = json::array();
      for (int i = 0, n = 2 + Roll(5); i < n; ++i) points.push_back({Coord(1080), Coord(1920)});
      Send({{"cmd", "drag"}, {"points", points}});
    } else if (kind < 62) {  // a swipe: mostly board words, else random letters of the wheel
      const json state = Send({{"cmd", "state"}});
      const json& level = state["level"];
      // Off a level, or without wheel letters, the event ends without a swipe but still counts.
      if (!level.is_object() || !state["wheel"].is_array() || state["wheel"].empty()) return;
      const json& words = level["words"];
      // Two rolls in three take a board word; a level without words always gets random letters.
      std::string word = (Roll(3) > 0 && !words.empty()) ? words[size_t(Roll(int(words.size())))].get<std::string>()
                                                          : RandomLetters(state["wheel"]);
      Send({{"cmd", "swipe"}, {"word", word}});
    } else if (kind < 67) {
      static const char* const kinds[] = {"random", "target", "multi"};
      Send({{"cmd", "hint"}, {"kind", kinds[Roll(3)]}, {"row", Roll(12)}, {"col", Roll(12)}});
    } else if (kind < 72) {
      Send({{"cmd", "key"}, {"key", "back"}});
    } else if (kind < 74) {
      Send({{"cmd", "pause"}});
      Send({{"cmd", "resume"}});
    } else if (kind < 76) {
      Send({{"cmd", "online"}, {"value", Roll(2) == 0}});
    } else if (kind < 79) {
      ClockJump();
    } else if (kind < 82) {
      // Includes both ends of the 32-bit range and 2^32 + 1, which would read as 1 if cut to 32
      // bits.
      static const int64_t numbers[] = {1, 2, 5, 13, 20, 100, 22072, 22073, 0, -1, 2147483647, -2147483648LL,
                                        4294967297LL};
      Send({{"cmd", "start_level"}, {"number", numbers[Roll(int(std::size(numbers)))]}});
    } else {
      // Advances by 0 to 2.9 seconds in steps of a tenth.
      Send({{"cmd", "advance"}, {"seconds", 0.1 * Roll(30)}});
    }
  }

  // The invariants: coins never negative, progress never goes back, the board is the level's.
  void Observe(int64_t event) {
    const json state = Send({{"cmd", "state"}});
    if (!state.value("ok", false)) {
      Fail("state refused: " + state.dump());
      return;
    }
    // The default of -1 makes a missing coin count fail the check below.
    const int coins = state.value("coins", -1);
    if (coins < 0) Fail("coins are " + std::to_string(coins));
    const int last = state.value("last_completed_level", 0);
    if (last < lastCompleted_) Fail("progress went back from " + std::to_string(lastCompleted_) + " to " + std::to_string(last));
    if (last > lastCompleted_) result_.levelsCompleted += last - lastCompleted_;
    // Keeping the maximum means regained levels are not counted twice. Readings of 5, 3 and 6 give
    // one failure and 5 + 0 + 1 = 6 completed levels.
    lastCompleted_ = std::max(lastCompleted_, last);
    const json& level = state["level"];
    if (!level.is_object() || state["screen"] != "game") return;
    // Found words are the board's words and the bonus words of this level.
    auto has = [](const json& list, const json& word) { return std::find(list.begin(), list.end(), word) != list.end(); };
    for (const json& found : level["found_words"])
      if (!has(level["words"], found) && !has(level["found_words_extra"], found))
        Fail("found word " + found.dump() + " is neither a word nor a bonus word of level " + level["id"].dump());
    const json& board = state["board"];
    if (level.value("type", -1) == 0 && !board.empty()) {
      if (int(board.size()) != level.value("rows", -1)) Fail("the board has " + std::to_string(board.size()) + " rows, the level " + level["rows"].dump());
      for (const json& row : board)
        if (int(row.size()) != level.value("cols", -1)) {
          Fail("a board row has " + std::to_string(row.size()) + " cells, the level " + level["cols"].dump() + " columns");
          // One wrong row is enough; stopping here gives one failure per check instead of one per
          // row.
          break;
        }
    }
  }

  MonkeyLaunch launch_;
  std::unique_ptr<engine::App> app_;
  MonkeyOptions options_;
  std::ostream* out_;
  std::mt19937_64 random_;
  MonkeyResult result_;
  // Survives restarts, so progress lost when the game is opened again also counts as going back.
  int lastCompleted_ = 0;
};

}  // namespace

MonkeyResult RunMonkey(const MonkeyLaunch& launch, const MonkeyOptions& options, std::ostream* out) {
  MonkeyResult result = Monkey(launch, options, out).Run();
  if (out)
    *out << "monkey: " << result.events << " events, " << result.levelsCompleted << " levels completed, "
         << result.restarts << " restarts, "
         << result.commandsRefused << " refused, " << result.hangs << " hangs, " << result.failures.size()
         << " invariant failures, " << result.seconds << " s\n";
  return result;
}

}  // namespace lettrova
