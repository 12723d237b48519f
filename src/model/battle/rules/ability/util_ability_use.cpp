/*
 * Routes a fired ability to the part that carries it out, and runs the berserker mode on units. A
 * use by kind enters at use_ability, directly or from use_ability_when_cooltime_end, and the kind
 * in the ability's row picks the skill part, the buff part or the unit's sub-equipment. The
 * berserker half ties its stat buffs to a BUFF_BERSERKER cooldown by one number: berserker_start
 * lays them under the entry's id and stores it on the unit, and berserker_buff_restore reads it
 * back to remove them. Heroes first try check_hero_transform, which swaps the unit instead of
 * buffing it.
 */
#include "src/model/battle/rules/ability/util_ability_use.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/converter_ability_equipment_sub_mgr.h"
#include "src/model/battle/objects/converter_cooltime_ability_mgr.h"
#include "src/model/battle/objects/cooltime/cooltime.h"
#include "src/model/battle/objects/cooltime/cooltime_info.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/ability/util_ability_use_buff.h"
#include "src/model/battle/rules/ability/util_ability_use_etc.h"
#include "src/model/battle/rules/ability/util_ability_use_make.h"
#include "src/model/battle/rules/ability/util_ability_use_skill.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/brain_abstract.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/model/battle/unit/unit_revival_data.h"
#include "src/services/game/game_event_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"

namespace ns_unit {

namespace {

using cooltime_type = ns_cooltime::cooltime_enum::type;
using kind = ns_ability::ability_enum::type;

bool is_hero(const unit* in_unit) { return in_unit->unit_type() == unit_enum::unit_type::HERO; }

// The id of the unit's running BUFF_BERSERKER entry; -1 when none.
int running_berserker_id(const unit* in_unit) {
  // Brain, cooldown set and entry may each be missing; berserker_start turns the resulting -1 into
  // a refusal.
  const brain_abstract* brain = in_unit->brain();
  const std::shared_ptr<ns_cooltime::cooltime> set = brain ? brain->cooltime() : nullptr;
  const ns_cooltime::cooltime_info* entry = set ? set->get_item(cooltime_type::BUFF_BERSERKER) : nullptr;
  return entry ? entry->id() : -1;
}

}  // namespace

util_ability_use& util_ability_use::instance() {
  static util_ability_use util;
  return util;
}

util_ability_use::util_ability_use() { init(); }
// Defined here, where the four part types are complete: the header only declares them, and
// unique_ptr needs the full type to delete its object.
util_ability_use::~util_ability_use() = default;

// Runs from the constructor, so the parts exist before instance() first returns. A second call
// destroys the old parts, and pointers taken earlier from util_skill() and the other getters must
// then be fetched again.
bool util_ability_use::init() {
  skill_ = std::make_unique<util_ability_use_skill>();
  buff_ = std::make_unique<util_ability_use_buff>();
  make_ = std::make_unique<util_ability_use_make>();
  etc_ = std::make_unique<util_ability_use_etc>();
  return true;
}

// The result tells whether the cooldown kind belongs to an ability, not whether the ability did
// anything: a skill that could not fire still gives true.
bool util_ability_use::use_ability_when_cooltime_end(unit* in_unit, cooltime_type in_cooltime_type) const {
  if (!in_unit || !in_unit->ability_data()) return false;
  const ns_ability::ability_enum::index ability =
      converter_cooltime_ability_mgr::instance().get_ability_type(in_cooltime_type);
  if (ability == ns_ability::ability_enum::index::NONE) return false;
  // A null record is tolerated: use_ability turns it down and the restart is skipped. The shared
  // pointer keeps the record alive across both steps.
  const std::shared_ptr<ns_ability::ability_stat_data> data = in_unit->ability_data()->get_ability_stat_data(ability);
  use_ability(in_unit, data.get());
  if (!ns_ability::ability_mgr::instance().is_use_once(ability) && data) {
    in_unit->check_add_ability_cooltime(data.get(), false);
  }
  return true;
}

bool util_ability_use::use_ability(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const {
  if (!in_ability_stat_data || !in_unit) return false;
  const auto row = ns_ability::ability_mgr::instance().get_data(in_ability_stat_data->index());
  if (!row) return false;
  // The kind comes from the table row, not from the record. STAT and ATTACK are refused here,
  // although the buff part accepts them when use_buff is called directly.
  switch (row->type()) {
    case kind::BUFF:
    case kind::DEBUFF:
      return use_buff(in_unit, in_ability_stat_data);
    case kind::EQUIPMENT_SUB:
      return attack_equipment_sub(in_unit, in_ability_stat_data);
    case kind::SKILL:
      // Neither once nor forced; a caller that needs either flag has to go to use_skill itself.
      return use_skill(in_unit, in_ability_stat_data, false, false);
    default:
      return false;
  }
}

bool util_ability_use::use_skill(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                                 bool in_is_once, bool in_is_force) const {
  // A missing part gives false instead of a call through null; the forwards below keep the same
  // rule.
  return skill_ && skill_->use_skill(in_unit, in_ability_stat_data, in_is_once, in_is_force);
}

bool util_ability_use::use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                                              unit* in_target, bool in_is_once, bool in_is_force) const {
  return skill_ && skill_->use_skill_using_target(in_unit, in_ability_stat_data, in_target, in_is_once, in_is_force);
}

bool util_ability_use::use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                                              const unit_list& in_target_list, bool in_is_once,
                                              bool in_is_force) const {
  return skill_ &&
         skill_->use_skill_using_target(in_unit, in_ability_stat_data, in_target_list, in_is_once, in_is_force);
}

