/*
 * Rebuilds the part of a side's team-wide buffs that comes from its hero skills. A request either
 * runs rebuild at once or travels through the timer and comes back by way of skill_hero_mgr with
 * the direct flag set. rebuild empties the part, fills it from make_ability_list and then has the
 * unit stats worked out again. The list itself is made fresh from the current skill set, the owned
 * levels and the proficiency points, so callers ask for a rebuild after any of these change.
 */
#include "src/features/skill_hero/util_global_buff.h"

#include <any>

#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/timer.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/features/skill_hero/util_proficiency.h"

namespace ns_skill_hero {

namespace {

// The arguments of a delayed request, packed into the timer's untyped list; the any_cast in the
// callback must name this same type, or the request is dropped.
struct refresh_request {
  util_global_buff::scene_index scene;
  util_global_buff::team_type team;
  bool need_force;
};

}  // namespace

bool util_global_buff::refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_force,
                                           bool in_is_direct) {
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer the request is not lost but carried out immediately, and the result is then
  // rebuild's own.
  if (in_is_direct || !timer) return rebuild(in_scene, in_team, in_need_force);
  auto list = std::make_shared<std::vector<std::any>>(std::vector<std::any>{refresh_request{in_scene, in_team, in_need_force}});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_SKILL_HERO_GLOBAL_BUFF, 1,
      [](const obj_list& in_list) {
        // Through the manager: its utility objects may have been made anew since.
        if (!in_list || in_list->empty()) return;
        if (const auto* request = std::any_cast<refresh_request>(&in_list->front())) {
          // The final true makes this call direct; with false it would go back on the timer each
          // time and never rebuild.
          skill_hero_mgr::instance().refresh_global_buff(request->scene, request->team, request->need_force, true);
        }
      },
      list, true);
}

bool util_global_buff::rebuild(scene_index in_scene, team_type in_team, bool in_need_force) {
  if (in_scene == scene_index::NONE || in_team == team_type::NONE) return false;
  // Asked only after the NONE tests, so a request without a scene or side never reaches the
  // per-scene memory.
  if (!check_refresh(in_scene, in_need_force)) return false;
  ns_global_buff::global_buff_mgr& store = ns_global_buff::global_buff_mgr::instance();
  // Emptying first keeps the abilities of an earlier build from staying beside the new ones.
  store.reset_part(in_team, in_scene, PART_TYPE);
  for (const auto& ability : make_ability_list(in_scene, in_team)) {
    store.add(in_scene, PART_TYPE, ability.get(), in_team, -1);
  }
  // Comes last, so that stats worked out afresh see the filled part.
  ns_unit::unit_mgr::instance().reset_did_refresh_stat();
  return true;
}

util_global_buff::ability_list util_global_buff::make_ability_list(scene_index in_scene, team_type in_team) const {
  ability_list out;
  // A side without a store or without a set for the scene skips the slots but can still receive
  // the proficiency bonus below.
  const auto* sets = ns_skill_equip::skill_equip_info_mgr::get_info_mgr(in_team);
  const ns_skill_equip::skill_equip_info* set = sets ? sets->get_equip_info(in_scene, -1) : nullptr;
  if (set) {
    for (int slot : set->index_list()) {
      const auto skill = set->get_skill_hero_index(slot);
      const auto info = skill_hero_info_mgr::get_item(in_team, skill);
      if (!info) continue;
      const auto row = ns_skill::skill_mgr::instance().get_data(info->skill_index());
      // Three kinds of skill drop out here: those without a passive, passives with no ability, and
      // abilities that are not team-wide.
      const auto& passive = row ? row->passive_data() : nullptr;
      if (!passive || passive->ability_index() == ns_ability::ability_enum::index::NONE) continue;
      if (!ns_ability::ability_mgr::instance().is_global_buff(passive->ability_index())) continue;
      // The kind of ability comes from the skill's row, its numbers from the owned skill's info.
      out.push_back(std::make_shared<ns_ability::ability_stat_data>(passive->ability_index(), info->ratio(),
                                                                    info->prob(), info->cooltime(), info->duration(),
                                                                    info->target_type(),
                                                                    ns_unit::stat_enum::index::NONE));
    }
  }
  // With false, a side below proficiency level 1 gets null, so no entry with ratio 0 is added.
  if (auto bonus = proficiency_.make_proficiency_ability(in_team, false)) out.push_back(std::move(bonus));
  return out;
}

}  // namespace ns_skill_hero
