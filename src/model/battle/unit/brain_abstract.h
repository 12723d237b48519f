// ns_unit::brain_abstract: a battle unit's run-time core, owned by its unit. It owns the unit's
// state machine with one state object per unit state (stepped once a frame), its record, its
// attack object and skill slot objects, and it reaches the unit's stat set, ability container,
// cooldown set and run-time HP and MP only through four virtual properties, so that a brain
// serving them from elsewhere (the hero's, from its roster's play data, which outlives the hero
// actor) changes every rule here at once. Made with make (construct, then the virtual init);
// dispose releases what it owns. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/cooltime/cooltime_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/state.h"
#include "src/framework/core/state_helper.h"

namespace lib_infinity_number {
class infinity_number;
}  // namespace lib_infinity_number

namespace ns_ability {
class ability_container;
struct ability_stat_data;
}  // namespace ns_ability

namespace ns_cooltime {
class cooltime;
}  // namespace ns_cooltime

namespace ns_unit {

class unit;
class unit_attack_abstract;
class unit_data;
class unit_play_stat;
class unit_skill_abstract;
class unit_stat;
class util_attack_make;

class brain_abstract : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_unit.brain_abstract";

  using number = lib_infinity_number::infinity_number;
  using owner_ref = engine::ref<unit>;
  using state_ptr = std::shared_ptr<state<owner_ref>>;
  using state_type = unit_enum::state_type;
  using cooltime_type = ns_cooltime::cooltime_enum::type;
  using skill_table = data_struct<int, std::shared_ptr<unit_skill_abstract>>;

  // A brain of kind T for the unit: constructed, then its (virtual) init run.
  template <class T = brain_abstract>
  static std::shared_ptr<T> make(unit* in_owner) {
    std::shared_ptr<T> made(new T());
    made->init(in_owner);
    return made;
  }

  ~brain_abstract() override;
  brain_abstract(const brain_abstract&) = delete;
  brain_abstract& operator=(const brain_abstract&) = delete;

  // --- Virtual slots ---
  // The state machine with the 17 unit states, then a new ability container, record, cooldown
  // set, stat set, attack maker and play stats; the unit is in no state. True.
  virtual bool init(unit* in_owner);
  // A kind's brain takes what it needs from the unit's making; true.
  virtual bool set_unit_info(unit* in_unit);
  // HP becomes 0 and the record keeps the dead-list flag and the reason; no state changes.
  // False without record or HP.
  virtual bool dead(bool in_is_enable_dead_list, unit_enum::dead_reason in_reason);
  // Disposes and drops the record, cooldown set, stat set, ability container, state machine and
  // attack object, in that order.
  void dispose() override;
  virtual unit_stat* stat() const;
  virtual ns_ability::ability_container* ability_data() const;
  // Shared, so a caller stepping the set keeps it alive whatever its listeners do.
  virtual std::shared_ptr<ns_cooltime::cooltime> cooltime() const;
  virtual unit_play_stat* play_stat() const;

  // --- Reads ---
  unit* owner() const { return owner_.get(); }
  unit_data* data() const { return data_.get(); }
  unit_attack_abstract* unit_attack() const { return unit_attack_.get(); }
  // The slot keys of the skill objects in the order made; null before init_after.
  const std::vector<int>* unit_skill_index_list() const {
    return unit_skill_items_ ? &unit_skill_items_->index_list() : nullptr;
  }
  state_ptr current_state() const;
  state_type current_state_type() const;
  const std::string& name() const;
  int name_sub_type() const;
  // The play stats' numbers; null without play stats.
  const number* hp() const;
  const number* prev_hp() const;
  const number* max_hp() const;
  void set_hp(const number* in_value);
  bool is_max_hp() const;
  int mp() const;
  void set_mp(int in_value);
  int max_mp() const;
  bool is_max_mp() const;
  // The MOVE_SPEED stat; 0 without stats.
  float move_vel() const;
  // A fresh critical roll against CRITICAL_PROB; false without stats.
  bool is_critical() const;
  // No HP, or HP below HP_MIN.
  bool is_dead() const;
  int berserker_buff_id() const;
  void set_berserker_buff_id(int in_value);

