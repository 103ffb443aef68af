#pragma once
// The blinking caret of an InputField, drawn after the last letter of the field's text; sits on
// the text's object, added by the field.
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRef.h"

namespace engine {

class InputField;

class InputCaret : public Graphic {
  ENGINE_COMPONENT(InputCaret)
 public:
  InputCaret() { raycastTarget = false; }

  UiRef<InputField> field;

  /// The caret's rectangle in the text's local space.
  Rect CaretRect() const;
  void Draw(Painter& painter, const Affine& localToPixels, float alpha) override;
  bool HitTest(Vec2) const override { return false; }
  bool DrawsInsideRect() const override { return false; }
  void OnCloned(const CloneMap& map) override { field.Remap(map); }
};

}  // namespace engine
