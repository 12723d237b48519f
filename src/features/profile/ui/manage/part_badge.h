// ns_profile::manage::badge::part_badge: the own profile's BADGE page: every badge of the game
// with its picture, name and the way to get it, and equip or unequip for the badges owned (in the
// current set of the main stage). A badge gained or a set changed while the page is hidden makes
// its next showing redraw; while shown it redraws at once.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/features/badge/badge_data.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/widget/part_abstract.h"
#include "src/services/game/scene_enum.h"

namespace engine::ui {
class button;
class image;
class text;
}  // namespace engine::ui

namespace ns_profile::manage::badge {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(std::shared_ptr<ns_badge::badge_data> in_row) : badge_data(std::move(in_row)) {}
  std::shared_ptr<ns_badge::badge_data> badge_data;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_profile.manage.badge.item";

  struct widgets {
    engine::ui::image* img_pic = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_take_way = nullptr;
    engine::ui::button* btn_equip = nullptr;
    engine::ui::button* btn_unequip = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  bool refresh() override;
  // Ignored without data or while a list scrolls.
  void onEquipClick();
  void onUnequipClick();
  void onTakeClick() {}

  engine::ui::button* btn_equip() const { return btn_equip_.get(); }
  engine::ui::button* btn_unequip() const { return btn_unequip_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }

  static void build(engine::game_object& in_root);

 private:
  void equip(ns_badge::badge_enum::index in_index);

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_take_way_;
  engine::ref<engine::ui::button> btn_equip_;
  engine::ref<engine::ui::button> btn_unequip_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_profile.manage.badge.list";
  static constexpr const char* ITEM_TEMPLATE = "prefab/popup/profile/profile_manage_badge_item";
  // One row per badge of the table in load order (negative keys left out).
  bool make_items();
};

class part_badge : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_profile.manage.badge.part_badge";

  void set_list(list* in_list) { list_ = in_list; }
  badge::list* rows() const { return list_.get(); }

  // Only while did_refresh is clear: builds the list the first time, redraws it afterwards.
  bool refresh(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  void init() override {}

 private:
  void onBadgeRefresh(ns_badge::badge_enum::index in_index);
  void onBadgeEquipRefresh(ns_scene::scene_enum::index in_scene, int in_set);
  void changed();

  engine::ref<list> list_;
};

}  // namespace ns_profile::manage::badge
