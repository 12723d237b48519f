// ns_equipment::manage::armor::part_armor: the armour page of the equipment popup: the grid of
// armour tiles for the popup's scene and set. Built once per staleness; a change of owned items or
// equipped sets redraws the tiles on screen while the page is shown, and makes the page stale
// (rebuilt at its next refresh) while it is hidden.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/widget/part_abstract.h"
#include "src/services/game/scene_enum.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/equipment/ui/manage/armor/list.h"

namespace ns_equipment::manage::armor {

class part_armor : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.armor.part_armor";
  using scene_index = ns_scene::scene_enum::index;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // [type, scene, set]: scene and set are taken on every call; a stale page is marked filled and
  // builds its list. False for fewer than three parameters and for a page already filled.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();
  // Redraws the tiles on screen without rebuilding the list.
  bool refresh_list();

  void onEquipmentRefresh(int in_equipment_index);
  void onEquipmentEquipRefresh(scene_index in_scene_index, int in_set_index, equipment_enum::type in_type);

  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }
  scene_index scene() const { return scene_index_; }
  int set_index() const { return set_index_; }

 private:
  bool is_shown() const { return game_obj().active_in_hierarchy(); }
  // Shown: the tiles redraw; hidden: the page goes stale.
  void redraw_or_stale();

  engine::ref<list> list_;
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_equipment::manage::armor
