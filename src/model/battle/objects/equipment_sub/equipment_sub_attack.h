// ns_equipment_sub::equipment_sub_attack: an add-on of kind ATTACK, which shoots its row's bullet
// from each of its model's bullet bones at its targets, with the ability's ratio above 1 plus its
// own damage add ratio as the shots' damage add ratio.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_item.h"

namespace ns_equipment_sub {

class equipment_sub_attack : public equipment_sub_item {
 public:
  static constexpr const char* TAG = "equipment_sub.equipment_sub_attack";

  // The base init with ratio - 1 (an ability ratio of 1.3 gives 0.3).
  bool init(ns_unit::unit* in_unit, float in_ratio, float in_range, float in_range_circle, target_type in_target_type,
            std::shared_ptr<equipment_sub_data> in_data, float in_damage_add_ratio);
  // The entry at that position, the first past the end; null for a negative position or an empty list.
  static const ns_unit::unit_bullet_info* get_bullet_info_exist(int in_pos,
                                                                const std::vector<ns_unit::unit_bullet_info>& in_list);

  bool find_target() override { return unit() != nullptr; }
  // Refused while it has no owner, owner stats, row bullet, target, model or bullet bone; else one
  // sub-attack shot per live target and bullet bone (the row's bullet at the bone's position, its
  // first past the end) with the owner's attack, frame delays 0, 1, 2 ... in that order; true.
  bool use_skill() override;

  // The damage add ratio its shots carry: ratio + damage add ratio.
  float shot_damage_add_ratio() const { return ratio_ + damage_add_ratio_; }
  float damage_add_ratio() const { return damage_add_ratio_; }
  std::vector<engine::ref<ns_unit::unit>>& target_list() { return target_list_; }

 private:
  std::vector<engine::ref<ns_unit::unit>> target_list_;
  float damage_add_ratio_ = 0.0f;
};

}  // namespace ns_equipment_sub
