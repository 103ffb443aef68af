#pragma once
// One emoji (or emoji sequence) drawn as a colour picture fitted into the element's rectangle,
// aspect kept and centred; the colour tints it (white leaves it as it is).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class EmojiImage : public Graphic {
  ENGINE_COMPONENT(EmojiImage)
 public:
  /// The emoji as UTF-8, e.g. "\xF0\x9F\x90\xB6".
  std::string emoji;

  void Draw(Painter& painter, const Affine& localToPixels, float alpha) override;
};

}  // namespace engine