bool util_ability_use::use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const {
  return buff_ && buff_->use_buff(in_unit, in_ability_stat_data);
}

bool util_ability_use::use_buff(unit* in_src, unit* in_target,
                                const ns_ability::ability_stat_data* in_ability_stat_data) const {
  return buff_ && buff_->use_buff(in_src, in_target, in_ability_stat_data);
}

bool util_ability_use::use_buff_using_card(const hero::hero_info* in_hero_info,
                                           const ns_ability::ability_stat_data* in_ability_stat_data,
                                           team_type in_team) const {
  if (!buff_ || !in_hero_info || !in_ability_stat_data) return false;
  return buff_->use_buff_using_card(in_hero_info, in_ability_stat_data, in_team);
}

bool util_ability_use::attack_equipment_sub(unit* in_unit,
                                            const ns_ability::ability_stat_data* in_ability_stat_data) const {
  if (!in_ability_stat_data || !in_unit) return false;
  const ns_equipment_sub::equipment_sub_enum::index sub =
      converter_ability_equipment_sub_mgr::instance().get_equipment_sub_index(in_ability_stat_data->index());
  if (sub == ns_equipment_sub::equipment_sub_enum::index::NONE) return false;
  // The unit has the last word, so a linked sub-equipment can still answer false.
  return in_unit->ready_skill_equipment_sub(sub);
}

bool util_ability_use::check_hero_transform(unit* in_hero, bool in_is_berserker_start) const {
  // At a start a plain hero compares false with true and goes on to change; a hero already in
  // berserker form compares true with true and is left alone. At an end the two swap roles.
  if (!in_hero || in_hero->is_berserker_unit() == in_is_berserker_start) return false;
  ns_team::util_team_abstract* util_team = battle_mgr::instance().get_util_team(in_hero->team());
  ns_team::team_abstract* team = util_team ? util_team->team() : nullptr;
  // The hero leaves only when its side has a hero list to make it again.
  if (!team || !team->hero_list()) return false;
  // Copied before the death, because the new hero is placed here after the old one has gone.
  const engine::vec3 pos = in_hero->position();
  if (!in_hero->dead(true, false, false, unit_enum::dead_reason::TRANSFORM)) return false;
  unit* made = util_team->make_hero(pos.x, pos.y, pos.z, unit_enum::make_type::TRANSFORM);
  if (!made) return false;
  // Only the new hero is set up. The caller's pointer still names the dead one, which is why
  // berserker_start and berserker_end return at once on true.
  made->set_property();
  return true;
}

