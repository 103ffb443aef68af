#pragma once
// The frame the bonus-word and word-list dialogs share: a dimmed screen, a white card with a green
// title ribbon and a round close button, plus small round buttons and the video mark.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo::WordPopupLook {

struct Frame {
  engine::Object* card = nullptr;
  engine::Text* title = nullptr;
  engine::Button* close = nullptr;
};

/// Dims `root` (stretched, it takes every press) and adds a card of `size` whose ribbon shows the
/// sheet text of `titleKey` (an empty key leaves the title for code to set).
Frame BuildFrame(engine::Object* root, engine::Vec2 size, const std::string& titleKey);
/// A white round button with a bold `label` at `anchor` of `parent`, moved by `offset`.
engine::Button* AddRoundButton(engine::Object* parent, const char* name, const std::string& label,
                               engine::Vec2 anchor, engine::Vec2 offset, float side = 96);
/// A film mark on the left of `button`: this choice plays a video first.
void AddVideoMark(engine::Button* button);

}  // namespace Quillo::WordPopupLook
