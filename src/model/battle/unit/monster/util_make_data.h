// ns_unit::monster::util_make_data: the make records of monsters another unit summons. The record
// carries the summoner's level and id and, when the summoner's stats are to be used, a stat set
// whose attack and HP are the summoner's times the monster row's ratios (or the ratios given),
// plus an added share. Monster cards build nothing. Stateless; owned by monster_mgr.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/unit/monster/monster_data.h"
#include "src/model/battle/unit/monster/monster_make_data.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/framework/core/enums.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_unit {
class unit;
class unit_list_abstract;
}  // namespace ns_unit

namespace ns_unit::monster {

class util_make_data {
 public:
  static constexpr const char* TAG = "ns_unit.monster.util_make_data";

  // The summoner's stat set, abilities, level and id go to the full form (base ratios -1: the
  // row's); null for NONE, no list or no summoner.
  std::shared_ptr<monster_make_data> make_data_using_summon(monster_enum::index in_index, const unit* in_summoner,
                                                            unit_list_abstract* in_list, float in_add_attack_ratio,
                                                            float in_add_hp_ratio, float in_duration,
                                                            bool in_use_maker_stat,
                                                            const obj_list& in_additional_info_list,
                                                            unit_enum::make_type in_make_type) const;
  // Null unless the make type is a summon (SUMMON_USING_ATTACK .. MONSTER_CARD), for NONE, no
  // list, no summoner stat or no row; otherwise the list's next id and a record at the summoner's
  // level, its maker the summoner, with a stat set only when in_use_maker_stat.
  std::shared_ptr<monster_make_data> make_data_using_summon(
      monster_enum::index in_index, unit_list_abstract* in_list, const unit_stat* in_summoner_stat,
      const ns_ability::ability_container* in_summoner_abilities, unit_enum::make_type in_make_type,
      std::int64_t in_summoner_lv, int in_summoner_id, float in_base_attack_ratio, float in_base_hp_ratio,
      float in_add_attack_ratio, float in_add_hp_ratio, float in_duration, bool in_use_maker_stat,
      const obj_list& in_additional_info_list) const;
  // Monster cards make no record.
  std::shared_ptr<monster_make_data> make_data_using_monster_card() const { return nullptr; }

  // The summoned monster's stat set: attack ratio = the base ratio (the row's a_r when below 0)
  // + the added one, HP likewise with h_r. The summoner's abilities are not read. Null without
  // row or summoner stat.
  std::shared_ptr<unit_stat> make_base_stat(const monster_data* in_data, const unit_stat* in_summoner_stat,
                                            const ns_ability::ability_container* in_summoner_abilities,
                                            float in_base_attack_ratio, float in_base_hp_ratio,
                                            float in_add_attack_ratio, float in_add_hp_ratio) const;
  // The default when the ratio is below 0.
  static float get_base_ratio(float in_ratio, float in_default) { return in_ratio < 0.0f ? in_default : in_ratio; }
  // The make types a summon record may carry.
  static bool is_summon_make_type(unit_enum::make_type in_make_type);
};

}  // namespace ns_unit::monster
