/*
 * Holds what a unit needs to act and routes its calls there: the state machine, unit data, stats,
 * hp and mp, cooltimes, abilities, the attack and the skills by slot. init() builds the parts that
 * need no finished unit, and init_after() then makes the attack and the skills, so it has to
 * follow. During play update() drives the current state, while methods such as set_state_skill()
 * check the data, pay costs and ask the state machine for a change. Parts may be absent before
 * init() and after dispose(), so the methods test for them and answer with false, null or a
 * neutral value.
 */
#include "src/model/battle/unit/brain_abstract.h"

#include <utility>

#include "src/model/battle/objects/converter_cooltime_ability_mgr.h"
#include "src/model/battle/objects/converter_cooltime_skill_slot_mgr.h"
#include "src/model/battle/objects/cooltime/cooltime.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/attack/unit_attack_abstract.h"
#include "src/model/battle/rules/attack/util_attack_make.h"
#include "src/model/battle/rules/skill/unit_skill_abstract.h"
#include "src/model/battle/rules/skill/util_skill_make.h"
#include "src/model/battle/rules/stat/unit_play_stat.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/state/state_appear.h"
#include "src/model/battle/unit/state/state_attack.h"
#include "src/model/battle/unit/state/state_attack_make.h"
#include "src/model/battle/unit/state/state_dazzle.h"
#include "src/model/battle/unit/state/state_dead.h"
#include "src/model/battle/unit/state/state_dead_ani.h"
#include "src/model/battle/unit/state/state_flat.h"
#include "src/model/battle/unit/state/state_hurt.h"
#include "src/model/battle/unit/state/state_idle.h"
#include "src/model/battle/unit/state/state_idle_cooltime.h"
#include "src/model/battle/unit/state/state_move.h"
#include "src/model/battle/unit/state/state_move_force.h"
#include "src/model/battle/unit/state/state_skill_flat_move.h"
#include "src/model/battle/unit/state/state_skill_rush.h"
#include "src/model/battle/unit/state/state_skill_tornado.h"
#include "src/model/battle/unit/state/state_stun.h"
#include "src/model/battle/unit/state/state_use_skill.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_data.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"

