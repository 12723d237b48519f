// ns_unit::hero::hero_mgr: the hero facade, so far its table lookups and the roster's level and
// experience events. Plain process-wide manager, main thread only.
#pragma once

#include <memory>

#include "src/battle/unit/hero/hero_data.h"
#include "src/battle/unit/hero/hero_growth_data.h"
#include "src/battle/unit/hero/hero_levelup_data.h"
#include "src/core/event.h"

namespace ns_unit::hero {

class hero_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_mgr";

  static hero_mgr& instance();

  // The hero's level changed; its experience changed.
  ns_custom::event<void()> event_lv_refresh;
  ns_custom::event<void()> event_exp_refresh;
  // False when nobody listens.
  bool dispatch_lv_refresh() const { return event_lv_refresh.raise(); }
  bool dispatch_exp_refresh() const { return event_exp_refresh.raise(); }

  // The level-up and growth rows; null for NONE or a stat without a row.
  std::shared_ptr<hero_levelup_data> get_levelup_data(hero_enum::levelup_index in_index) const;
  std::shared_ptr<hero_growth_data> get_growth_data(hero_enum::growth_index in_index) const;

  // Null for NONE or a hero without a row.
  std::shared_ptr<hero_data> get_data(hero_enum::index in_index) const;

 private:
  hero_mgr() = default;
};

}  // namespace ns_unit::hero
