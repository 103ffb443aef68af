#pragma once
// Base of the interactive widgets: the interactable switch (combined with the canvas groups
// above), the graphic that shows the state, and the pressed look (scaled down and darkened while
// held). A widget that cannot be used is drawn at reduced opacity.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRef.h"

namespace engine {

class Selectable : public UiBehaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  /// The graphic darkened while pressed; the object's own Graphic when left empty.
  UiRef<Graphic> targetGraphic;
  /// Scale of the element while pressed (1 keeps it).
  float pressedScale = 1;
  /// Tint of the target graphic while pressed.
  Color pressedTint = {200, 200, 200, 255};
  /// Opacity of the whole element while it cannot be used.
  float disabledAlpha = 0.5f;

  /// Whether it reacts: its own switch and every canvas group above it allow it.
  bool IsInteractable() const;
  /// Whether the pointer is holding it down.
  bool IsPressed() const { return pressed_; }
  /// Opacity factor the render pass applies to the element's subtree.
  float DisplayAlpha() const { return IsInteractable() ? 1.f : disabledAlpha; }

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnCloned(const CloneMap& map) override { targetGraphic.Remap(map); }
  unsigned Kinds() const override { return kUiSelectable; }

 protected:
  /// Ends the pressed look (release, disable, drag taken by a parent list).
  void Release();

 private:
  bool pressed_ = false;
  Vec2 restScale_{1, 1};
  Vec2 pressedAt_{1, 1};
};

}  // namespace engine
