// ns_unit::soldier::soldier_list_abstract: a side's list of soldiers: ids of its band, make
// records with a roster entry's level and awakening, and a soldier factory. Soldiers are never
// revived. Its three kinds fix the side and band: my_soldier_list (3000), enemy_soldier_list
// (4000), other_soldier_list (5000). Owned by the side's team; main thread only.
#pragma once

#include <any>
#include <memory>

#include "src/model/battle/unit/soldier/soldier_make_data.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/model/battle/unit/unit_list_abstract.h"

namespace ns_unit::soldier {

class soldier_list_abstract : public ns_unit::unit_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_list_abstract";

  // The base init, then a soldier factory.
  bool init() override;
  // A soldier of those levels: the next id, no timed life, no extra object; null for a negative
  // index, a list without factory or a band without a free id.
  std::shared_ptr<soldier_make_data> make_normal_data(soldier_enum::index in_index, std::int64_t in_lv,
                                                      std::int64_t in_awakening_lv, unit_enum::make_type in_make_type,
                                                      int in_maker_id);
  // The same with the life span, extra object and reduction given.
  std::shared_ptr<soldier_make_data> make_data(soldier_enum::index in_index, std::int64_t in_lv,
                                               std::int64_t in_awakening_lv, float in_live_duration,
                                               unit_enum::make_type in_make_type, int in_maker_id,
                                               std::any in_additional_info, float in_attack_hurt_damage_reduce_summon);
  bool revival(const unit_revival_data*) override { return false; }

 protected:
  soldier_list_abstract(team_type in_team, int in_item_default_id)
      : unit_list_abstract(in_team, in_item_default_id, unit_enum::unit_type::SOLDIER) {}
};

}  // namespace ns_unit::soldier
