// ns_unit::monster::monster_factory: makes a monster from its row's normal template
// ("prefab/unit/monster/normal/<file>"); owned by a monster list.
#pragma once

#include "src/model/battle/unit/unit_factory.h"

namespace ns_unit::monster {

class monster_factory : public ns_unit::unit_factory {
 public:
  static constexpr const char* TAG = "ns_unit.monster.monster_factory";

  monster_factory() : unit_factory(TAG) {}
  // The initialised monster; none (with the failing step's reason) for no record, no row, no
  // template path, template, instance or monster component.
  unit* make(const std::shared_ptr<unit_make_data>& in_make_data) override;
};

}  // namespace ns_unit::monster
