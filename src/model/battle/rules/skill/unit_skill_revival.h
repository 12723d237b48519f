// ns_unit::unit_skill_revival: the base of the slots that bring a fallen ally back: the slot
// remembers the fallen unit it accepted (its place and id) until the skill animation ends. Which
// fallen units a kind accepts is the kind's check.
#pragma once

#include "engine/core/vec2.h"
#include "src/model/battle/rules/skill/unit_skill_abstract.h"

namespace ns_unit {

class unit_dead_data;

class unit_skill_revival : public unit_skill_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_revival";

  // The slot accepts that fallen unit as its revival target.
  virtual bool check_enable_after_unit_dead(const unit_dead_data* in_dead_data) = 0;

  // Nothing to find; true.
  bool refresh_target() override { return true; }
  // The revival target forgotten; true.
  bool reset() override;
  bool do_after_skill_ani() override { return reset(); }

  engine::vec2 revival_pos() const { return revival_pos_; }
  int revival_unit_id() const { return revival_unit_id_; }

 protected:
  unit_skill_revival(unit* in_owner, ns_skill::skill_enum::index in_skill_index);

  void set_revival_target(engine::vec2 in_pos, int in_unit_id) {
    revival_pos_ = in_pos;
    revival_unit_id_ = in_unit_id;
  }

 private:
  engine::vec2 revival_pos_{};
  int revival_unit_id_ = -1;
};

}  // namespace ns_unit
