// ns_unit::stat_item_buff_abstract: what both stat item families share: the stat they hold, the
// ratio and value buff lists with their operations, and the origin-buff ratio. The float items
// (stat_item_abstract) and the big-number items (stat_item_infinity_abstract) add the values and
// the formulas behind calc_value and calc_origin_value. Owned by a unit stat set.
//
// Buff ids: an ordinary id (0 or more) is held at most once per list; ID_TYPE_INFINITY (9992,
// lasting bonuses of a stat rebuild) and ID_TYPE_INFINITY_REVISE (9993, a revise ratio only the
// multiplicative formulas count) may repeat and survive a reset that keeps global buffs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/model/battle/rules/stat/unit_stat_buff_info.h"
#include "src/services/game/stat_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {

class stat_item_buff_abstract {
 public:
  using buff_ptr = std::shared_ptr<unit_stat_buff_info>;
  using buff_list_type = std::vector<buff_ptr>;
  using team_type = ns_team::team_enum::team_type;

  explicit stat_item_buff_abstract(stat_enum::index in_stat_index) : stat_index_(in_stat_index) {}
  virtual ~stat_item_buff_abstract() = default;
  stat_item_buff_abstract(const stat_item_buff_abstract&) = delete;
  stat_item_buff_abstract& operator=(const stat_item_buff_abstract&) = delete;

  // An amount counts as zero when |r| < max(0.000001 |r|, 8 x the smallest positive float):
  // 0 and the tiniest subnormals. A buff, ratio or multiplier of zero is never laid on.
  static bool is_zero_amount(float in_value);
  // Zero, or not a finite number (a NaN or infinite buff would poison the stat for good).
  static bool is_refused_amount(float in_value);
  // 9992 or 9993.
  static bool is_global_id(int in_id);

  stat_enum::index stat_index() const { return stat_index_; }

  // The current value from the origin value and the buffs; false in the base.
  virtual bool calc_value() { return false; }
  // The origin value with the origin buffs folded in (it becomes the current value too); false
  // in the base.
  virtual bool calc_origin_value() { return false; }

  // --- Buff lists ---
  const buff_list_type& buff_list() const { return buff_list_; }
  const buff_list_type& buff_value_list() const { return buff_value_list_; }

  // Empties both lists (with is_except_global_buff: only their non-global entries); recomputes
  // when asked and either list changed. True when either changed (emptying always counts).
  bool reset_buff(bool in_is_except_global_buff, bool in_is_calc_value);
  // Empties the list (true), or with the flag removes its non-global entries; false for no list.
  static bool reset_buff_internal(buff_list_type* in_list, bool in_is_except_global_buff);
  // Removes every entry whose id is not global; true when one was removed.
  static bool remove_buff_except_global_buff(buff_list_type* in_list);
  // Removes each entry of the remove list (the same entry objects) from the list; true when one
  // was removed; false when either list is missing.
  static bool remove_buff_internal(buff_list_type* in_list, const buff_list_type* in_remove_list);
  // Every 9992 entry of both lists made by that team (any team for NONE) and unit (any unit for
  // an id below 0); true when one was removed. No recalculation.
  bool remove_buff_infinity(team_type in_maker_team, int in_maker_unit_id);
  static bool remove_buff_infinity(buff_list_type* in_list, team_type in_maker_team, int in_maker_unit_id);

  // push_buff, then calc_value; false (nothing changed) when the push is refused.
  bool buff(float in_ratio, int in_id, stat_enum::buff_type in_buff_type, team_type in_maker_team,
            int in_maker_unit_id);
  // Appends a ratio entry; refused for an id below 0, a zero (or non-finite) ratio, or an
  // ordinary id already in the ratio list. No recalculation.
  bool push_buff(int in_id, float in_ratio, stat_enum::buff_type in_buff_type, team_type in_maker_team,
                 int in_maker_unit_id);
  // The same on the value list.
  bool buff_value(float in_value, int in_id, stat_enum::buff_type in_buff_type, team_type in_maker_team,
                  int in_maker_unit_id);
  bool push_buff_value(int in_id, float in_value, stat_enum::buff_type in_buff_type, team_type in_maker_team,
                       int in_maker_unit_id);
  // Removes the first ratio entry with that id (value entries are never removed by id); false
  // for an id below 0 or none. No recalculation.
  bool remove_buff(int in_id);
  // remove_buff, then calc_value; false when nothing was removed.
  bool restore(int in_id);
  // The id of the first ratio entry of exactly that ratio; -1 when none or for a zero ratio.
  int get_id_using_value(float in_ratio) const;
  // Removes the first ratio entry with the id get_id_using_value finds, then calc_value; false
  // when nothing was removed.
  bool restore_using_ratio(float in_ratio);
  // calc_value; true.
  bool refresh();
  // The list holds an entry with that id; always false for a global id, an id below 0 or no
  // list.
  static bool is_exist_buff(int in_id, const buff_list_type* in_list);
  // Empties the target, then appends a copy of every source entry; true when the source had
  // entries; false for no target (and for no source, after emptying).
  static bool clone_buff_list(const buff_list_type* in_source, buff_list_type* in_target);

  // Sums of the entries with that id (0 for an id below 0).
  float get_buff_ratio(int in_id) const;
  float get_buff_value(int in_id) const;
  // The sum of the list's entries but those with id 9993; 0 for no list.
  static float get_total_value(const buff_list_type* in_list);
  float total_buff_ratio() const { return get_total_value(&buff_list_); }
  float total_buff_value() const { return get_total_value(&buff_value_list_); }
  // The sums of the ratio entries with id 9992, and with id 9993.
  float infinity_buff_ratio() const;
  float infinity_revise_buff_ratio() const;

  // --- Origin buffs ---
  float origin_buff_ratio() const { return origin_buff_ratio_; }
  // Adds the ratio to origin_buff_ratio, then calc_origin_value and calc_value; false for a zero
  // ratio.
  bool buff_origin_ratio(float in_ratio);
  // The same addition without recalculation.
  bool add_buff_origin_ratio(float in_ratio);

  // The name of the owning unit.
  const std::string& unit_name() const { return unit_name_; }
  void set_unit_name(std::string in_name) { unit_name_ = std::move(in_name); }

 protected:
  // The zero test of the origin-buff operations: the float items test against exact 0, the big
  // numbers' items use is_zero_amount.
  virtual bool is_zero_origin_amount(float in_value) const { return is_zero_amount(in_value); }
  // Both lists emptied and the origin-buff ratio 0.
  void reset_buffs_and_origin_ratio();
  void clone_buff_lists(const stat_item_buff_abstract& in_source);
  static float sum_with_id(const buff_list_type& in_list, int in_id);

  stat_enum::index stat_index_ = stat_enum::index::NONE;
  float origin_buff_ratio_ = 0.0f;
  buff_list_type buff_list_;
  buff_list_type buff_value_list_;
  std::string unit_name_;
};

}  // namespace ns_unit
