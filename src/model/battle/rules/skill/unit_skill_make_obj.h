// ns_unit::unit_skill_make_obj: the base of the summoning slots: a skill that makes units of one
// kind and row next to its owner, at most max_count of the owner's summons of that row alive at
// once. When one use makes as many as the maximum allows, the owner's earlier summons of that row
// are removed first. With need_delay the units are made one frame after the skill fires. The
// kinds say which row, which side's list, where and how each record is built.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/rules/skill/unit_skill_abstract.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_make_data.h"
#include "src/framework/core/enums.h"

namespace ns_unit {

class unit_list_abstract;

class unit_skill_make_obj : public unit_skill_abstract, public std::enable_shared_from_this<unit_skill_make_obj> {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_make_obj";

  // False without owner or with a maximum below 1; else the owner's earlier summons removed when
  // the slot replaces them, then make_obj now, or (need_delay) next frame: the timer's answer.
  bool use_skill(const std::vector<unit*>& in_target_list, bool in_need_notice,
                 const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                 ns_skill::skill_enum::target_type in_target_type) override;
  // The maximum back to its default; replacing when one use makes the whole maximum; true.
  bool reset() override;
  // The base test, a unit list, and fewer of the owner's summons of the row alive than max_count.
  bool is_enable_use() const override;

  // The record of one unit to make; none when it cannot be built.
  virtual std::shared_ptr<unit_make_data> make_data(const obj_list& in_additional_info_list) = 0;
  // Makes the units of one use.
  virtual bool make_obj() = 0;
  virtual int unit_index() const { return -1; }
  virtual unit_list_abstract* unit_list() const { return nullptr; }
  virtual float new_pos_x() const { return 0.0f; }
  virtual unit_enum::make_type make_type() const { return unit_enum::make_type::SUMMON_USING_SKILL; }

  // The maximum back to its default; true.
  bool refresh_max_count() {
    max_count_ = max_count_default_;
    return true;
  }
  bool reset_max_count() { return refresh_max_count(); }
  // The owner's summons of the row made by this kind of skill alive in the unit list; 0 without
  // owner or list.
  int current_count() const;

  int max_count() const { return max_count_; }
  int max_count_one_time() const { return max_count_one_time_; }
  int max_count_default() const { return max_count_default_; }
  bool is_remove_exist_units_when_use() const { return is_remove_exist_units_when_use_; }
  bool need_delay() const { return need_delay_; }

  // Makes in_count units: for each a record from make_data placed in front of (new_pos_x) and
  // beside the owner, handed to onMakeUnit. False for a count below 1, without owner or list.
  bool make_obj_internal(int in_count, const obj_list& in_additional_info_list);
  // [unit list, record, x, y]: the unit made by the unit utilities; a shorter list or one without
  // list or record is ignored.
  virtual void onMakeUnit(const obj_list& in_obj_list);

 protected:
  // The owner's side's list of that kind; none without owner or outside battle.
  unit_list_abstract* owner_side_list(unit_enum::unit_type in_unit_type) const;

  unit_skill_make_obj(unit* in_owner, ns_skill::skill_enum::index in_skill_index, int in_max_count,
                      int in_max_count_one_time, bool in_need_delay);

 private:
  int max_count_ = -1;
  int max_count_one_time_ = -1;
  int max_count_default_ = -1;
  bool is_remove_exist_units_when_use_ = false;
  bool need_delay_ = true;
};

}  // namespace ns_unit
