/*
 * Collects the opponents that a unit overlaps horizontally at the moment of the call.
 */
#include "src/model/battle/unit/state/state_skill_flat_move.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_collision.h"

namespace ns_unit {

std::shared_ptr<std::vector<unit*>> state_skill_flat_move::get_flat_target(unit* in_unit) {
  if (!in_unit) return nullptr;
  const ns_team::team_abstract* opponents = battle_mgr::instance().get_opponent_team(in_unit->team_for_find_target());
  if (!opponents) return nullptr;
  const std::vector<int> ids = opponents->unit_index_list();
  // An empty side gives null, but a side whose units all fail the tests below gives an empty list,
  // so callers must be ready for both.
  if (ids.empty()) return nullptr;
  auto found = std::make_shared<std::vector<unit*>>();
  const float left = in_unit->left();
  const float right = in_unit->right();
  for (int id : ids) {
    // The limit counts accepted opponents, not those looked at: with twelve that qualify, the last
    // two in list order are left out. The list holds plain pointers and does not keep the units
    // alive.
    if (static_cast<int>(found->size()) >= MAX_FLAT_TARGET) break;
    unit* other = opponents->get_unit(id);
    if (!other || other == in_unit || other->is_dead() || other->is_flat_ing() || !other->is_hurt_enable()) continue;
    if (!util_collision::is_collision_horizontal(left, right, other->left(), other->right())) continue;
    found->push_back(other);
  }
  return found;
}

}  // namespace ns_unit
