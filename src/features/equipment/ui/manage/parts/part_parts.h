// ns_equipment::manage::parts::part_parts: the weapon page or the accessory page of the equipment
// popup: the grid of the type's table rows for the popup's scene and set. Each refresh announces
// the current selection (the list's, else the type's default row) so the overview panel follows.
// A page hidden when a change arrives goes stale and rebuilds at its next refresh.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/framework/widget/part_abstract.h"
#include "src/features/equipment/equipment_data.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/equipment/ui/manage/parts/list.h"

namespace ns_equipment::manage::parts {

class part_parts : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.parts.part_parts";
  using row_ptr = std::shared_ptr<ns_equipment::equipment_data>;
  using scene_index = ns_scene::scene_enum::index;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // [type, scene, set]: a stale page takes them and rebuilds its list (false for fewer than three
  // or type NONE); then the selection is announced in every case.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();
  bool dispatch_select_current();
  // The type's default row: the one equipped in the page's set, else the first owned item of the
  // type, else the table row with type order 0.
  row_ptr get_default_data() const;

  void onEquipmentSelect(row_ptr in_row);
  void onEquipmentRefresh(int in_equipment_index);
  void onEquipmentEquipRefresh(scene_index in_scene_index, int in_set_index, equipment_enum::type in_type);

  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }
  equipment_enum::type type() const { return type_; }

 private:
  bool is_shown() const { return game_obj().active_in_hierarchy(); }
  // Shown: the list rebuilds at once; hidden: the page goes stale.
  void rebuild_or_stale();

  engine::ref<list> list_;
  equipment_enum::type type_ = equipment_enum::type::NONE;
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_equipment::manage::parts
