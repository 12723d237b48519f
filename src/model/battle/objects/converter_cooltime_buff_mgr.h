// converter_cooltime_buff_mgr: the cooldown kind that times a buff on a unit, and the buff that ends with such a
// cooldown.
#pragma once

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/cooltime/cooltime_enum.h"
#include "src/framework/core/converter_abstract.h"

// Pairs buffs with the cooldown kinds that time them, so that a buff can start its timer and an
// ending timer can be traced back to its buff. The constructor fills the table through init, and
// both getters read that one table, so the two directions agree. A key without a pair gives NONE.
class converter_cooltime_buff_mgr final
    : public converter_abstract<ns_cooltime::cooltime_enum::type, ns_buff::buff_enum::index> {
 public:
  static converter_cooltime_buff_mgr& instance() {
    static converter_cooltime_buff_mgr instance_;
    return instance_;
  }

  // A NONE from here must not be taken for a usable kind: cooltime::add_item refuses it with -1
  // and no timer starts.
  ns_cooltime::cooltime_enum::type get_cooltime_type(ns_buff::buff_enum::index in_buff_index) const {
    return is_exist_type1(in_buff_index) ? get_type1(in_buff_index) : ns_cooltime::cooltime_enum::type::NONE;
  }
  // The way back when a cooldown ends: BUFF_STUN gives STUN, while a kind that times no buff, such
  // as SKILL_SLOT_0, gives NONE.
  ns_buff::buff_enum::index get_buff_index(ns_cooltime::cooltime_enum::type in_cooltime_type) const {
    return is_exist_type2(in_cooltime_type) ? get_type2(in_cooltime_type) : ns_buff::buff_enum::index::NONE;
  }

 protected:
  // The base init runs before the pairs are added. A new timed buff needs its own line here, or
  // both getters answer NONE for it.
  void init() override {
    converter_abstract::init();
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_ATK_SPEED_ADD, ns_buff::buff_enum::index::ATK_SPEED_ADD);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_ATK_ADD, ns_buff::buff_enum::index::ATK_ADD);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_SHIELD, ns_buff::buff_enum::index::SHIELD);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_DAZZLE, ns_buff::buff_enum::index::DAZZLE);
    // DAZZLE and DAZZLE_ATTACK have separate kinds, so their timers run and end independently.
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_DAZZLE_ATTACK, ns_buff::buff_enum::index::DAZZLE_ATTACK);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_POISON, ns_buff::buff_enum::index::POISON);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_SHOCK, ns_buff::buff_enum::index::SHOCK);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_BERSERKER, ns_buff::buff_enum::index::BERSERKER);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_BLEEDING, ns_buff::buff_enum::index::BLEEDING);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_SLOW, ns_buff::buff_enum::index::SLOW);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_TIME_STOP, ns_buff::buff_enum::index::TIME_STOP);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_STUN, ns_buff::buff_enum::index::STUN);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_PUMPKIN_BLOOD, ns_buff::buff_enum::index::PUMPKIN_BLOOD);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_DEF_ADD, ns_buff::buff_enum::index::DEF_ADD);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_RESISTANCE_ALL_ADD,
                  ns_buff::buff_enum::index::RESISTANCE_ALL_ADD);
    init_internal(ns_cooltime::cooltime_enum::type::BUFF_FLAT, ns_buff::buff_enum::index::FLAT);
  }

 private:
  converter_cooltime_buff_mgr() { init(); }
};
