// ns_soldier::manage::manage::part_manage: the one page of the soldier manage popup: the sort
// dropdown and the soldier grid of the popup's party (scene, set). Builds the grid at its first
// refresh; shown, it redraws on soldier and party changes; hidden, it goes stale.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/widget/part_abstract.h"
#include "src/services/game/scene_enum.h"
#include "src/features/soldier/ui/manage/manage/list.h"
#include "src/features/soldier/ui/sort_soldier.h"

namespace ns_soldier::manage::manage {

class part_manage : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.manage.part_manage";
  using scene_index_t = ns_scene::scene_enum::index;
  using soldier_index_t = item_data::soldier_index_t;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // [scene, set] at the first refresh; false when current, or for a missing scene.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();
  bool refresh_list();
  // -1 (NONE) without a dropdown.
  ns_sort::sort_enum::type sort_type() const;

  void onSelect(soldier_index_t in_index);
  void onSoldierRefresh(soldier_index_t in_index);
  void onPartyRefresh(scene_index_t in_scene_index, int in_set_index, int in_slot);
  void onDeploySlotSelect();
  void onOverviewClose();
  void onSortRefresh(ns_sort::sort_enum::type in_type);

  void set_widgets(list* in_list, sort_soldier* in_sort_list) {
    list_ = in_list;
    sort_list_ = in_sort_list;
  }
  list* get_list() const { return list_.get(); }
  sort_soldier* sort_list() const { return sort_list_.get(); }

 private:
  bool is_shown() const { return game_obj().active_in_hierarchy(); }
  void redraw_or_stale();

  engine::ref<list> list_;
  engine::ref<sort_soldier> sort_list_;
  scene_index_t scene_index_ = scene_index_t::NONE;
  int set_index_ = -1;
};

}  // namespace ns_soldier::manage::manage
