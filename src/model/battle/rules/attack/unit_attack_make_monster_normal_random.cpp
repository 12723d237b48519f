/*
 * Draws the monster anew at each query, so two calls in a row may name different ones, and
 * therefore counts summons by their maker.
 */
#include "src/model/battle/rules/attack/unit_attack_make_monster_normal_random.h"

#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_list_abstract.h"

namespace ns_unit {

monster::monster_enum::index unit_attack_make_monster_normal_random::monster_index() const {
  return monster::monster_mgr::instance().get_random_normal_monster_index();
}

int unit_attack_make_monster_normal_random::current_count() const {
  const unit* u = owner();
  const unit_list_abstract* list = monster_list();
  // Without owner or side list the 0 reads as room left, not as full.
  if (!u || !list) return 0;
  return list->get_unit_count_using_maker_id(u->id(), UNIT_INDEX, unit_enum::make_type::SUMMON_USING_ATTACK);
}

}  // namespace ns_unit
