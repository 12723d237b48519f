// ns_unit::unit_stat: the stat items of one unit, keyed by stat: eight floats (attack interval,
// move speed, critical ratio and probability, dodge, hit, mana, poison resistance) and two big
// numbers (attack, hit points). Every by-stat operation goes to the big-number items for the
// stats stat_mgr::is_infinity names and to the float items otherwise; NONE is refused
// everywhere. Owned by a unit's brain or a roster entry; after dispose every operation refuses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/model/battle/rules/stat/stat_index_comparer.h"
#include "src/model/battle/rules/stat/stat_item_abstract.h"
#include "src/model/battle/rules/stat/stat_item_infinity_abstract.h"
#include "src/model/battle/rules/stat/unit_base_stat.h"
#include "src/framework/core/data_struct.h"
#include "src/services/game/stat_enum.h"
#include "src/services/game/team_enum.h"
#include "src/framework/core/infinity_number.h"

namespace ns_unit {

class unit_stat {
 public:
  using index = stat_enum::index;
  using buff_type = stat_enum::buff_type;
  using team_type = ns_team::team_enum::team_type;
  using number = lib_infinity_number::infinity_number;
  using number_ptr = std::shared_ptr<number>;
  using float_table = data_struct<index, std::shared_ptr<stat_item_abstract>, stat_index_comparer, stat_index_comparer>;
  using infinity_table =
      data_struct<index, std::shared_ptr<stat_item_infinity_abstract>, stat_index_comparer, stat_index_comparer>;

  unit_stat() { init(); }
  virtual ~unit_stat() = default;
  unit_stat(const unit_stat&) = delete;
  unit_stat& operator=(const unit_stat&) = delete;

  // New containers and items; true.
  bool init();
  // ATTACK_SPEED, MOVE_SPEED, CRITICAL_RATIO, CRITICAL_PROB, DODGE, HIT, MP, RESISTANCE_POISON.
  bool init_items();
  // ATTACK, then HP.
  bool init_infinity_items();
  // Drops both containers.
  virtual void dispose();

  // Every item reset; true.
  bool reset();
  // One family; false when its container is missing or empty.
  bool reset_normal();
  bool reset_infinity();
  // Every item's reset_buff with these flags; true.
  bool reset_buff(bool in_is_except_global_buff, bool in_is_calc_value);
  bool reset_buff_normal(bool in_is_except_global_buff, bool in_is_calc_value);
  bool reset_buff_infinity(bool in_is_except_global_buff, bool in_is_calc_value);
  // Each own item reset, then, where the source has the same stat, its values and buff lists
  // copied (no recalculation). False for no source or without own float items.
  bool clone(const unit_stat* in_source);
  bool clone_normal(const unit_stat* in_source);
  bool clone_infinity(const unit_stat* in_source);
  // The owning unit's name on every float item.
  void set_unit_name(const std::string& in_name);

  // The float item; null for NONE, a big-number stat or none.
  stat_item_abstract* get_stat(index in_index) const;
  // The big-number item of ATTACK or HP; null otherwise (DPS has no item).
  stat_item_infinity_abstract* get_infinity_stat(index in_index) const;
  // The stats in creation order; null after dispose.
  const std::vector<index>* index_list() const { return items_ ? &items_->index_list() : nullptr; }
  const std::vector<index>* infinity_index_list() const {
    return infinity_items_ ? &infinity_items_->index_list() : nullptr;
  }

  // --- Buffs: refused for NONE, an id below 0 or a zero amount; recomputed when laid ---
  bool buff_stat(index in_index, float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team,
                 int in_maker_unit_id);
  // One family; false for a stat without item there.
  bool buff_stat_infinity(index in_index, float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team,
                          int in_maker_unit_id);
  bool buff_stat_normal(index in_index, float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team,
                        int in_maker_unit_id);
  // A flat amount (value buff).
  bool buff_stat_value(index in_index, float in_value, int in_id, buff_type in_buff_type, team_type in_maker_team,
                       int in_maker_unit_id);
  bool buff_stat_value_infinity(index in_index, float in_value, int in_id, buff_type in_buff_type,
                                team_type in_maker_team, int in_maker_unit_id);
  bool buff_stat_value_normal(index in_index, float in_value, int in_id, buff_type in_buff_type,
                              team_type in_maker_team, int in_maker_unit_id);
  // Removes the first ratio entry with the id and recomputes; false when nothing was removed.
  bool restore_stat(index in_index, int in_id);
  bool restore_stat_infinity(index in_index, int in_id);
  bool restore_stat_normal(index in_index, int in_id);
  // The item's restore_using_ratio; false for NONE or a zero ratio.
  bool restore_stat_using_ratio(index in_index, float in_ratio);
  bool restore_stat_using_ratio_infinity(index in_index, float in_ratio);
  bool restore_stat_using_ratio_normal(index in_index, float in_ratio);