namespace ns_unit {

namespace {

using compare_result = lib_infinity_number::infinity_number_enum::compare_result;

// The result describes in_a against in_b: SMALL when in_a is the lower one, BIG when it is the
// higher.
compare_result compare(const brain_abstract::number* in_a, const brain_abstract::number* in_b) {
  return lib_infinity_number::util_infinity_number::instance().compare(in_a, in_b);
}

}  // namespace

brain_abstract::brain_abstract() = default;

// Defined here, where the headers of the owned parts are included, because a unique_ptr can delete
// only a complete type.
brain_abstract::~brain_abstract() = default;

// Creates one state object for each type from IDLE up to but not including END, so states are not
// shared between units. The owner is stored first because the state helper is constructed from it.
// Attack and skills are left to init_after().
bool brain_abstract::init(unit* in_owner) {
  owner_ = in_owner;
  state_helper_ = std::make_shared<state_helper<owner_ref>>(owner_);
  for (int t = static_cast<int>(state_type::IDLE); t < static_cast<int>(state_type::END); ++t) {
    // A type that make_state() has no case for is registered as null.
    state_helper_->add_state(t, make_state(static_cast<state_type>(t)));
  }
  ability_data_ = std::make_unique<ns_ability::ability_container>();
  data_ = std::make_unique<unit_data>();
  cooltime_ = std::make_shared<ns_cooltime::cooltime>();
  stat_ = std::make_unique<unit_stat>();
  util_attack_make_ = std::make_unique<util_attack_make>();
  play_stat_ = std::make_unique<unit_play_stat>();
  return true;
}

brain_abstract::state_ptr brain_abstract::make_state(state_type in_type) {
  switch (in_type) {
    case state_type::IDLE: return std::make_shared<state_idle>();
    case state_type::IDLE_COOLTIME: return std::make_shared<state_idle_cooltime>();
    case state_type::MOVE: return std::make_shared<state_move>();
    case state_type::MOVE_FORCE: return std::make_shared<state_move_force>();
    case state_type::ATTACK: return std::make_shared<state_attack>();
    case state_type::ATTACK_MAKE: return std::make_shared<state_attack_make>();
    case state_type::DEAD: return std::make_shared<state_dead>();
    case state_type::DEAD_ANI: return std::make_shared<state_dead_ani>();
    case state_type::USE_SKILL: return std::make_shared<state_use_skill>();
    case state_type::HURT: return std::make_shared<state_hurt>();
    case state_type::DAZZLE: return std::make_shared<state_dazzle>();
    case state_type::STUN: return std::make_shared<state_stun>();
    case state_type::FLAT: return std::make_shared<state_flat>();
    case state_type::SKILL_TORNADO: return std::make_shared<state_skill_tornado>();
    case state_type::SKILL_RUSH: return std::make_shared<state_skill_rush>();
    case state_type::SKILL_FLAT_MOVE: return std::make_shared<state_skill_flat_move>();
    case state_type::APPEAR: return std::make_shared<state_appear>();
    default: return nullptr;
  }
}

bool brain_abstract::set_unit_info(unit* in_unit) {
  (void)in_unit;
  return true;
}

// Sets hp to zero and records why the unit died and whether it may join the dead list. The state
// machine is not touched, so the change to a death state has to be made elsewhere.
bool brain_abstract::dead(bool in_is_enable_dead_list, unit_enum::dead_reason in_reason) {
  unit_play_stat* stats = play_stat();
  if (!data_ || !stats) return false;
  const number zero;
  stats->set_hp(&zero);
  data_->set_is_enable_dead_list(in_is_enable_dead_list);
  data_->set_dead_reason(in_reason);
  return true;
}

// Each part is tested, told to dispose and then dropped, so a second call skips what is already
// gone. Afterwards data_ is null, which makes the methods that check it refuse to work.
void brain_abstract::dispose() {
  if (data_) {
    data_->dispose();
    data_.reset();
  }
  if (cooltime_) {
    // The explicit dispose matters for this shared part: cooltime() hands out owning pointers, so
    // dropping ours need not destroy the object.
    cooltime_->dispose();
    cooltime_.reset();
  }
  if (stat_) {
    stat_->dispose();
    stat_.reset();
  }
  if (ability_data_) {
    ability_data_->dispose();
    ability_data_.reset();
  }
  if (state_helper_) {
    state_helper_->dispose();
    state_helper_.reset();
  }
  if (unit_attack_) {
    unit_attack_->dispose();
    unit_attack_.reset();
  }
}

// The raw pointers from these accessors remain owned by the brain and must not be kept past
// dispose(). The cooltime set is returned as a shared pointer, so a caller can finish working with
// it even if the brain lets go of it meanwhile.
unit_stat* brain_abstract::stat() const { return stat_.get(); }
ns_ability::ability_container* brain_abstract::ability_data() const { return ability_data_.get(); }
std::shared_ptr<ns_cooltime::cooltime> brain_abstract::cooltime() const { return cooltime_; }
unit_play_stat* brain_abstract::play_stat() const { return play_stat_.get(); }

brain_abstract::state_ptr brain_abstract::current_state() const {
  return state_helper_ ? state_helper_->current_state() : nullptr;
}

brain_abstract::state_type brain_abstract::current_state_type() const {
  return state_helper_ ? static_cast<state_type>(state_helper_->current_type()) : state_type::NONE;
}

const std::string& brain_abstract::name() const {
  // Static, so that the returned reference stays valid when there is no unit data.
  static const std::string empty;
  return data_ ? data_->name() : empty;
}

int brain_abstract::name_sub_type() const { return data_ ? data_->name_sub_type() : -1; }

// The hp pointers lead into the play stat and show its current values, not a snapshot; null means
// there is no play stat.
const brain_abstract::number* brain_abstract::hp() const { return play_stat() ? &play_stat()->hp() : nullptr; }
const brain_abstract::number* brain_abstract::prev_hp() const {
  return play_stat() ? &play_stat()->prev_hp() : nullptr;
}
const brain_abstract::number* brain_abstract::max_hp() const {
  return play_stat() ? &play_stat()->max_hp() : nullptr;
}

void brain_abstract::set_hp(const number* in_value) {
  if (unit_play_stat* stats = play_stat()) stats->set_hp(in_value);
}

bool brain_abstract::is_max_hp() const { return play_stat() && play_stat()->is_max_hp(); }
int brain_abstract::mp() const { return play_stat() ? play_stat()->mp() : -1; }

void brain_abstract::set_mp(int in_value) {
  if (unit_play_stat* stats = play_stat()) stats->set_mp(in_value);
}

int brain_abstract::max_mp() const { return play_stat() ? play_stat()->max_mp() : -1; }
bool brain_abstract::is_max_mp() const { return play_stat() && play_stat()->is_max_mp(); }
float brain_abstract::move_vel() const { return stat() ? stat()->move_speed() : 0.0f; }

bool brain_abstract::is_critical() const {
  const unit_stat* stats = stat();
  if (!stats) return false;
  // The roll must be above the probability to miss, so equality is a critical hit: with 0.25 a
  // roll of 0.25 is critical and 0.26 is not.
  return !(util_mgr::instance().random_value(0.0f, 1.0f) > stats->critical_prob());
}

// A unit without a play stat has no hp and counts as dead, which stops attacks and skills before
// init(). Hp equal to HP_MIN is still alive; only less is dead.
bool brain_abstract::is_dead() const {
  const number* value = hp();
  return !value || compare(value, &unit_enum::HP_MIN()) == compare_result::SMALL;
}

int brain_abstract::berserker_buff_id() const { return play_stat() ? play_stat()->berserker_buff_id() : -1; }

void brain_abstract::set_berserker_buff_id(int in_value) {
  if (unit_play_stat* stats = play_stat()) stats->set_berserker_buff_id(in_value);
}

bool brain_abstract::change_state(state_type in_type, state_type in_check_current_type) {
  if (!state_helper_) return false;
  // A change may dispose this brain (the unit destroyed by a state's enter): keep the machine.
  const std::shared_ptr<state_helper<owner_ref>> helper = state_helper_;
  return helper->change_state(static_cast<int>(in_type), static_cast<int>(in_check_current_type));
}

brain_abstract::state_ptr brain_abstract::get_state(state_type in_type) const {
  return state_helper_ ? state_helper_->get_state(static_cast<int>(in_type)) : nullptr;
}

bool brain_abstract::update_state(float in_elapsed) {
  if (!state_helper_) return false;
  // The local copy serves the same purpose as in change_state(): if a state's update leads to
  // dispose(), the machine lives until its own call has returned.
  const std::shared_ptr<state_helper<owner_ref>> helper = state_helper_;
  return helper->update(in_elapsed);
}

// Runs one step of the current state. The result says only that the brain has data, not what the
// state made of the step. Cooltimes are not advanced here; update_cooltime() and
// update_cooltime_buff() do that when called.
bool brain_abstract::update(float in_elapsed, bool in_need_update_cooltime) {
  if (!data_) return false;
  // Stored before the state runs, so a cooltime update made during the step already follows this
  // value.
  data_->set_need_update_cooltime(in_need_update_cooltime);
  update_state(in_elapsed);
  return true;
}

// Returns what the cooltime set gives for the new item, or -1 without a set; callers here take a
// result of 0 or more as success.
int brain_abstract::add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                                 bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed,
                                 bool in_is_reset_force) {
  const std::shared_ptr<ns_cooltime::cooltime> set = cooltime();
  if (!set) return -1;
  return set->add_item(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                       in_use_dispatch_passed, in_is_reset_force);
}

