// The progress checks of util_server: each compares one kind's local progress with the server
// copy's record, so this source reads every feature's store (and the rest of util_server none).
#include "src/services/save/util_server.h"

#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/pick/pick_info_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_save_data {

// Two thresholds rather than a comparison of amounts: the local wallet must be nearly empty and
// the server's brief must show some gold or star stones. One local star stone already answers
// false, even against 5000 on the server; no star stones and no gold here against 1 star stone
// there answers true.
bool util_server::check_state_exception_user_info(const brief* in_server_record_data) {
  // A missing brief is no evidence that the device is behind, so it answers false; every check
  // below keeps this rule and tests the pointer before reading through it.
  if (!in_server_record_data) return false;
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  lib_infinity_number::infinity_number limit(std::int64_t{100});
  lib_infinity_number::infinity_number* gold = wallet.gold();
  // Any answer but BIG counts as poor, and so does a null gold, which the short circuit keeps out
  // of compare. The star stones must be zero or less as well.
  const bool local_poor = (!gold || lib_infinity_number::util_infinity_number::instance().compare(gold, &limit) !=
                                        lib_infinity_number::infinity_number_enum::BIG) &&
                          wallet.starstone() <= 0;
  if (!local_poor) return false;
  // Either currency is enough. A null gold in the brief is skipped before is_empty is called and
  // leaves the star stones to decide.
  const auto& server_gold = in_server_record_data->gold();
  return (server_gold && !server_gold->is_empty()) || in_server_record_data->starstone() > 0;
}

// A strict comparison of two counts: 12 here against 15 there holds, 15 against 15 does not.
// Nothing but the counts is read, so two sides with equal counts and different contents pass as
// level.
bool util_server::check_state_exception_equipment(const brief* in_server_record_data) {
  return in_server_record_data &&
         ns_equipment::equipment_info_mgr_my::instance().count() < in_server_record_data->equipment_count();
}

bool util_server::check_state_exception_hero_levelup(const brief* in_server_record_data) {
  if (!in_server_record_data) return false;
  const std::int64_t local = ns_unit::hero::hero_levelup_info_mgr_my::instance().total_lv();
  // The server's larger total counts only while the local one is still at 1 or below: 1 against 40
  // holds, 2 against 40 does not, though the server is ahead there too.
  return local <= 1 && local < in_server_record_data->hero_levelup_lv();
}

bool util_server::check_state_exception_hero_growth(const brief* in_server_record_data) {
  if (!in_server_record_data) return false;
  const std::int64_t local = ns_unit::hero::hero_growth_info_mgr_my::instance().total_lv();
  // The same shape as the hero level-up check with its floor at 0 instead of 1, so a local total
  // of 1 already answers false whatever the brief says.
  return local <= 0 && local < in_server_record_data->hero_growth_lv();
}

bool util_server::check_state_exception_trophy(const brief* in_server_record_data) {
  return in_server_record_data &&
         ns_trophy::trophy_info_mgr_my::instance().count() < in_server_record_data->trophy_count();
}

bool util_server::check_state_exception_soldier(const brief* in_server_record_data) {
  return in_server_record_data &&
         ns_unit::soldier::soldier_info_mgr_my::instance().count() < in_server_record_data->soldier_count();
}

bool util_server::check_state_exception_grow_pass(const brief* in_server_record_data) {
  return in_server_record_data &&
         ns_grow_pass::grow_pass_info_mgr::instance().count() < in_server_record_data->grow_pass_count();
}

bool util_server::check_state_exception_skill_hero(const brief* in_server_record_data) {
  return in_server_record_data &&
         ns_skill_hero::skill_hero_info_mgr_my::instance().count() < in_server_record_data->skill_hero_count();
}

bool util_server::check_state_exception_pick(const brief* in_server_record_data) {
  // No floor here, unlike the two hero checks: any shortfall in the total holds, so 30 against 31
  // is enough.
  return in_server_record_data && ns_pick::pick_info_mgr::instance().total_lv() < in_server_record_data->pick_lv();
}

bool util_server::check_state_exception_pick_key(const brief* in_server_record_data) {
  // Compares one local total with one number of the brief, so a shortfall shows only in the sum,
  // not in how it is made up.
  return in_server_record_data &&
         ns_pick_key::pick_key_info_mgr::instance().get_total_value() < in_server_record_data->pick_key_count();
}

bool util_server::check_state_exception_collection(const brief* in_server_record_data) {
  return in_server_record_data &&
         ns_collection::collection_info_mgr_my::instance().count() < in_server_record_data->collection_count();
}

bool util_server::check_state_exception_awakening_ability(const brief* in_server_record_data) {
  return in_server_record_data && ns_awakening_ability::awakening_ability_info_mgr_my::instance().count() <
                                      in_server_record_data->awakening_ability_count();
}

bool util_server::check_state_exception_quest(const brief* in_server_record_data) {
  if (!in_server_record_data) return false;
  const std::int32_t local = ns_quest::quest_info_mgr::instance().current_index();
  // Holds only while the local index is at 0 or below: 0 against 7 is behind, 3 against 7 is not.
  return local <= 0 && local < in_server_record_data->quest_lv();
}

bool util_server::check_state_exception_berserker(const brief* in_server_record_data) {
  return in_server_record_data &&
         ns_berserker::berserker_info_mgr_my::instance().count() < in_server_record_data->berserker_count();
}

bool util_server::check_state_exception_badge(const brief* in_server_record_data) {
  return in_server_record_data &&
         ns_badge::badge_info_mgr_my::instance().count() < in_server_record_data->badge_count();
}

// Compares a position made of two numbers, the chapter first and the stage only within the same
// chapter.
bool util_server::check_state_exception_stage(const brief* in_server_record_data) {
  if (!in_server_record_data) return false;
  const std::shared_ptr<ns_stage::stage_info> lv1 = ns_stage::stage_info_mgr::instance().get_item(1);
  // Without a local entry for key 1 the device counts as behind, and the brief's own position is
  // not looked at.
  if (!lv1) return true;
  // Different chapters settle the answer alone, because a stage number means nothing across
  // chapters: chapter 5 stage 1 here against chapter 4 stage 9 there is not behind, although 1 is
  // less than 9.
  if (lv1->chapter != in_server_record_data->stage_lv1_chapter()) {
    return lv1->chapter < in_server_record_data->stage_lv1_chapter();
  }
  // Same chapter, so the stage decides: 2 against 5 is behind, and an equal stage is not.
  return lv1->stage < in_server_record_data->stage_lv1_stage();
}

bool util_server::check_state_exception_dungeon_dwarf(const brief* in_server_record_data) {
  return in_server_record_data &&
         ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().count() < in_server_record_data->dungeon_dwarf_count();
}

bool util_server::check_state_exception_dungeon_flame(const brief* in_server_record_data) {
  return in_server_record_data &&
         ns_dungeon::flame::dungeon_flame_info_mgr::instance().count() < in_server_record_data->dungeon_flame_count();
}

bool util_server::check_state_exception_dungeon_vorun(const brief* in_server_record_data) {
  return in_server_record_data &&
         ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().count() < in_server_record_data->dungeon_vorun_count();
}

bool util_server::check_state_exception_shop(const brief* in_server_record_data) {
  // Equal counts answer false, as does a larger local count, so the check never holds on a tie.
  return in_server_record_data && ns_shop::shop_info_mgr::instance().count() < in_server_record_data->shop_count();
}

}  // namespace ns_save_data
