// converter_stat_overview_growth_mgr: the row of the hero stat overview that a growth kind belongs to.
#pragma once

#include "src/model/battle/unit/hero_enum.h"
#include "src/framework/core/converter_abstract.h"
#include "src/features/hero/stat_overview_enum.h"

// A two-way lookup between hero growth kinds and rows of the stat overview. The constructor runs
// init, so the pairs are in place before instance() first returns, and the public lookups only
// read them. Each lookup tests for a pair first and answers NONE when there is none, so callers
// must be ready for NONE.
class converter_stat_overview_growth_mgr final
    : public converter_abstract<ns_hero::manage::overview::stat::stat_overview_enum::STAT_OVERVIEW_TYPE,
                                ns_unit::hero::hero_enum::growth_index> {
 public:
  static converter_stat_overview_growth_mgr& instance() {
    static converter_stat_overview_growth_mgr instance_;
    return instance_;
  }

  ns_hero::manage::overview::stat::stat_overview_enum::STAT_OVERVIEW_TYPE get_stat_overview_type(
      ns_unit::hero::hero_enum::growth_index in_growth_index) const {
    // get_type1 returns the first template type and is therefore keyed by the second: ATTACK gives
    // STAT_ATTACK. get_growth_index goes the other way through get_type2.
    return is_exist_type1(in_growth_index) ? get_type1(in_growth_index)
                                           : ns_hero::manage::overview::stat::stat_overview_enum::STAT_OVERVIEW_TYPE::NONE;
  }
  ns_unit::hero::hero_enum::growth_index get_growth_index(
      ns_hero::manage::overview::stat::stat_overview_enum::STAT_OVERVIEW_TYPE in_stat_overview_type) const {
    return is_exist_type2(in_stat_overview_type) ? get_type2(in_stat_overview_type)
                                                 : ns_unit::hero::hero_enum::growth_index::NONE;
  }

 protected:
  // The base is initialised before any pair is added. No value occurs twice on either side, which
  // keeps both directions unambiguous; a new pair must respect that.
  void init() override {
    converter_abstract::init();
    init_internal(ns_hero::manage::overview::stat::stat_overview_enum::STAT_OVERVIEW_TYPE::STAT_ATTACK,
                  ns_unit::hero::hero_enum::growth_index::ATTACK);
    init_internal(ns_hero::manage::overview::stat::stat_overview_enum::STAT_OVERVIEW_TYPE::STAT_CRITICAL_RATIO,
                  ns_unit::hero::hero_enum::growth_index::CRITICAL_RATIO);
    init_internal(ns_hero::manage::overview::stat::stat_overview_enum::STAT_OVERVIEW_TYPE::STAT_HP,
                  ns_unit::hero::hero_enum::growth_index::HP);
    init_internal(ns_hero::manage::overview::stat::stat_overview_enum::STAT_OVERVIEW_TYPE::STAT_ATTACK_SPEED,
                  ns_unit::hero::hero_enum::growth_index::ATTACK_SPEED);
    init_internal(ns_hero::manage::overview::stat::stat_overview_enum::STAT_OVERVIEW_TYPE::STAT_HIT,
                  ns_unit::hero::hero_enum::growth_index::HIT);
    init_internal(ns_hero::manage::overview::stat::stat_overview_enum::STAT_OVERVIEW_TYPE::STAT_DODGE,
                  ns_unit::hero::hero_enum::growth_index::DODGE);
  }

 private:
  // A virtual call in a constructor runs this class's own version, which is the wanted one here,
  // as the class is final.
  converter_stat_overview_growth_mgr() { init(); }
};
