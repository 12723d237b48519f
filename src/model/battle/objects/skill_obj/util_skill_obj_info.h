// ns_skill_obj::util_skill_obj_info: the per-skill table of how each skill's object shows (one
// skill_obj_info per skill with an object), built in code: the timed objects for all targets and
// on each target, then the animated objects for all targets and on each target. Owned by the
// skill object list.
#pragma once

#include <memory>

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/objects/skill/skill_index_comparer.h"
#include "src/model/battle/objects/skill_obj/skill_obj_info.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/disposable_interface.h"

namespace ns_skill_obj {

class util_skill_obj_info : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_skill_obj.util_skill_obj_info";
  using index = ns_skill::skill_enum::index;
  using obj_type = skill_obj_info::obj_type;
  using ANCHOR_PRESET = skill_obj_info::ANCHOR_PRESET;
  using info_ptr = std::shared_ptr<const skill_obj_info>;
  using table = data_struct<index, info_ptr, ns_skill::skill_index_comparer, ns_skill::skill_index_comparer>;
  // The delay step of the visuals on each target.
  static constexpr float EACH_DELAY_SEC = 0.01f;

  util_skill_obj_info() { init(); }

  // A new table with every row.
  void init();
  void init_item_normal_all_type();
  void init_item_normal_each_type();
  void init_item_rig_all_type();
  void init_item_rig_each_type();

  // Each false for NONE or without table; a second row of a skill replaces the first.
  bool init_item(index in_skill_index, obj_type in_obj_type, int in_sub_type, float in_effect_time,
                 float in_complete_time, float in_delay_sec, int in_max_count, float in_shake_amount,
                 float in_shake_time);
  bool init_item(index in_skill_index, obj_type in_obj_type, int in_sub_type, float in_effect_time,
                 float in_complete_time, bool in_is_effect_need_parent, float in_shake_amount, float in_shake_time);
  bool init_item(index in_skill_index, float in_effect_time, float in_complete_time, float in_pos_x_offset,
                 float in_pos_x_enemy_offset, float in_pos_y_ratio, bool in_is_flip_enemy_team,
                 ANCHOR_PRESET in_anchor, ANCHOR_PRESET in_show_pos, float in_shake_amount, float in_shake_time);
  bool init_item(index in_skill_index, float in_effect_time, float in_complete_time, ANCHOR_PRESET in_anchor,
                 ANCHOR_PRESET in_show_pos, float in_shake_amount, float in_shake_time);
  // On each target, without parent and without shake.
  bool init_item(index in_skill_index, obj_type in_obj_type, int in_sub_type, float in_effect_time,
                 float in_complete_time, float in_delay_sec, int in_max_count);

  // Null for NONE or a skill without row.
  info_ptr get_item(index in_skill_index) const;
  int count() const { return items_ ? items_->count() : 0; }

  void dispose() override { items_.reset(); }

 private:
  bool add(const info_ptr& in_info);

  std::unique_ptr<table> items_;
};

}  // namespace ns_skill_obj
