#pragma once
// Interfaces a component implements to receive pointer events. An event goes to the first
// component implementing the interface on the hit object or, failing that, its nearest ancestor.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  /// The pointer went down over this element.
  virtual void OnPointerDown(PointerEventData& e) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  /// The pointer that went down on this element was released (wherever it is now).
  virtual void OnPointerUp(PointerEventData& e) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  /// Pressed and released on this element without a drag in between.
  virtual void OnPointerClick(PointerEventData& e) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  /// A drag of this element starts (the pointer moved past the threshold).
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// The pointer moved during a drag of this element.
  virtual void OnDrag(PointerEventData& e) = 0;
  /// False lets the drag start with the first movement (sliders follow the pointer at once).
  virtual bool UsesDragThreshold() const { return true; }
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  /// The drag of this element ended with the release.
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  /// The pointer moved onto this element or one of its descendants.
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  /// The pointer left this element and its descendants.
  virtual void OnPointerExit(PointerEventData& e) = 0;
};

}  // namespace engine
