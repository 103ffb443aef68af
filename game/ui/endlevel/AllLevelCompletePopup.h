#pragma once
// The level browser: the unlocked packs, then a pack's unlocked categories, then a category's
// unlocked levels; choosing a level shows all of its words. The back button steps back one list
// (closing from the pack list); the device back key closes it from any list.
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class ScrollRect;
class Text;
}  // namespace engine

namespace Vesk {
class ObjectPool;
}

namespace Quillo {

class CategoryInfo;
class HouseBuilding;
class PackItemUI;

/// The list the browser shows.
enum class EshowUI { ShowPack = 0, ShowCategory = 1, ShowLevel = 2 };

class AllLevelCompletePopup : public Vesk::Popup {
  ENGINE_COMPONENT(AllLevelCompletePopup)
 public:
  static constexpr const char* kPopupId = "AllLevelComplete";
  /// The row text of a category without levels.
  static constexpr const char* kTextNoLevels = "THERE ARE NO LEVELS IN THIS CATEGORY!";

  engine::UiRef<PackItemUI> packItemTemplate;
  engine::UiRef<engine::Object> categoryItemTemplate;
  engine::UiRef<engine::Object> levelItemTemplate;
  engine::UiRef<engine::ScrollRect> packListScroll;
  engine::UiRef<engine::ScrollRect> categoryListScroll;
  engine::UiRef<engine::ScrollRect> levelListScroll;
  engine::UiRef<engine::Button> btnBack;
  /// The list titles, one per list.
  engine::UiRef<engine::Text> textTitlePack;
  engine::UiRef<engine::Text> textTitleCategory;
  engine::UiRef<engine::Text> textTitleLevel;
  std::shared_ptr<Vesk::ObjectPool> packPool;
  std::shared_ptr<Vesk::ObjectPool> categoryPool;
  std::shared_ptr<Vesk::ObjectPool> levelPool;
  HouseBuilding* selectedPackInfo = nullptr;
  CategoryInfo* selectedCategoryInfo = nullptr;
  /// Packs in the list.
  int countAllPack = 0;
  EshowUI currentTypeUI = EshowUI::ShowPack;

  /// Builds the inactive popup under `parent`.
  static AllLevelCompletePopup* Build(engine::Object* parent);

  /// Hides the top bar and lists the unlocked packs.
  void OnShowing(const Vesk::ValueList& inData) override;
  /// Shows the top bar again.
  void OnHiding() override;
  /// Opens the words of the level whose game number is `index` + 1 ("NoInternet" when offline).
  void OnClickItem(int index);
  /// Level list → category list → pack list → closed.
  void OnBack();
  /// Lists the unlocked packs.
  void ShowPackList();
  /// Lists the unlocked categories of `pack`.
  void ShowCategoryList(HouseBuilding* pack);
  /// Lists the unlocked levels of `category`.
  void ShowLevelList(CategoryInfo* category);

  void Initialize() override;
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ShowList(EshowUI which);
  std::vector<engine::Connection> itemConnections_;
};

}  // namespace Quillo