  // --- State groups of the current state ---
  bool is_action_enable_state() const { return unit_enum::is_action_enable_state(current_state_type()); }
  bool is_dead_state() const { return unit_enum::is_dead_state(current_state_type()); }
  bool is_dead_ani_state() const { return unit_enum::is_dead_ani_state(current_state_type()); }
  bool is_moving_state() const { return unit_enum::is_moving_state(current_state_type()); }
  bool is_hurt_state() const { return unit_enum::is_hurt_state(current_state_type()); }
  bool is_attack_state() const { return unit_enum::is_attack_state(current_state_type()); }
  bool is_skill_use_state() const { return unit_enum::is_skill_use_state(current_state_type()); }
  bool is_skill_tornado_state() const { return unit_enum::is_skill_tornado_state(current_state_type()); }
  bool is_skill_rush_state() const { return unit_enum::is_skill_rush_state(current_state_type()); }
  bool is_skill_flat_move_state() const { return unit_enum::is_skill_flat_move_state(current_state_type()); }
  bool is_skill_ing_state() const { return unit_enum::is_skill_ing_state(current_state_type()); }

  // --- States ---
  // The new state object of a type; null for any other value.
  static state_ptr make_state(state_type in_type);
  // Refused for a negative type, the current type, a check type of 1 or more that is not the
  // current one, or an unregistered type. A change asked for while another runs follows it.
  bool change_state(state_type in_type, state_type in_check_current_type);
  state_ptr get_state(state_type in_type) const;
  bool update_state(float in_elapsed);
  // The frame: stores need_update_cooltime in the record, then steps the state; false without
  // record.
  bool update(float in_elapsed, bool in_need_update_cooltime);

  // --- Cooldowns ---
  int add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                   bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force);
  bool is_exist_cooltime(cooltime_type in_type) const;
  // The removed ids; nullopt without a set.
  std::optional<std::vector<int>> remove_cooltime(cooltime_type in_type);
  bool reset_cooltime();
  bool reset_buff_cooltime();
  float get_remain_cooltime(cooltime_type in_type) const;
  // Advances the entries (all kinds for NONE) only when the record asks for it this frame.
  bool update_cooltime(float in_elapsed, cooltime_type in_type);
  bool update_cooltime_buff(float in_elapsed);
  // The remaining seconds of the slot's cooldown; 0 without set or kind.
  float get_skill_remain_cooltime(int in_slot) const;
  // The ATTACK cooldown of the attack interval (0.5 s for a hero whose interval is below 0.1),
  // restarted when running; false without record or stats, or for a dead unit.
  bool add_attack_cooltime();
  // An ability's cooldown (1 s or more, not active-but-passive, with a cooldown kind); false
  // otherwise.
  bool check_add_ability_cooltime(const ns_ability::ability_stat_data* in_ability_stat_data, bool in_is_first);

  // --- Target ---
  // False (nothing stored) when it is the stored id or without record.
  bool set_target_id(int in_id);
  void reset_target();

  // --- HP and MP ---
  bool reset_play_stat();
  bool reset_hp(const number* in_value);
  bool reset_hp(const number* in_current, const number* in_max);
  bool reset_mp(int in_value);
  bool reset_max_mp(int in_value);
  // HP + value, cut to max HP; false for none.
  bool add_hp(const number* in_value);
  // HP - value in place; a dead unit's HP is exactly 0. False for none, no record or no HP.
  bool sub_hp(const number* in_value);
  // MP + value clamped to 1 .. max; false below 1 or without record.
  bool add_mp(int in_value);
  // False for 0 or less, without record, or when MP would go below 0 (MP unchanged).
  bool sub_mp(int in_value);

  // --- Skill slots ---
  unit_skill_abstract* get_unit_skill(int in_slot) const;
  bool reset_unit_skill_all();
  bool reset_max_use_skill_count();
  // Uses the slot's skill now when it may: selects the slot and enters USE_SKILL (a hero pays
  // the slot's mana first); refused (false, nothing changed) otherwise.
  bool set_state_skill(unit* in_unit, int in_slot);
  // The attack object and the skill slot objects, once; false for no unit.
  bool init_after(unit* in_unit);
  bool init_unit_attack(unit* in_unit);
  bool init_unit_skill(unit* in_unit);

 protected:
  brain_abstract();

 private:
  owner_ref owner_;
  std::shared_ptr<state_helper<owner_ref>> state_helper_;
  std::shared_ptr<ns_cooltime::cooltime> cooltime_;
  std::shared_ptr<unit_attack_abstract> unit_attack_;
  std::unique_ptr<skill_table> unit_skill_items_;
  std::unique_ptr<unit_data> data_;
  std::unique_ptr<unit_stat> stat_;
  std::unique_ptr<ns_ability::ability_container> ability_data_;
  std::unique_ptr<util_attack_make> util_attack_make_;
  std::unique_ptr<unit_play_stat> play_stat_;
};

}  // namespace ns_unit