bool util_ability_use::berserker_start(unit* in_unit, unit* in_from, float in_prob, float in_duration,
                                       bool in_is_check_state) const {
  // The negated comparison refuses a NaN duration along with zero and negative ones.
  if (!(in_duration > 0.0f) || !in_unit || in_unit->is_dead()) return false;
  if (in_is_check_state && !unit_enum::is_action_enable_state(in_unit->current_state_type())) return false;
  // A change of form completes the start: in_prob is not rolled, and this call adds no cooldown
  // and no stat buffs to the old unit. A hero whose form already matches goes on below like any
  // other unit.
  if (is_hero(in_unit) && check_hero_transform(in_unit, true)) return true;
  // A BERSERKER buff starts the mode's cooldown itself before it asks for the mode: the mode is
  // then on but carries no berserker buffs yet, and takes them under that running entry's id.
  const bool is_on = in_unit->is_berserker_cooltime_exist();
  // With the mode off, the full start runs. With it on and the stored id at -1, only the buffs are
  // missing and the running entry's id is used. With it on and an id of 0 or more, the block is
  // skipped, so a repeated start neither rolls, nor adds a cooldown, nor stacks the buffs.
  if (!is_on || in_unit->berserker_buff_id() < 0) {
    unit_stat* stat = in_unit->stat();
    if (!stat) return false;
    // Must come before set_berserker_buff_id overwrites the stored id, which is the only handle on
    // the earlier buffs. It also comes before the roll, so a failed roll leaves them removed.
    berserker_buff_restore(in_unit);
    if (!util_mgr::instance().is_random_prob_ok(in_prob)) return false;
    const int id =
        is_on ? running_berserker_id(in_unit)
              : in_unit->add_cooltime(cooltime_type::BUFF_BERSERKER, in_duration, true, true, false, false, false);
    // Covers a refused cooldown as well as a running entry that was not found; no new stat buff
    // has been laid yet.
    if (id < 0) return false;
    const team_type maker_team = in_from ? in_from->team() : team_type::NONE;
    const int maker_id = in_from ? in_from->id() : -1;
    const ns_berserker::berserker_mode_mgr& rules = ns_berserker::berserker_mode_mgr::instance();
    const ns_ability::ability_container* abilities = in_unit->ability_data();
    // berserker_buff refuses a ratio of 0 and the results are ignored, so a side that raises only
    // one of the three stats still enters the mode.
    berserker_buff(stat, id, stat_enum::index::ATTACK, rules.get_buff_attack(in_unit->team(), abilities), maker_team,
                   maker_id);
    berserker_buff(stat, id, stat_enum::index::ATTACK_SPEED, rules.get_buff_attack_speed(in_unit->team(), abilities),
                   maker_team, maker_id);
    berserker_buff(stat, id, stat_enum::index::MOVE_SPEED, rules.get_buff_move_speed(in_unit->team(), abilities),
                   maker_team, maker_id);
    // From here berserker_buff_restore can find the buffs, and a further start during the mode
    // skips this block.
    in_unit->set_berserker_buff_id(id);
    in_unit->refresh_model_speed();
    in_unit->add_attack_cooltime();
  }
  // Also reached by a repeated start while the mode is on; a skill in progress is not interrupted.
  if (!unit_enum::is_skill_ing_state(in_unit->current_state_type())) in_unit->set_basic_state();
  if (is_hero(in_unit)) {
    berserker_start_hero(in_unit);
  } else {
    in_unit->set_model_color(engine::color{0.0f, 0.0f, 0.0f, 1.0f});
  }
  return true;
}

