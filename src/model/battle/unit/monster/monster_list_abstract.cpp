/*
 * Builds make records for a side's monsters and supplies the factory that turns them into units.
 * Table monsters and revived ones go through make_normal_data, which fills in the neutral fields
 * and calls make_data, where the id is drawn.
 */
#include "src/model/battle/unit/monster/monster_list_abstract.h"

#include "src/model/battle/unit/monster/monster_factory.h"
#include "src/model/battle/unit/unit_revival_data.h"

namespace ns_unit::monster {

bool monster_list_abstract::init() {
  if (!unit_list_abstract::init()) return false;
  set_factory(std::make_unique<monster_factory>());
  return true;
}

std::shared_ptr<monster_make_data> monster_list_abstract::make_normal_data(monster_enum::index in_index,
                                                                           std::int64_t in_lv, int in_ingame_type) {
  // The maker id of -1 lets monster::reset_stat apply the team's buffs, and the null stat set
  // sends it to the row and level.
  return make_data(in_index, in_lv, in_ingame_type, -1.0f, unit_enum::make_type::NORMAL, -1, nullptr, nullptr, 0.0f);
}

std::shared_ptr<monster_make_data> monster_list_abstract::make_data(
    monster_enum::index in_index, std::int64_t in_lv, int in_ingame_type, float in_live_duration,
    unit_enum::make_type in_make_type, int in_maker_id, std::shared_ptr<unit_stat> in_stat,
    const obj_list& in_additional_info_list, float in_attack_hurt_damage_reduce_summon) {
  // Tested before an id is drawn, so a refused request uses none up.
  if (in_index == monster_enum::index::NONE) return nullptr;
  const int id = add_item_id();
  if (id < 0) return nullptr;
  return std::make_shared<monster_make_data>(id, static_cast<int>(in_index), in_lv, in_ingame_type, team(),
                                             in_live_duration, in_make_type, in_maker_id, std::move(in_stat),
                                             in_additional_info_list, in_attack_hurt_damage_reduce_summon);
}

bool monster_list_abstract::revival(const unit_revival_data* in_revival_data) {
  // A ratio of exactly 0 is refused too, as the monster would return with no HP.
  if (!in_revival_data || in_revival_data->hp_ratio() <= 0.0f || in_revival_data->unit_index() < 0) return false;
  return revival_internal(
      make_normal_data(static_cast<monster_enum::index>(in_revival_data->unit_index()), in_revival_data->lv(), -1),
      in_revival_data);
}

}  // namespace ns_unit::monster
