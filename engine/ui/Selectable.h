#pragma once
// Base of the interactive widgets: the interactable switch (combined with the canvas groups
// above), the graphic that shows the state, and the pressed look (scaled down and darkened while
// held). A widget that cannot be used is drawn at reduced opacity. Where a mouse hovers (the
// desktop window turns it on), a usable widget under the pointer brightens slightly: its
// graphics, its icon and label included, are lifted towards white.
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRef.h"

namespace engine {

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  /// How much a hovered widget's graphic is lifted towards white.
  static constexpr float kHoverLift = 0.12f;
  /// Turns the hover look on or off for every widget (off by default: touch and the driver).
  static void SetHoverLook(bool on);
  /// The usable widget under the mouse, or null.
  static Selectable* UnderPointer();

  ~Selectable() override;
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
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnCloned(const CloneMap& map) override { targetGraphic.Remap(map); }
  unsigned Kinds() const override { return kUiSelectable; }

 protected:
  /// Ends the pressed look (release, disable, drag taken by a parent list).
  void Release();
  /// Ends the hover look.
  void Unhover();

 private:
  bool pressed_ = false;
  std::vector<UiRef<Graphic>> lifted_;  // the graphics the hover look brightened
  Vec2 restScale_{1, 1};
  Vec2 pressedAt_{1, 1};
};

}  // namespace engine
