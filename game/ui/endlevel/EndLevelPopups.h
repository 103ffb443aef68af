#pragma once
// The dialogs that follow a completed level (reward box, level summary, level browser) and the
// small kit of shapes they are built from: rounded cards, bold texts, emoji pictures, progress
// bars and green buttons in the pack colour.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class EmojiImage;
class Image;
class Object;
class Slider;
class Text;
}  // namespace engine

namespace Vesk {
class PopupManager;
}

namespace Quillo {

/// Builds "RewardLevelPopup", "EndGamePopup" and "AllLevelComplete" under `popupParent` and
/// registers them with `manager` (before its placeholders are added); registers the box scenes.
void RegisterEndLevelPopups(Vesk::PopupManager& manager, engine::Object* popupParent);

namespace EndLevelLook {

inline constexpr engine::Color kGreen{97, 201, 49, 255};
inline constexpr engine::Color kGreenDark{64, 150, 28, 255};
inline constexpr engine::Color kInk{59, 53, 97, 255};
inline constexpr engine::Color kSoftInk{118, 112, 150, 255};
inline constexpr engine::Color kGold{255, 184, 28, 255};
inline constexpr engine::Color kTrack{236, 233, 246, 255};
inline constexpr engine::Color kDim{24, 18, 52, 170};

/// A centred text of `size` in a box of `box` at `anchor` of `parent` (best fit down to 60 %).
engine::Text* AddText(engine::Object* parent, const std::string& name, const std::string& text,
                      float size, engine::Vec2 anchor, engine::Vec2 box, engine::Color color,
                      bool bold = true);
/// An emoji picture of `size` centred at `anchor` of `parent`.
engine::EmojiImage* AddEmoji(engine::Object* parent, const std::string& name,
                             const std::string& emoji, engine::Vec2 anchor, float size);
/// A rounded rectangle of `size` at `anchor` of `parent` that takes no input.
engine::Image* AddRounded(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 size, engine::Color color, float radius);
/// A progress bar (rounded track with a green fill) that shows a value and takes no input.
engine::Slider* AddBar(engine::Object* parent, const std::string& name, engine::Vec2 anchor,
                       engine::Vec2 size);
/// A rounded green button whose label is the sheet text of `labelKey`.
engine::Button* AddButton(engine::Object* parent, const std::string& name,
                          const std::string& labelKey, engine::Vec2 anchor, engine::Vec2 size);
/// `fraction` (0..1) as a whole percentage, "0%" format ("19%").
std::string FormatPercent(float fraction);

}  // namespace EndLevelLook
}  // namespace Quillo