bool brain_abstract::is_exist_cooltime(cooltime_type in_type) const {
  const std::shared_ptr<ns_cooltime::cooltime> set = cooltime();
  return set && set->is_exist(in_type);
}

std::optional<std::vector<int>> brain_abstract::remove_cooltime(cooltime_type in_type) {
  const std::shared_ptr<ns_cooltime::cooltime> set = cooltime();
  // An empty optional means there was no cooltime set at all, which a caller can tell apart from a
  // list with nothing in it.
  if (!set) return std::nullopt;
  return set->remove_item(in_type);
}

bool brain_abstract::reset_cooltime() {
  const std::shared_ptr<ns_cooltime::cooltime> set = cooltime();
  return set && set->reset();
}

bool brain_abstract::reset_buff_cooltime() {
  const std::shared_ptr<ns_cooltime::cooltime> set = cooltime();
  return set && set->reset_buff_cooltime();
}

float brain_abstract::get_remain_cooltime(cooltime_type in_type) const {
  const std::shared_ptr<ns_cooltime::cooltime> set = cooltime();
  // Without a set this gives -1, whereas get_skill_remain_cooltime() gives 0 in that case.
  return set ? set->remain_time(in_type) : -1.0f;
}

bool brain_abstract::update_cooltime(float in_elapsed, cooltime_type in_type) {
  const std::shared_ptr<ns_cooltime::cooltime> set = cooltime();
  // While the flag from update() is off, time stands still for this unit's cooltimes, and the buff
  // version below obeys the same flag.
  if (!set || !data_ || !data_->need_update_cooltime()) return false;
  return set->update(in_elapsed, in_type, false);
}

