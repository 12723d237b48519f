// ns_unit::monster::monster_list_abstract: a side's list of monsters: ids of its band, make
// records of table monsters (stage waves, dungeons, the raid boss) and a monster factory. Its
// three kinds fix the side and band: my_monster_list (6000), enemy_monster_list (7000),
// other_monster_list (8000). Owned by the side's team; main thread only.
#pragma once

#include <memory>

#include "src/model/battle/unit/monster/monster_make_data.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/model/battle/unit/unit_list_abstract.h"

namespace ns_unit::monster {

class monster_list_abstract : public ns_unit::unit_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.monster.monster_list_abstract";

  // The base init, then a monster factory.
  bool init() override;
  // A table monster of that level: the next id, make type NORMAL, no maker, no timed life, no
  // stat set; null for NONE (or when the band has no free id).
  std::shared_ptr<monster_make_data> make_normal_data(monster_enum::index in_index, std::int64_t in_lv,
                                                      int in_ingame_type);
  // The same with every field given.
  std::shared_ptr<monster_make_data> make_data(monster_enum::index in_index, std::int64_t in_lv, int in_ingame_type,
                                               float in_live_duration, unit_enum::make_type in_make_type,
                                               int in_maker_id, std::shared_ptr<unit_stat> in_stat,
                                               const obj_list& in_additional_info_list,
                                               float in_attack_hurt_damage_reduce_summon);
  // A record of the fallen monster handed to the unit core's revival, which takes none; false
  // without a record, with no HP to come back with or no monster.
  bool revival(const unit_revival_data* in_revival_data) override;

 protected:
  monster_list_abstract(team_type in_team, int in_item_default_id)
      : unit_list_abstract(in_team, in_item_default_id, unit_enum::unit_type::MONSTER) {}
};

}  // namespace ns_unit::monster
