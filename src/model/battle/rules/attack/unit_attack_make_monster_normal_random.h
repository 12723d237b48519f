// ns_unit::unit_attack_make_monster_normal_random: a summoner's attack that makes a random normal
// monster at a time, two at most alive. Its summons count whatever monster they are.
#pragma once

#include "src/model/battle/rules/attack/unit_attack_make_monster.h"
#include "src/model/battle/unit/unit_enum.h"

namespace ns_unit {

class unit_attack_make_monster_normal_random : public unit_attack_make_monster {
 public:
  static constexpr const char* TAG = "ns_unit.unit_attack_make_monster_normal_random";
  static constexpr unit_enum::unit_type UNIT_TYPE = unit_enum::unit_type::MONSTER;
  static constexpr int UNIT_INDEX = -1;
  static constexpr int MAX_COUNT = 2;
  static constexpr int MAX_COUNT_ONE_TIME = 1;

  explicit unit_attack_make_monster_normal_random(unit* in_owner)
      : unit_attack_make_monster(in_owner, MAX_COUNT, MAX_COUNT_ONE_TIME) {}

  // A new draw among the monster table's normal monsters (NONE when it has none).
  monster::monster_enum::index monster_index() const override;
  int current_count() const override;
};

}  // namespace ns_unit
