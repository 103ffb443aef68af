#pragma once
// A full-screen page with an id, shown and hidden by the screen manager with its transitions.
#include <string>

#include "game/framework/AdjustRectTransformForSafeArea.h"
#include "game/framework/TransitionInfo.h"

namespace Vesk {

class Screen : public AdjustRectTransformForSafeArea {
  ENGINE_COMPONENT(Screen)
 public:
  /// The id the screen manager shows this page by.
  std::string id;
  TransitionInfo showTransition;
  TransitionInfo hideTransition;

  virtual ~Screen() = default;

  /// Called once by the screen manager at its start; empty here.
  virtual void Initialize() {}
  /// Runs the show transition (`back`: arriving from a later page), then OnShowing().
  virtual void Show(bool back, bool immediate);
  /// Runs the hide transition, then OnHiding().
  virtual void Hide(bool back, bool immediate);
  /// Called as the page is shown; empty here.
  virtual void OnShowing() {}
  /// Called as the page is hidden; empty here.
  virtual void OnHiding() {}
  /// Whether the last transition showed the page.
  bool IsShown() const { return shown_; }

 protected:
  /// Shows (`show`) or hides the page as `info` says.
  void Transition(TransitionInfo& info, bool back, bool immediate, bool show);

 private:
  bool shown_ = false;
};

}  // namespace Vesk