  // A ratio buff on (and its removal from) one stat.
  bool buff_attack(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team, int in_maker_unit_id) {
    return buff_stat(index::ATTACK, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  bool restore_attack(int in_id) { return restore_stat(index::ATTACK, in_id); }
  bool buff_attack_speed(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team,
                         int in_maker_unit_id) {
    return buff_stat(index::ATTACK_SPEED, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  bool restore_attack_speed(int in_id) { return restore_stat(index::ATTACK_SPEED, in_id); }
  bool buff_move_speed(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team,
                       int in_maker_unit_id) {
    return buff_stat(index::MOVE_SPEED, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  bool restore_move_speed(int in_id) { return restore_stat(index::MOVE_SPEED, in_id); }
  bool buff_critical_ratio(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team,
                           int in_maker_unit_id) {
    return buff_stat(index::CRITICAL_RATIO, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  bool restore_critical_ratio(int in_id) { return restore_stat(index::CRITICAL_RATIO, in_id); }
  bool buff_critical_prob(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team,
                          int in_maker_unit_id) {
    return buff_stat(index::CRITICAL_PROB, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  bool restore_critical_prob(int in_id) { return restore_stat(index::CRITICAL_PROB, in_id); }
  bool buff_dodge(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team, int in_maker_unit_id) {
    return buff_stat(index::DODGE, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  bool restore_dodge(int in_id) { return restore_stat(index::DODGE, in_id); }
  bool buff_hit(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team, int in_maker_unit_id) {
    return buff_stat(index::HIT, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  bool restore_hit(int in_id) { return restore_stat(index::HIT, in_id); }
  bool buff_resistance_poison(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team,
                              int in_maker_unit_id) {
    return buff_stat(index::RESISTANCE_POISON, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  bool restore_resistance_poison(int in_id) { return restore_stat(index::RESISTANCE_POISON, in_id); }
  bool buff_hp(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team, int in_maker_unit_id) {
    return buff_stat(index::HP, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  bool buff_mp(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team, int in_maker_unit_id) {
    return buff_stat(index::MP, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id);
  }
  // buff_stat / restore_stat on every resistance stat; false without float items.
  bool buff_resistance_all(float in_ratio, int in_id, buff_type in_buff_type, team_type in_maker_team,
                           int in_maker_unit_id);
  bool restore_resistance_all(int in_id);

  // --- Origin values ---
  // HP 200, DODGE 0, HIT 100 and MP 100 whatever the row says; the row's attack interval, move
  // speed, critical numbers and poison resistance. ATTACK is not touched and no buff is applied
  // (callers reset the set first and lay the buffs afterwards). False for no row.
  bool set_using_base_stat(const unit_base_stat* in_base);
  // A float stat's origin (clamped; the current value becomes the same); false for NONE, a
  // big-number stat or no item.
  bool set_origin_value(index in_index, float in_value);
  // ATTACK or HP: a copy becomes origin and current value; false for NONE, no number, a float
  // stat or no item.
  bool set_origin_value(index in_index, const number* in_value);
  void set_origin_attack(const number* in_value) { set_origin_value(index::ATTACK, in_value); }
  void set_origin_hp(const number* in_value) { set_origin_value(index::HP, in_value); }
  void set_origin_attack_speed(float in_value) { set_origin_value(index::ATTACK_SPEED, in_value); }
  void set_origin_move_speed(float in_value) { set_origin_value(index::MOVE_SPEED, in_value); }
  void set_origin_critical_prob(float in_value) { set_origin_value(index::CRITICAL_PROB, in_value); }
  void set_origin_critical_ratio(float in_value) { set_origin_value(index::CRITICAL_RATIO, in_value); }
  void set_origin_dodge(float in_value) { set_origin_value(index::DODGE, in_value); }
  void set_origin_hit(float in_value) { set_origin_value(index::HIT, in_value); }
  void set_origin_mp(float in_value) { set_origin_value(index::MP, in_value); }
  void set_origin_resistance_poison(float in_value) { set_origin_value(index::RESISTANCE_POISON, in_value); }

  // --- Reads ---
  // A float stat's current value; 0 for NONE, big-number stats or no item.
  float get_stat_value(index in_index) const;
  // The current number of ATTACK or HP (null when absent); for DPS a new number, attack over
  // attack interval (null for an interval of 0 or below); null for NONE and float stats.
  number_ptr get_stat_value_infinity(index in_index) const;
  number_ptr attack() const { return get_stat_value_infinity(index::ATTACK); }
  number_ptr hp() const { return get_stat_value_infinity(index::HP); }
  float attack_speed() const { return get_stat_value(index::ATTACK_SPEED); }
  float move_speed() const { return get_stat_value(index::MOVE_SPEED); }
  float critical_ratio() const { return get_stat_value(index::CRITICAL_RATIO); }
  float critical_prob() const { return get_stat_value(index::CRITICAL_PROB); }
  float dodge() const { return get_stat_value(index::DODGE); }
  float hit() const { return get_stat_value(index::HIT); }
  float resistance_poison() const { return get_stat_value(index::RESISTANCE_POISON); }
  // The mana as shown: rounded, halves to even.
  int mp() const { return static_cast<int>(get_stat_value_for_viewing(index::MP)); }

  float get_stat_origin_value(index in_index) const;
  number_ptr get_stat_origin_value_infinity(index in_index) const;
  // Rounded, halves to even; 0 without item.
  float get_stat_origin_value_int(index in_index) const;
  number_ptr origin_attack() const { return get_stat_origin_value_infinity(index::ATTACK); }
  number_ptr origin_hp() const { return get_stat_origin_value_infinity(index::HP); }
  float origin_attack_speed() const { return get_stat_origin_value(index::ATTACK_SPEED); }
  float origin_move_speed() const { return get_stat_origin_value(index::MOVE_SPEED); }
  float origin_critical_ratio() const { return get_stat_origin_value(index::CRITICAL_RATIO); }
  float origin_critical_prob() const { return get_stat_origin_value(index::CRITICAL_PROB); }
  float origin_dodge() const { return get_stat_origin_value(index::DODGE); }
  float origin_hit() const { return get_stat_origin_value(index::HIT); }
  float origin_mp() const { return get_stat_origin_value(index::MP); }
  float origin_resistance_poison() const { return get_stat_origin_value(index::RESISTANCE_POISON); }

  // The numbers stat screens show (0 for NONE and the big-number stats): rounded to 2 decimals
  // (attack interval, move speed, resistance), 3 (critical probability) or a whole number
  // (critical ratio, dodge, hit, mana), halves to even.
  float get_stat_value_for_viewing(index in_index) const;
  // The origin unrounded, but the move speed times 100 and the mana rounded to a whole number.
  float get_stat_origin_value_for_viewing(index in_index) const;

  // --- Buff queries (0 for NONE or no item) ---
  // The ratio-list total without id 9993.
  float get_buff_ratio_total(index in_index) const;
  float get_buff_ratio_total_infinity(index in_index) const;
  float get_buff_ratio_total_normal(index in_index) const;
  // The ratio entries with that id (0 for an id below 0).
  float get_buff_ratio(index in_index, int in_id) const;
  float get_buff_ratio_infinity(index in_index, int in_id) const;
  float get_buff_ratio_normal(index in_index, int in_id) const;
  // The ratio entries with id 9993.
  float get_buff_ratio_revise(index in_index) const;
  float get_buff_ratio_revise_infinity(index in_index) const;
  float get_buff_ratio_revise_normal(index in_index) const;
  // A float stat's value-list total without id 9993; 0 for big-number stats.
  float get_buff_value(index in_index) const;
  // A float stat's value entries of that source (NONE: as the one-argument form).
  float get_buff_value(index in_index, buff_type in_buff_type) const;

 private:
  // The item of either family by the routing rule; null for NONE or none.
  stat_item_buff_abstract* get_item(index in_index) const;

  std::unique_ptr<float_table> items_;
  std::unique_ptr<infinity_table> infinity_items_;
};

}  // namespace ns_unit
