// ns_unit::unit_attack_make: the kind of attack object that makes units instead of hitting (a
// summoner's attack): how many it may keep alive and make at once. A unit with such an object
// attacks in the ATTACK_MAKE state, without a target. Its monster-making kinds are
// unit_attack_make_monster and its random normal form; the attack maker gives every kind a
// normal attack, so none of them is in battle.
#pragma once

#include "src/model/battle/rules/attack/unit_attack_abstract.h"

namespace ns_unit {

class unit_attack_make : public unit_attack_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_attack_make";

  bool makes_units() const override { return true; }

  int max_count() const { return max_count_; }
  int max_count_one_time() const { return max_count_one_time_; }
  // The counts back to their defaults.
  void reset_max_count() {
    max_count_ = max_count_default_;
    max_count_one_time_ = max_count_one_time_default_;
  }
  void init_max_count(int in_max_count, int in_max_count_one_time) {
    max_count_default_ = max_count_ = in_max_count;
    max_count_one_time_default_ = max_count_one_time_ = in_max_count_one_time;
  }
  bool reset() override {
    unit_attack_abstract::reset();
    return refresh_max_count();
  }
  // The defaults, then at least one at a time when the owner has abilities.
  virtual bool refresh_max_count();
  // Summoners take no targets.
  bool attack_target_add(unit* in_target, bool in_is_multi_enable) override {
    (void)in_target, (void)in_is_multi_enable;
    return false;
  }

 protected:
  unit_attack_make(unit* in_owner, int in_max_count, int in_max_count_one_time) : unit_attack_abstract(in_owner) {
    init_max_count(in_max_count, in_max_count_one_time);
  }

 private:
  int max_count_ = 0;
  int max_count_one_time_ = 0;
  int max_count_default_ = 0;
  int max_count_one_time_default_ = 0;
};

}  // namespace ns_unit