bool brain_abstract::update_cooltime_buff(float in_elapsed) {
  const std::shared_ptr<ns_cooltime::cooltime> set = cooltime();
  if (!set || !data_ || !data_->need_update_cooltime()) return false;
  // The last argument selects the buff cooltimes, so no single type is named; update_cooltime()
  // passes false with the type it was given.
  return set->update(in_elapsed, cooltime_type::NONE, true);
}

float brain_abstract::get_skill_remain_cooltime(int in_slot) const {
  const std::shared_ptr<ns_cooltime::cooltime> set = cooltime();
  const cooltime_type type = converter_cooltime_skill_slot_mgr::instance().get_cooltime_type(in_slot);
  // A slot that maps to no cooltime type has nothing to wait for, hence 0.
  if (!set || type == cooltime_type::NONE) return 0.0f;
  return set->remain_time(type);
}

// Starts the wait until the next attack. attack_speed() is used directly as the duration, so a
// smaller value means faster attacks. A dead unit gets no cooltime.
bool brain_abstract::add_attack_cooltime() {
  const unit_stat* stats = stat();
  if (!data_ || !stats || is_dead()) return false;
  float duration = stats->attack_speed();
  // For heroes a value below 0.1 is replaced by 0.5, not raised to 0.1: 0.05 becomes 0.5, while
  // 0.1 stays. Other units keep even very small values.
  if (duration < 0.1f && data_->unit_type() == unit_enum::unit_type::HERO) duration = 0.5f;
  // The final true asks for a forced reset, where check_add_ability_cooltime() passes false for
  // its cooltimes.
  return add_cooltime(cooltime_type::ATTACK, duration, false, true, false, false, true) >= 0;
}

// Starts a cooltime for an ability that works at intervals. False means none was started: the
// duration is below ACTIVE_COOLTIME_MIN, the ability is active but passive, or its index maps to
// no cooltime type.
bool brain_abstract::check_add_ability_cooltime(const ns_ability::ability_stat_data* in_ability_stat_data,
                                                bool in_is_first) {
  (void)in_is_first;
  if (!ability_data() || !cooltime() || !in_ability_stat_data) return false;
  const float duration = in_ability_stat_data->cooltime();
  if (duration < ns_cooltime::cooltime_enum::ACTIVE_COOLTIME_MIN) return false;
  if (ns_ability::ability_mgr::instance().is_active_but_passive(in_ability_stat_data->index())) return false;
  const cooltime_type type = converter_cooltime_ability_mgr::instance().get_cooltime_type(in_ability_stat_data->index());
  if (type == cooltime_type::NONE) return false;
  return add_cooltime(type, duration, false, true, false, false, false) >= 0;
}

