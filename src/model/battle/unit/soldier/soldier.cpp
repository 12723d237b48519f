/*
 * Runs a soldier in battle: setting it up from a make record, resetting its stats and reporting
 * its skill cooldowns. reset_stat follows one of two paths, the table row for opposing teams or
 * the team's roster info for the others, then applies HP, element, equipment and range in common.
 * Cooldown events are mapped to a skill slot; those without one go to the unit base. Most
 * overrides call the base first and stop if it fails.
 */
#include "src/model/battle/unit/soldier/soldier.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/converter_cooltime_skill_slot_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/stat/stat_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/util_unit_kind.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_unit::soldier {

namespace {

// Without a scene manager the main stage's scene, GAME, stands in, so the stat code still has a
// scene to pass on.
ns_scene::scene_enum::index current_battle_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
}

// A negative slot means the cooldown belongs to no skill, and the handlers below then leave the
// event to unit.
int skill_slot_of(ns_cooltime::cooltime_enum::type in_type) {
  return converter_cooltime_skill_slot_mgr::instance().get_slot(in_type);
}

}  // namespace

// Looked up afresh on each call and may be null, so the stat methods check it before use.
std::shared_ptr<soldier_data> soldier::row() const { return soldier_mgr::instance().get_data(index()); }

bool soldier::init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) {
  if (!unit::init(in_make_data, in_is_reuse)) return false;
  // init_internal fails while make_data_ is null, so take_record has to fill that member before
  // the callback can succeed.
  if (!util_unit_kind::take_record(*this, make_data_, in_make_data, in_is_reuse, [this] { return init_internal(); })) {
    return false;
  }
  return true;
}

bool soldier::init_internal() {
  return make_data_ && util_unit_kind::init_from_row(this, row().get(), -1);
}

bool soldier::reset(bool in_need_reset_detail, unit_enum::make_type in_make_type) {
  if (!unit::reset(in_need_reset_detail, in_make_type)) return false;
  // Listeners are told to refresh skill cooldowns only on a detailed reset, and only once the base
  // reset has succeeded.
  if (in_need_reset_detail) {
    unit_mgr::instance().dispatch_skill_cooltime_refresh(team(), unit_enum::unit_type::SOLDIER, index());
  }
  return true;
}

bool soldier::reset_range() {
  if (!data()) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // The boss check is made only in the GAME scene; in any other scene the range is worked out as
  // for an ordinary battle.
  const bool is_boss_battle = scenes && scenes->current_scene_index() == ns_scene::scene_enum::index::GAME &&
                              ns_stage::stage_info_mgr::instance().is_current_boss_battle();
  data()->set_range(soldier_mgr::instance().calc_range(team(), soldier_index(), is_boss_battle));
  return true;
}

bool soldier::reset_stat() {
  const std::shared_ptr<soldier_data> data_row = row();
  if (!make_data_ || !brain() || !data_row || !stat() || !data()) return false;
  const bool is_opponent = team() == team_type::ENEMY_TEAM || team() == team_type::OTHER_TEAM;
  // A soldier of ENEMY_TEAM or OTHER_TEAM needs no roster entry. One of MY_TEAM does, and without
  // it the whole reset fails here, before HP, element or range are touched.
  if (!(is_opponent ? reset_stat_default() : reset_stat_using_info())) return false;
  const auto hp = stat()->hp();
  // The roster path does not set the brain's HP itself, so it must be done here, after the stats
  // are final.
  brain()->reset_hp(hp.get());
  data()->set_property(data_row->property, ns_property::property_enum::index::NONE);
  refresh_equipment_sub();
  reset_range();
  print_stat();
  return true;
}

