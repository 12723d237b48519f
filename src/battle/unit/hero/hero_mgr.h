// ns_unit::hero::hero_mgr: the hero facade, so far its table lookup. Plain process-wide manager,
// main thread only.
#pragma once

#include <memory>

#include "src/battle/unit/hero/hero_data.h"

namespace ns_unit::hero {

class hero_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_mgr";

  static hero_mgr& instance();

  // Null for NONE or a hero without a row.
  std::shared_ptr<hero_data> get_data(hero_enum::index in_index) const;

 private:
  hero_mgr() = default;
};

}  // namespace ns_unit::hero