bool brain_abstract::set_target_id(int in_id) {
  // Setting the same target again returns false, so true tells the caller that the target really
  // changed.
  if (!data_ || data_->target_id() == in_id) return false;
  data_->set_target_id(in_id);
  return true;
}

void brain_abstract::reset_target() {
  // -1 stands for no target.
  if (data_) data_->set_target_id(-1);
}

bool brain_abstract::reset_play_stat() { return play_stat() && play_stat()->reset(false); }
bool brain_abstract::reset_hp(const number* in_value) { return play_stat() && play_stat()->reset_hp(in_value); }
bool brain_abstract::reset_hp(const number* in_current, const number* in_max) {
  return play_stat() && play_stat()->reset_hp(in_current, in_max);
}
bool brain_abstract::reset_mp(int in_value) { return play_stat() && play_stat()->reset_mp(in_value); }
bool brain_abstract::reset_max_mp(int in_value) { return play_stat() && play_stat()->reset_max_mp(in_value); }

bool brain_abstract::add_hp(const number* in_value) {
  unit_play_stat* stats = play_stat();
  if (!in_value || !stats) return false;
  // The sum is built and capped on a copy, so the play stat never receives more than the maximum:
  // 90 of 100 plus 30 is stored as 100.
  number value(stats->hp());
  value.add(in_value, true);
  if (compare(&value, &stats->max_hp()) == compare_result::BIG) value = stats->max_hp();
  stats->set_hp(&value);
  return true;
}

bool brain_abstract::sub_hp(const number* in_value) {
  unit_play_stat* stats = play_stat();
  if (!in_value || !data_ || !stats) return false;
  stats->sub_hp(in_value);
  // Whatever is left below HP_MIN becomes exactly zero, so a dead unit shows no remainder or
  // negative hp. As in dead(), the state does not change here.
  if (is_dead()) stats->zero_hp();
  return true;
}

// Adds mp within the limits and returns true even if the cap swallows part of it: 95 of 100 plus
// 10 gives 100. Amounts below 1 are refused, so this cannot be used to take mp away.
bool brain_abstract::add_mp(int in_value) {
  unit_play_stat* stats = play_stat();
  if (in_value < 1 || !data_ || !stats) return false;
  const int max = stats->max_mp();
  int value = stats->mp() + in_value;
  if (value > max) value = max;
  if (value < 1) value = 1;
  stats->set_mp(value);
  return true;
}

bool brain_abstract::sub_mp(int in_value) {
  unit_play_stat* stats = play_stat();
  if (in_value <= 0 || !data_ || !stats) return false;
  // Payment is all or nothing: 30 mp cannot pay 40 and stays 30, while a cost of exactly 30 passes
  // and leaves 0.
  if (stats->mp() - in_value < 0) return false;
  stats->set_mp(stats->mp() - in_value);
  return true;
}

// The pointer is borrowed from the skill table; it is null for a negative slot or before the table
// exists.
unit_skill_abstract* brain_abstract::get_unit_skill(int in_slot) const {
  if (in_slot < 0 || !unit_skill_items_) return nullptr;
  return unit_skill_items_->get_item(in_slot).get();
}

bool brain_abstract::reset_unit_skill_all() {
  if (!unit_skill_items_ || unit_skill_items_->count() < 1) return false;
  // The slots are copied before the loop, so it does not depend on the table staying unchanged
  // while the skills reset.
  const std::vector<int> keys = unit_skill_items_->index_list();
  for (int slot : keys) {
    if (const std::shared_ptr<unit_skill_abstract> skill = unit_skill_items_->get_item(slot)) skill->reset();
  }
  return true;
}

