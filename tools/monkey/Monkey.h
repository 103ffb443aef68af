#pragma once
// The monkey: plays the started game with random but valid input on every screen (taps on
// what can be tapped, drags, swipes of board words and of random letters, hints, the back key,
// pause and resume, the network, clock jumps, level starts with extreme numbers) and checks the
// game's invariants after every batch of events.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class App;
}

namespace lettrova {

struct MonkeyOptions {
  int64_t events = 20000;
  uint64_t seed = 1;
  /// Events between two invariant checks.
  int batch = 50;
  /// Longest a single command may take before it counts as a hang, in wall seconds.
  double hangSeconds = 10;
  /// Writes every command before it is sent (to replay a failure).
  bool trace = false;
};

struct MonkeyResult {
  int64_t events = 0;
  int64_t commandsRefused = 0;  // answers with ok:false (expected for extreme input)
  int levelsCompleted = 0;
  int restarts = 0;  // the game quit (the back key on the home page) and was started again
  int hangs = 0;
  /// One line per broken invariant, with the event number.
  std::vector<std::string> failures;
  double seconds = 0;
  bool Ok() const { return hangs == 0 && failures.empty(); }
};

/// Starts the game headless with its driver commands on the same data folder each time.
using MonkeyLaunch = std::function<std::unique_ptr<engine::App>()>;

/// Runs the monkey on the game `launch` starts (again whenever the game quits), writing failures
/// as they happen and a summary to `out` (may be null).
MonkeyResult RunMonkey(const MonkeyLaunch& launch, const MonkeyOptions& options, std::ostream* out);

}  // namespace lettrova
