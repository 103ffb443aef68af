#pragma once
// Small builders for the menu pages: texts, rounded panels, pictures, emoji and the green
// pill button, all in the game's palette around the pack colour.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class EmojiImage;
class Image;
class Object;
}  // namespace engine

namespace Quillo::UiKit {

inline constexpr engine::Color kInk{59, 53, 97, 255};
inline constexpr engine::Color kGreen{97, 201, 49, 255};
inline constexpr engine::Color kGreenDark{64, 150, 28, 255};
inline constexpr engine::Color kPanel{255, 255, 255, 215};
inline constexpr engine::Color kTrack{236, 233, 246, 255};
inline constexpr engine::Color kLocked{196, 192, 214, 255};

/// A centred, best-fitting text of `size` units in a `box` at `anchor` of `parent`.
engine::Text* AddText(engine::Object* parent, const char* name, const std::string& text, float size,
                      engine::Vec2 anchor, engine::Vec2 box, engine::Color color,
                      engine::FontStyle style = engine::FontStyle::Bold);
/// A rounded rectangle of `size` at `anchor` (not a raycast target).
engine::Image* AddRounded(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                          engine::Color color, float radius);
/// A picture stretched over `parent` (empty path: no picture yet).
engine::Image* AddPicture(engine::Object* parent, const char* name, const std::string& path);
/// An emoji picture of `size` at `anchor`.
engine::EmojiImage* AddEmoji(engine::Object* parent, const char* name, const std::string& emoji,
                             engine::Vec2 anchor, engine::Vec2 size);
/// A rounded button with a darker base under its face and a bold white label in `*label`.
engine::Button* AddPillButton(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                              engine::Text** label, engine::Color face = kGreen,
                              engine::Color base = kGreenDark);
/// A child spanning `parent` between the heights `top` and `bottom` (fractions) with side margins.
engine::Object* AddArea(engine::Object* parent, const char* name, float top, float bottom, float margin);

}  // namespace Quillo::UiKit