bool brain_abstract::reset_max_use_skill_count() { return data_ && data_->reset_skill_use_count(); }

// Tries to start the skill in a slot and returns whether the unit entered USE_SKILL. The checks
// that cost nothing come first, then the target, then the mp, and the state change is last, so a
// refusal by the early checks leaves the skill and the mp untouched.
bool brain_abstract::set_state_skill(unit* in_unit, int in_slot) {
  if (!data_ || !in_unit || in_slot < 0) return false;
  unit_skill_abstract* skill = get_unit_skill(in_slot);
  const std::shared_ptr<unit_skill_data> skill_data = data_->get_skill_data(in_slot);
  if (!skill || !skill_data) return false;
  // A skill cannot interrupt another one, nor be started by a dead unit; this holds for
  // active-but-passive skills too.
  if (current_state_type() == state_type::USE_SKILL || is_dead()) return false;
  const ns_skill::skill_mgr& skills = ns_skill::skill_mgr::instance();
  const bool is_active_but_passive = skills.is_active_but_passive(skill->skill_index());
  // Active-but-passive skills skip both tests, so they may start in a state that forbids actions.
  // Other skills need such a state and must be active ones.
  if (!is_active_but_passive && (!is_action_enable_state() || !skills.is_active_skill(skill->skill_index()))) {
    return false;
  }
  // Comes before is_enable_use(), so the skill is asked with its target already refreshed.
  skill->refresh_target();
  // The order of the two conditions matters: the mp is taken only after the skill has agreed to
  // run. Only heroes pay; for other unit types sub_mp() is never called.
  if (!skill->is_enable_use() ||
      (data_->unit_type() == unit_enum::unit_type::HERO && !in_unit->sub_mp(skill_data->mp()))) {
    skill->reset();
    return false;
  }
  // Stored before the change because the new state is entered inside change_state() and must find
  // the chosen slot.
  data_->set_select_skill_slot(in_slot);
  const bool changed = change_state(state_type::USE_SKILL, state_type::NONE);
  // data_ is tested again because entering the state may have disposed this brain; skill_data is a
  // shared pointer of our own and remains valid. Only active-but-passive uses are counted here.
  if (is_active_but_passive && changed && data_) {
    skill_data->set_use_count(skill_data->use_count() + 1);
    data_->set_did_use_skill(true);
  }
  return changed;
}

// Second stage of the setup, called with the unit once init() has run and the skill data is filled
// in. The results of both steps are ignored, so a unit without skills still gives true.
bool brain_abstract::init_after(unit* in_unit) {
  if (!in_unit) return false;
  init_unit_attack(in_unit);
  init_unit_skill(in_unit);
  return true;
}

bool brain_abstract::init_unit_attack(unit* in_unit) {
  // An existing attack is kept and the call gives false, so repeating it does not replace the
  // attack.
  if (!util_attack_make_ || !in_unit || unit_attack_) return false;
  unit_attack_ = util_attack_make_->make_unit_attack(in_unit);
  return unit_attack_ != nullptr;
}

bool brain_abstract::init_unit_skill(unit* in_unit) {
  if (!in_unit || !data_ || unit_skill_items_) return false;
  // Created before the slots are looked at, so a unit without skills ends up with an empty table,
  // and a later call returns false at the check above instead of trying again.
  unit_skill_items_ = std::make_unique<skill_table>();
  const std::vector<int>* slots = data_->skill_data_items_index_list();
  if (!slots || slots->empty()) return false;
  for (int slot : *slots) {
    const std::shared_ptr<unit_skill_data> skill_data = data_->get_skill_data(slot);
    if (!skill_data) continue;
    // A skill that cannot be made leaves its slot out of the table and the others go on; the
    // method returns true even if none was made.
    if (std::shared_ptr<unit_skill_abstract> made = util_skill_make::instance().make_unit_skill(
            in_unit, skill_data->index(), skill_data->property(), true)) {
      unit_skill_items_->add(slot, std::move(made));
    }
  }
  return true;
}

}  // namespace ns_unit
