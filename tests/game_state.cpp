/*
 * Brings process-wide singletons back to a starting state, so that what one test loads or changes
 * doesn't carry over into the next test in the same process. One function does it in a fixed
 * sequence: it disposes nearly all of the data tables first, then initialises the stores that hold
 * each side's progress, then resets the deployments, and ends with the berserker cooldowns, the
 * soldiers, the raid and the stage. It takes no arguments and returns nothing, so a caller can't
 * reset just a part or learn of a result. A singleton is covered only if a line here reaches it.
 */
#include "tests/game_state.h"

#include "src/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/battle/objects/skill/local_data.h"
#include "src/battle/rules/ability/local_data.h"
#include "src/battle/rules/property/local_data.h"
#include "src/battle/stage/stage_info_mgr.h"
#include "src/battle/unit/game_obj/local_data.h"
#include "src/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/battle/unit/hero/hero_info_mgr.h"
#include "src/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/battle/unit/hero/local_data.h"
#include "src/battle/unit/hero/local_growth_data.h"
#include "src/battle/unit/hero/local_levelup_data.h"
#include "src/battle/unit/monster/local_data.h"
#include "src/battle/unit/monster/monster_mgr.h"
#include "src/battle/unit/soldier/local_ability_have_data.h"
#include "src/battle/unit/soldier/local_data.h"
#include "src/battle/unit/soldier/soldier_info_mgr.h"
#include "src/battle/unit/soldier/soldier_mgr.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/local_data.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"
#include "src/features/pick/pick_info_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"

// Call this before loading a test's own tables or filling its stores, since whatever was put there
// earlier is dropped. A new feature with a singleton of its own needs its line here, and an
// include above, or its state passes from test to test.
void reset_game_state() {
  ns_ability::local_data::instance().dispose();
  ns_property::local_data::instance().dispose();
  ns_skill::local_data::instance().dispose();
  ns_unit::soldier::local_data::instance().dispose();
  ns_unit::hero::local_data::instance().dispose();
  ns_unit::hero::local_levelup_data::instance().dispose();
  ns_unit::hero::local_growth_data::instance().dispose();
  ns_unit::soldier::local_ability_have_data::instance().dispose();
  ns_unit::monster::local_data::instance().dispose();
  // The monster manager is initialised right after its table is disposed, ahead of the remaining
  // tables.
  ns_unit::monster::monster_mgr::instance().init();
  ns_equipment::local_data::instance().dispose();
  ns_berserker::local_data::instance().dispose();
  ns_trophy::local_data::instance().dispose();
  ns_collection::local_data::instance().dispose();
  ns_skill_hero::local_data::instance().dispose();
  // From here the player's side and the enemy's are reached through separate instances, so each
  // needs its own call: initialising only the _my store would leave the enemy's entries from the
  // previous test in place.
  ns_unit::soldier::soldier_info_mgr_my::instance().init();
  ns_unit::soldier::soldier_info_mgr_enemy::instance().init();
  ns_unit::hero::hero_info_mgr_my::instance().init();
  ns_unit::hero::hero_info_mgr_enemy::instance().init();
  ns_equipment::equipment_info_mgr_my::instance().init();
  ns_equipment::equipment_info_mgr_enemy::instance().init();
  ns_equipment_equip::equipment_equip_info_mgr_my::instance().init();
  ns_equipment_equip::equipment_equip_info_mgr_enemy::instance().init();
  ns_berserker::berserker_info_mgr_my::instance().init();
  ns_berserker::berserker_info_mgr_enemy::instance().init();
  ns_berserker_equip::berserker_equip_info_mgr_my::instance().init();
  ns_berserker_equip::berserker_equip_info_mgr_enemy::instance().init();
  // The global buffs have one instance for both sides, and it is cleared through reset rather than
  // init.
  ns_global_buff::global_buff_ability_mgr::instance().reset();
  ns_trophy::trophy_info_mgr_my::instance().init();
  ns_trophy::trophy_info_mgr_enemy::instance().init();
  ns_collection::collection_info_mgr_my::instance().init();
  ns_collection::collection_info_mgr_enemy::instance().init();
  ns_skill_hero::skill_hero_info_mgr_my::instance().init();
  ns_skill_hero::skill_hero_info_mgr_enemy::instance().init();
  ns_skill_equip::skill_equip_info_mgr_my::instance().init();
  ns_skill_equip::skill_equip_info_mgr_enemy::instance().init();
  ns_party::party_info_mgr_my::instance().init();
  ns_party::party_info_mgr_enemy::instance().init();
  ns_unit::hero::hero_levelup_info_mgr_my::instance().init();
  ns_unit::hero::hero_levelup_info_mgr_enemy::instance().init();
  ns_unit::hero::hero_growth_info_mgr_my::instance().init();
  ns_unit::hero::hero_growth_info_mgr_enemy::instance().init();
  ns_awakening_ability::awakening_ability_info_mgr_my::instance().init();
  ns_awakening_ability::awakening_ability_info_mgr_enemy::instance().init();
  // These features are called once each, with no _my and _enemy pair.
  ns_grow_pass::grow_pass_info_mgr::instance().init();
  ns_pick::pick_info_mgr::instance().init();
  ns_quest::quest_info_mgr::instance().init();
  ns_shop::shop_info_mgr::instance().init();
  ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().init();
  ns_dungeon::flame::dungeon_flame_info_mgr::instance().init();
  ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().init();
  // The deployments are reset after the party and skill-equip stores of both sides were
  // initialised above, so anything read from those stores at this point is already their fresh
  // state, not the last test's.
  ns_party::party_mgr::instance().reset_deploy(false);
  ns_skill_equip::skill_equip_mgr::instance().reset_deploy();
  // The berserker cooldowns are one class with an instance picked by team, so the loop makes two
  // passes, first MY_TEAM and then ENEMY_TEAM.
  for (auto t : {ns_team::team_enum::team_type::MY_TEAM, ns_team::team_enum::team_type::ENEMY_TEAM}) {
    // Takes the address of the returned instance, so both calls below act on the shared object and
    // not on a copy.
    auto* mode = &ns_berserker::berserker_cooltime_mgr::get_instance(t);
    // The timer is stopped before init, so a cooldown started by an earlier test is no longer
    // running when the fields are set up again.
    mode->stop_timer();
    mode->init();
  }
  ns_unit::soldier::soldier_mgr::instance().init();
  // The one table disposed late, after the soldier manager has been initialised.
  ns_unit::game_obj::local_data::instance().dispose();
  ns_raid_nightcat::raid_nightcat_mgr::instance().init();
  ns_stage::stage_info_mgr::instance().init();
}
