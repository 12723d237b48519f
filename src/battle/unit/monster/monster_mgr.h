// ns_unit::monster::monster_mgr: the monster facade, so far the kind tests that read a monster's
// type from its table row (boss, vorun, the walking bomb). The monster table and its rows come
// with the monster kinds; without a row a monster is none of these. Plain process-wide manager.
#pragma once

#include "src/battle/unit/monster_enum.h"

namespace ns_unit::monster {

class monster_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.monster.monster_mgr";

  static monster_mgr& instance();

  // The row's type is BOSS, VORUN or SPECIAL_BOSS.
  bool is_boss(monster_enum::index in_index) const;
  // Exactly BOSS.
  bool is_boss_pure(monster_enum::index in_index) const;
  bool is_vorun(monster_enum::index in_index) const;
  // The walking bomb kind.
  bool is_bomb_type(monster_enum::index in_index) const;

 private:
  monster_mgr() = default;
};

}  // namespace ns_unit::monster