bool soldier::reset_stat_default() {
  const std::shared_ptr<soldier_data> data_row = row();
  if (!brain() || !data_row || !data_row->base_stat() || !stat() || !data()) return false;
  // Order matters: the set is emptied, given the row's base stats, then raised to the level. The
  // abilities are rebuilt before refresh_buff_stat because that call takes the ability container.
  stat()->reset();
  stat()->set_using_base_stat(data_row->base_stat().get());
  stat_mgr::instance().refresh_stat(unit_enum::unit_type::SOLDIER, stat(), data_row->base_stat().get(), lv());
  refresh_ability_default(data_row.get());
  unit_mgr::instance().refresh_buff_stat(team(), current_battle_scene(), unit_enum::unit_type::SOLDIER, index(), stat(),
                                         ability_data(), true);
  const auto hp = stat()->hp();
  brain()->reset_hp(hp.get());
  return true;
}

bool soldier::reset_stat_using_info() {
  soldier_info_mgr* roster = soldier_info_mgr::get_info_mgr(team());
  const auto info = roster ? roster->get_item(soldier_index()) : nullptr;
  if (!info || !stat() || !data()) return false;
  // The roster info is refreshed first, for this scene, level and awakening level, because its
  // stats and abilities are then cloned into the soldier.
  info->refresh_stat(true, current_battle_scene(), lv(), awakening_lv(), id(), true, this, team());
  if (!info->stat()) return false;
  stat()->clone(info->stat());
  refresh_ability_using_info(info.get());
  return true;
}

bool soldier::refresh_ability_default(const soldier_data*) {
  ns_ability::ability_container* abilities = ability_data();
  if (!abilities) return false;
  // Emptied first, so abilities from an earlier reset do not pile up under the global buffs added
  // next.
  abilities->reset();
  util_unit_kind::refresh_global_buff_ability(this);
  return true;
}

bool soldier::refresh_ability_using_info(const soldier_info* in_info) {
  ns_ability::ability_container* abilities = ability_data();
  if (!abilities || !in_info || !in_info->ability_data()) return false;
  abilities->clone(in_info->ability_data());
  return true;
}

void soldier::onCooltimeEnd(cooltime_type in_type, int in_cooltime_id, const obj_list& in_additional_info_list) {
  // A cooldown that ends while no game is running is dropped, for skills and other types alike.
  if (!game_info_mgr::instance().is_game_ing()) return;
  const int slot = skill_slot_of(in_type);
  if (slot < 0) {
    unit::onCooltimeEnd(in_type, in_cooltime_id, in_additional_info_list);
    return;
  }
  // The zero is reported before the skill is tried. If using it starts a new cooldown,
  // add_skill_cooltime reports that time, which a later zero would overwrite.
  dispatch_skill_cooltime_set(slot, 0.0f);
  check_use_skill(slot, true);
}

void soldier::onCooltime1SecPassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id) {
  const int slot = skill_slot_of(in_type);
  if (slot < 0) {
    unit::onCooltime1SecPassed(in_type, in_remain_time, in_cooltime_id);
    return;
  }
  // A skill cooldown is handled entirely here; the base handler does not see it.
  dispatch_skill_cooltime_set(slot, in_remain_time);
}

void soldier::onCooltimePassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id) {
  const int slot = skill_slot_of(in_type);
  if (slot < 0) {
    unit::onCooltimePassed(in_type, in_remain_time, in_cooltime_id);
    return;
  }
  dispatch_skill_cooltime_set(slot, in_remain_time);
}

bool soldier::set_state_skill(int in_slot) {
  if (!unit::set_state_skill(in_slot)) return false;
  // Reported only when the base accepts the state, so a refused skill leaves the shown cooldown
  // alone.
  dispatch_skill_cooltime_set(in_slot, 0.0f);
  return true;
}

int soldier::add_skill_cooltime(int in_slot, float in_cooltime) {
  const int id = unit::add_skill_cooltime(in_slot, in_cooltime);
  if (id < 0) return -1;
  // Reports the remaining time the unit now holds, not the requested in_cooltime, so the two may
  // differ.
  dispatch_skill_cooltime_set(in_slot, get_skill_remain_cooltime(in_slot));
  return id;
}

void soldier::dispose() {
  // Once the record is gone, init_internal and reset_stat return false, so the soldier needs a new
  // init before further use.
  make_data_.reset();
  unit::dispose();
}

}  // namespace ns_unit::soldier
