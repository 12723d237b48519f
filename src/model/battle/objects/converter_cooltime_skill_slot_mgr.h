// converter_cooltime_skill_slot_mgr: the cooldown kind of each of a unit's three skill slots, and the slot of an ending
// cooldown.
#pragma once

#include "src/model/battle/objects/cooltime/cooltime_enum.h"
#include "src/framework/core/converter_abstract.h"

// Translates between a skill slot number and the cooldown kind that times it, using a shared table
// filled once by the constructor. An unknown slot gives the kind NONE, and a kind that belongs to
// no slot gives -1.
class converter_cooltime_skill_slot_mgr final : public converter_abstract<ns_cooltime::cooltime_enum::type, int> {
 public:
  static constexpr const char* TAG = "converter_cooltime_skill_slot_mgr";

  static converter_cooltime_skill_slot_mgr& instance() {
    static converter_cooltime_skill_slot_mgr instance_;
    return instance_;
  }

  ns_cooltime::cooltime_enum::type get_cooltime_type(int in_slot) const {
    return is_exist_type1(in_slot) ? get_type1(in_slot) : ns_cooltime::cooltime_enum::type::NONE;
  }
  // The fallback is -1 because 0 is a real slot: SKILL_SLOT_0 gives 0, while BUFF_STUN gives -1.
  int get_slot(ns_cooltime::cooltime_enum::type in_cooltime_type) const {
    return is_exist_type2(in_cooltime_type) ? get_type2(in_cooltime_type) : -1;
  }

 protected:
  void init() override {
    converter_abstract::init();
    init_internal(ns_cooltime::cooltime_enum::type::SKILL_SLOT_0, 0);
    init_internal(ns_cooltime::cooltime_enum::type::SKILL_SLOT_1, 1);
    init_internal(ns_cooltime::cooltime_enum::type::SKILL_SLOT_2, 2);
  }

 private:
  converter_cooltime_skill_slot_mgr() { init(); }
};
