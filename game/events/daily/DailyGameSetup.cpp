/*
 * Assembles the daily game's scene objects in one pass: the button, the top bar, then five
 * dialogs, each built and registered under its own id. A null button parent or page skips just
 * that piece, and a null controller skips just its link to the bar, while the dialogs are built in
 * every case.
 */
#include "game/events/daily/DailyGameSetup.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/EmojiImage.h"
#include "game/events/DailyEventButton.h"
#include "game/events/daily/DailyEventGameLosePopup.h"
#include "game/events/daily/DailyEventGamePopup.h"
#include "game/events/daily/DailyEventGameWinPopup.h"
#include "game/events/daily/DailyEventUIGamePlay.h"
#include "game/events/daily/DailyPopupWhenCompleted.h"
#include "game/events/daily/IntroDailyGamePopup.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/ui/UIController.h"

namespace Quillo {

void BuildDailyGame(engine::Object* homeButtons, engine::Object* gamePage, GameController* gc, UIController* ui,
                    Vesk::PopupManager& popups, engine::Object* popupParent) {
  if (homeButtons) DailyEventButton::Build(homeButtons, {0.34f, 0.5f});
  if (gamePage) {
    DailyEventUIGamePlay* bar = DailyEventUIGamePlay::Build(gamePage);
    // Both controllers get the same object, the bar's owner, so the bar has to be built before
    // either link is set.
    if (ui) ui->dailyGameUI = bar->Owner();
    // Bonus words of the daily game fly to the top bar.
    if (gc) gc->dailyTranform = bar->Owner();
  }
  // Without a parent passed in, the dialogs go under the popup manager's own object.
  engine::Object* parent = popupParent ? popupParent : popups.Owner();
  popups.Register(DailyEventGamePopup::kPopupId, DailyEventGamePopup::Build(parent));
  popups.Register(DailyPopupWhenCompleted::kPopupId, DailyPopupWhenCompleted::Build(parent));
  popups.Register(DailyEventGameWinPopup::kPopupId, DailyEventGameWinPopup::Build(parent));
  popups.Register(DailyEventGameLosePopup::kPopupId, DailyEventGameLosePopup::Build(parent));
  popups.Register(IntroDailyGamePopup::kPopupId, IntroDailyGamePopup::Build(parent));
}

}  // namespace Quillo
