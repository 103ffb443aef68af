#pragma once
// The quest dialog ("MiniQuest1Popup", data [bool allow-play]): the running quest's title, icon,
// progress bar with points / target, what to do, and its countdown, refreshed every second. It
// closes itself when the time runs out. OK plays a level when opened from the home screen; the
// first time a cell-collecting quest shows at a level start, OK explains the marked cell.
#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class EmojiImage;
class Slider;
class Text;
}  // namespace engine

namespace Quillo {

class MiniQuest1Popup : public Vesk::Popup {
  ENGINE_COMPONENT(MiniQuest1Popup)
 public:
  static constexpr const char* kPopupId = "MiniQuest1Popup";
  /// Set when the level was started from this popup.
  static inline bool IsOpenGameFromThisPopup = false;
  /// "Key_Is_Show_MiniQuest1Popup": shown at a level start for the running quest (not flushed).
  static bool IsShowPopup();
  static void SetIsShowPopup(bool shown);

  engine::UiRef<engine::Text> textTitle;
  engine::UiRef<engine::EmojiImage> icon;
  engine::UiRef<engine::Slider> slider;
  engine::UiRef<engine::Text> textProgress;
  engine::UiRef<engine::Text> textContent;
  engine::UiRef<engine::Text> textTime;
  engine::UiRef<engine::Button> okButton;

  static MiniQuest1Popup* Build(engine::Object* parent);
  /// The content text of the running quest (target, vowel or length filled in).
  static std::string ContentText();

  void OnShowing(const Vesk::ValueList& inData) override;
  void OnHiding() override;
  void OnOkClick();
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void OnTick();
  bool allowPlay_ = false;
  engine::Connection tick_;
};

}  // namespace Quillo
