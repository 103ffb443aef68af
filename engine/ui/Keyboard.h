#pragma once
// Keys typed while no text field has the focus, for game parts that can be played by keyboard.
// The window's text and key events (or the driver's) are offered to the handlers, newest first,
// until one takes them; Escape that nobody takes stays the device back key.
#include <functional>
#include <string>

namespace engine {

enum class KeyCommand {
  Text,       // typed text in `text` (UTF-8, usually one character; a space is " ")
  Backspace,
  Enter,
  Escape,
};

struct KeyPress {
  KeyCommand command = KeyCommand::Text;
  std::string text;
};

class Keyboard {
 public:
  /// Answers whether it took the key.
  using Handler = std::function<bool(const KeyPress&)>;

  /// Adds a handler, asked before the ones added earlier; returns its id for RemoveHandler.
  static int AddHandler(Handler handler);
  static void RemoveHandler(int id);
  /// Offers a key to the handlers; true when one took it.
  static bool Offer(const KeyPress& key);
  /// Removes every handler (tests, scene resets).
  static void Reset();
};

}  // namespace engine
