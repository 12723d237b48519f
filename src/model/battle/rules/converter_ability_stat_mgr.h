// converter_ability_stat_mgr: the stat that an ability's ratio or value bonus raises. ATTACK and HP
// are each raised by a percent and a value ability; backward they answer the value ability, the
// pair added last.
#pragma once

#include "src/model/battle/rules/ability_enum.h"
#include "src/framework/core/converter_abstract.h"
#include "src/services/game/stat_enum.h"

class converter_ability_stat_mgr final
    : public converter_abstract<ns_ability::ability_enum::index, ns_unit::stat_enum::index> {
 public:
  using ability = ns_ability::ability_enum::index;
  using stat = ns_unit::stat_enum::index;

  static converter_ability_stat_mgr& instance() {
    static converter_ability_stat_mgr instance_;
    return instance_;
  }

  ability get_ability_type(stat in_type) const { return is_exist_type1(in_type) ? get_type1(in_type) : ability::NONE; }
  stat get_stat_type(ability in_type) const { return is_exist_type2(in_type) ? get_type2(in_type) : stat::NONE; }

 protected:
  void init() override {
    converter_abstract::init();
    init_stat_attack();
    init_stat_hp();
    init_stat_attack_speed();
    init_stat_move_speed();
    init_stat_critical_ratio();
    init_stat_critical_prob();
    init_stat_dodge();
    init_stat_hit();
    init_stat_mp();
    init_stat_multi();
    init_stat_resistance_poison();
  }

 private:
  converter_ability_stat_mgr() { init(); }

  // One group per stat; re-adding a group re-adds identical pairs and changes nothing.
  void init_stat_attack() {
    init_internal(ability::ATK_PERCENT_ADD, stat::ATTACK);
    init_internal(ability::ATK_VALUE_ADD, stat::ATTACK);
  }
  void init_stat_hp() {
    init_internal(ability::HP_PERCENT_ADD, stat::HP);
    init_internal(ability::HP_VALUE_ADD, stat::HP);
  }
  void init_stat_attack_speed() { init_internal(ability::ATK_SPEED_ADD, stat::ATTACK_SPEED); }
  void init_stat_move_speed() { init_internal(ability::MOVE_SPEED_ADD, stat::MOVE_SPEED); }
  void init_stat_critical_ratio() { init_internal(ability::CRITICAL_RATIO_ADD, stat::CRITICAL_RATIO); }
  void init_stat_critical_prob() { init_internal(ability::CRITICAL_PROB_ADD, stat::CRITICAL_PROB); }
  void init_stat_dodge() { init_internal(ability::DODGE_VALUE_ADD, stat::DODGE); }
  void init_stat_hit() { init_internal(ability::HIT_VALUE_ADD, stat::HIT); }
  void init_stat_mp() { init_internal(ability::MP_PERCENT_ADD, stat::MP); }
  // No ability raises these stats.
  void init_stat_multi() {}
  void init_stat_resistance_poison() {}
};
