#include "src/battle/unit/monster/monster_mgr.h"

namespace ns_unit::monster {

monster_mgr& monster_mgr::instance() {
  static monster_mgr mgr;
  return mgr;
}

// No monster row carries a type yet, so no monster is of these kinds.
bool monster_mgr::is_boss(monster_enum::index in_index) const {
  (void)in_index;
  return false;
}

bool monster_mgr::is_boss_pure(monster_enum::index in_index) const {
  (void)in_index;
  return false;
}

bool monster_mgr::is_vorun(monster_enum::index in_index) const {
  (void)in_index;
  return false;
}

bool monster_mgr::is_bomb_type(monster_enum::index in_index) const {
  (void)in_index;
  return false;
}

}  // namespace ns_unit::monster
