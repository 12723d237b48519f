/*
 * Maps a skill slot to a cooldown kind and works on the unit's own cooldown list through that
 * kind. Starting a cooldown, waiting for a retry and restarting all slots end in
 * add_skill_cooltime(), which settles the length; the ready check looks for the same kind on the
 * unit.
 */
#include "src/model/battle/unit/util_cooltime.h"

#include <memory>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/converter_cooltime_skill_slot_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit {

namespace {

using cooltime_type = ns_cooltime::cooltime_enum::type;

cooltime_type slot_type(int in_slot) { return converter_cooltime_skill_slot_mgr::instance().get_cooltime_type(in_slot); }

}  // namespace

int util_cooltime::add_skill_cooltime(unit* in_unit, int in_slot, float in_cooltime) const {
  if (!in_unit || in_unit->team() == ns_team::team_enum::team_type::OTHER_TEAM || !in_unit->data()) return -1;
  if (in_slot < 0 || !in_unit->data()->get_skill_data(in_slot)) return -1;
  float length = in_cooltime;
  // Anything below 1 asks for the slot's own length: 3 stays 3 seconds, while 0.5 or -1 is
  // replaced by, say, a reduced 8. A result still below 1 starts nothing.
  if (length < 1.0f) length = get_skill_cooltime(in_unit, in_slot);
  if (length < 1.0f) return -1;
  const bool use_events = in_unit->is_ingame_ui_enable();
  const cooltime_type type = slot_type(in_slot);
  if (type == cooltime_type::NONE) return -1;
  return in_unit->add_cooltime(type, length, false, true, use_events, use_events, true);
}

bool util_cooltime::add_skill_waiting_cooltime(unit* in_unit, int in_slot, float in_time) const {
  if (in_slot < 0 || !in_unit || !in_unit->data()) return false;
  const std::shared_ptr<unit_skill_data> skill = in_unit->data()->get_skill_data(in_slot);
  if (!skill || !skill->has_enough_skill_count()) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const bool is_pvp = scenes && scenes->is_current_scene_pvp();
  const bool is_enemy = in_unit->team() == ns_team::team_enum::team_type::ENEMY_TEAM;
  // A wait of 2 seconds is kept for a single skill of the player's side, or of the enemy in PvP;
  // the other cases fall through to the full cooldown.
  if ((!is_enemy || is_pvp) && !ns_skill::skill_mgr::instance().is_multi_skill(skill->index())) {
    return add_skill_cooltime(in_unit, in_slot, in_time) >= 0;
  }
  add_skill_cooltime(in_unit, in_slot, -1.0f);
  // True even if no cooldown could be started, unlike the branch above, which reports whether one
  // was.
  return true;
}

bool util_cooltime::add_skill_cooltime_all(unit* in_unit) const {
  if (!in_unit || !in_unit->data()) return false;
  const std::vector<int>* slots = in_unit->data()->skill_data_items_index_list();
  if (!slots || slots->empty()) return false;
  // Iterates over a copy, so a change to the unit's list while cooldowns are being started can't
  // upset the loop.
  const std::vector<int> keys = *slots;
  for (int slot : keys) {
    if (slot >= 0) add_skill_cooltime(in_unit, slot, -1.0f);
  }
  return true;
}

float util_cooltime::get_skill_cooltime(const unit* in_unit, int in_slot) const {
  if (!in_unit || !in_unit->data()) return -1.0f;
  const std::shared_ptr<unit_skill_data> skill = in_unit->data()->get_skill_data(in_slot);
  // Written as a negated comparison so that a NaN length is refused along with 0 and negatives.
  if (!skill || !(skill->cooltime() > 0.0f)) return -1.0f;
  return unit_mgr::instance().get_skill_cooltime(skill->cooltime(), in_unit->ability_data());
}

bool util_cooltime::remove_skill_cooltime(unit* in_unit, int in_slot) const {
  const cooltime_type type = slot_type(in_slot);
  if (!in_unit || type == cooltime_type::NONE || !in_unit->brain()) return false;
  in_unit->remove_cooltime(type);
  return true;
}

bool util_cooltime::is_skill_cooltime_ok(const unit* in_unit, int in_slot) const {
  const cooltime_type type = slot_type(in_slot);
  if (!in_unit || type == cooltime_type::NONE) return false;
  // Tests for existence only; the remaining time plays no part.
  return !in_unit->is_exist_cooltime(type);
}

}  // namespace ns_unit
