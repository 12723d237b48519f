/*
 * Finds out whether the goal of the quest in progress is already met and, if so, reports its full
 * count. check_complete takes the current row from quest_info_mgr, hands stage-clear rows to
 * is_stage_clear and picks one predicate by quest index for the others. The predicates keep
 * nothing themselves and answer from what the stage, hero, equipment, skill and game managers hold
 * at that moment.
 */
#include "src/features/quest/util_complete_already.h"

#include <memory>

#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_quest {

namespace {

ns_scene::scene_enum::index current_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // The scene manager is reached through a pointer that may be null; NONE then stands in as the
  // scene for the slot and equipment lookups.
  return scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
}

// The hero skills in slots 0 to 2 of the current scene's current set.
template <class Test>
bool any_slot(Test in_test) {
  const auto& sets = ns_skill_equip::skill_equip_info_mgr_my::instance();
  for (int slot = 0; slot < 3; ++slot) {
    const auto skill = sets.get_skill_hero_index(current_scene(), -1, slot);
    // Empty slots are skipped before the test runs, so a test never receives NONE. The search ends
    // at the first slot that passes.
    if (skill != ns_skill_hero::skill_hero_enum::index::NONE && in_test(skill)) return true;
  }
  return false;
}

}  // namespace

bool util_complete_already::check_complete() const {
  quest_info_mgr& info = quest_info_mgr::instance();
  const std::shared_ptr<quest_data> row = info.current_data();
  // Any state other than ING ends here, so a quest that has left that state is not reported again.
  if (!row || info.current_state() != quest_enum::state::ING) return false;
  bool holds = false;
  if (row->is_stage_clear_quest()) {
    holds = is_stage_clear(row->stage_lv(), row->stage_chapter(), row->stage_stage());
  } else {
    using q = quest_enum::index;
    switch (row->index()) {
      case q::DEVO_LEVELUP_ATK: holds = is_complete_devo_levelup_atk(); break;
      case q::DEVO_GROW_ATK: holds = is_complete_devo_grow_atk(); break;
      case q::BOSS_BATTLE: holds = is_complete_boss_battle(); break;
      case q::BOSS_AUTO_SET: holds = is_complete_boss_auto_set(); break;
      case q::WEAPON_EQUIP: holds = is_complete_weapon_equip(); break;
      case q::BERSERKER_AUTO_SET: holds = is_complete_berserker_auto_set(); break;
      case q::SKILL_BUY: holds = is_complete_skill_buy(); break;
      case q::SKILL_EQUIP: holds = is_complete_skill_equip(); break;
      case q::SKILL_USE: holds = is_complete_skill_use(); break;
      case q::SKILL_AUTO_SET: holds = is_complete_skill_auto_set(); break;
      default: break;  // the rest never hold in advance
    }
  }
  // The short circuit keeps add_count from running unless the goal holds. The local shared pointer
  // keeps the row alive through the call, even if reporting changes the current quest.
  return holds && info.add_count(row->index(), row->count());
}

bool util_complete_already::is_stage_clear(int in_lv, int in_chapter, int in_stage) const {
  if (ns_stage::stage_mgr::instance().is_clear_already(in_lv, in_chapter, in_stage)) return true;
  const ns_stage::stage_info_mgr& at = ns_stage::stage_info_mgr::instance();
  // With the player at level 1, chapter 2, stage 5, stage 4 of that chapter counts as cleared and
  // stage 5 does not. Other levels and chapters can pass only through the record check above.
  return in_lv == at.current_lv() && in_chapter == at.current_chapter() && in_stage < at.current_stage();
}

bool util_complete_already::is_complete_devo_levelup_atk() const {
  // Level 1 does not count as levelled up here, whereas the growth check below accepts any level
  // above 0.
  return ns_unit::hero::hero_levelup_info_mgr_my::instance().get_level(
             ns_unit::hero::hero_enum::levelup_index::ATTACK) > 1;
}

bool util_complete_already::is_complete_devo_grow_atk() const {
  return ns_unit::hero::hero_growth_info_mgr_my::instance().get_level(ns_unit::hero::hero_enum::growth_index::ATTACK) >
         0;
}

bool util_complete_already::is_complete_boss_battle() const {
  const ns_stage::stage_info_mgr& at = ns_stage::stage_info_mgr::instance();
  // From stage 2 on the wave does not matter; below that, only the wave equal to MAX_WAVE passes.
  return at.current_stage() >= 2 || at.current_wave() == ns_stage::stage_enum::MAX_WAVE;
}

bool util_complete_already::is_complete_boss_auto_set() const {
  return game_info_mgr::instance().boss_battle_type() == game_enum::boss_battle_type::AUTO;
}

bool util_complete_already::is_complete_weapon_equip() const {
  // Index 0 counts as an equipped weapon; only a negative index means none.
  return ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_equipment_index(
             current_scene(), -1, ns_equipment::equipment_enum::type::WEAPON) >= 0;
}

bool util_complete_already::is_complete_berserker_auto_set() const {
  return game_info_mgr::instance().is_berserker_mode_auto();
}

bool util_complete_already::is_complete_skill_buy() const {
  return ns_skill_hero::skill_hero_info_mgr_my::instance().count() > 0;
}

bool util_complete_already::is_complete_skill_equip() const {
  // any_slot has already dropped the empty slots, so accepting everything means that at least one
  // slot is filled.
  return any_slot([](auto) { return true; });
}

bool util_complete_already::is_complete_skill_use() const {
  return any_slot([](ns_skill_hero::skill_hero_enum::index in_skill) {
    // The use type is two lookups away: the hero skill's row gives skill_index, and that skill's
    // row gives the type. A missing row at either point fails this slot only, and the next slot is
    // still tried.
    const auto hero_skill = ns_skill_hero::skill_hero_mgr::instance().get_data(in_skill);
    if (!hero_skill) return false;
    const auto skill = ns_skill::skill_mgr::instance().get_data(hero_skill->skill_index);
    return skill && skill->use_type() != ns_skill::skill_enum::use_type::ACTIVE;
  });
}

bool util_complete_already::is_complete_skill_auto_set() const { return game_info_mgr::instance().is_skill_control_auto(); }

}  // namespace ns_quest
