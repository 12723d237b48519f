// ns_unit::state_skill_flat_move: the flat move's sweep: the unit runs in its facing direction
// until it is wholly out of the camera's view, fires the slot's skill there once and ends
// (MAX_DIR_CHANGE 1). Speed 10 per second; no cooldown advances. get_flat_target lists the
// opponents the unit passes over.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/unit/state/state_skill_move_abstract.h"

namespace ns_unit {

class state_skill_flat_move : public state_skill_move_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.state_skill_flat_move";
  static constexpr int MAX_DIR_CHANGE = 1;
  // Seconds.
  static constexpr float CHECK_FLAT_DURATION = 0.1f;
  // At most this many opponents are passed over at once.
  static constexpr int MAX_FLAT_TARGET = 10;

  state_skill_flat_move() : state_skill_move_abstract(unit_enum::state_type::SKILL_FLAT_MOVE, MAX_DIR_CHANGE) {}

  float vel() const { return vel_; }
  float check_flat_time() const { return check_flat_time_; }

  // The opponents, in their side's id order, that the unit overlaps horizontally: alive, not
  // flattened already and able to be hit, at most MAX_FLAT_TARGET; null without the opposing
  // side or when it has no units.
  static std::shared_ptr<std::vector<unit*>> get_flat_target(unit* in_unit);

 protected:
  void on_enter(unit& in_unit) override {
    check_flat_time_ = 0.0f;
    enter_sweep(in_unit, false);
  }
  bool move(unit& in_unit, float in_elapsed) override { return move_sweep(in_unit, in_elapsed); }
  // The flat move's check before each step: changes nothing; true.
  bool check_flat(unit& in_unit, float in_elapsed) {
    (void)in_unit, (void)in_elapsed;
    return true;
  }
  bool check_before_move(unit& in_unit, float in_elapsed) override { return check_flat(in_unit, in_elapsed); }
  bool check_arrive(unit& in_unit) override { return check_arrive_sweep(in_unit); }

 private:
  float check_flat_time_ = 0.0f;
};

}  // namespace ns_unit