bool util_ability_use::berserker_buff_restore(unit* in_unit) const {
  if (!in_unit || !in_unit->stat() || in_unit->berserker_buff_id() < 0) return false;
  const int id = in_unit->berserker_buff_id();
  unit_stat* stat = in_unit->stat();
  // These three must match the stats berserker_start buffs: one added there but not here would
  // keep its buff after the mode ends.
  stat->restore_attack(id);
  stat->restore_attack_speed(id);
  stat->restore_move_speed(id);
  // Makes a second restore answer false, and tells berserker_start that the unit carries no
  // berserker buffs.
  in_unit->set_berserker_buff_id(-1);
  return true;
}

bool util_ability_use::berserker_buff(unit_stat* in_unit_stat, int in_id, stat_enum::index in_stat_index,
                                      float in_ratio, team_type in_maker_team, int in_maker_unit_id) const {
  if (!in_unit_stat || in_id < 0 || in_stat_index == stat_enum::index::NONE || in_ratio == 0.0f) return false;
  return in_unit_stat->buff_stat(in_stat_index, in_ratio, in_id, stat_enum::buff_type::ETC, in_maker_team,
                                 in_maker_unit_id);
}

bool util_ability_use::berserker_start_hero(unit* in_hero) const {
  if (!in_hero) return false;
  // Read after berserker_start has laid the move speed buff; berserker_end_hero likewise runs
  // after any restore.
  hero::hero_mgr::instance().set_move_vel(in_hero->team(), in_hero->move_vel());
  game_event_mgr::instance().dispatch_fade(engine::color{0.0f, 0.0f, 0.0f, 1.0f}, BERSERKER_FADE_DURATION, 0.0f,
                                           BERSERKER_FADE_ALPHA, false);
  return true;
}

bool util_ability_use::berserker_end_hero(unit* in_hero) const {
  if (!in_hero) return false;
  hero::hero_mgr::instance().set_move_vel(in_hero->team(), in_hero->move_vel());
  // The entering fade run backwards: alpha goes from 0.6 to 0.
  game_event_mgr::instance().dispatch_fade(engine::color{0.0f, 0.0f, 0.0f, 1.0f}, BERSERKER_FADE_DURATION,
                                           BERSERKER_FADE_ALPHA, 0.0f, true);
  return true;
}

bool util_ability_use::berserker_end(unit* in_unit, int in_id, bool in_need_restore_detail) const {
  if (!in_unit || in_unit->is_dead()) return false;
  if (is_hero(in_unit) && check_hero_transform(in_unit, false)) return true;
  // A cooldown still running is removed and the end goes on. With the cooldown gone, an in_id of 7
  // means that entry has just run out and the end still goes on, while -1 means there is nothing
  // to end.
  if (in_unit->is_berserker_cooltime_exist()) {
    in_unit->remove_cooltime(cooltime_type::BUFF_BERSERKER);
  } else if (in_id < 0) {
    return false;
  }
  if (!in_unit->stat()) return false;
  // in_id plays no part in the removal: the buffs dropped are those under the id stored on the
  // unit. When the flag is false they stay with that id, and the next full start clears them
  // before laying new ones.
  if (in_need_restore_detail) {
    berserker_buff_restore(in_unit);
    in_unit->refresh_model_speed();
    in_unit->add_attack_cooltime();
  }
  if (is_hero(in_unit)) {
    berserker_end_hero(in_unit);
  } else {
    in_unit->set_model_color(in_unit->default_color());
  }
  return true;
}

bool util_ability_use::use_revival(const unit_revival_data* in_revival_data) const {
  // Written so that a NaN ratio is refused too.
  if (!in_revival_data || !(in_revival_data->hp_ratio() > 0.0f)) return false;
  ns_team::team_abstract* team = battle_mgr::instance().get_team(in_revival_data->team());
  unit_list_abstract* list = team ? team->get_unit_list(in_revival_data->unit_type()) : nullptr;
  return list && list->revival(in_revival_data);
}

}  // namespace ns_unit
