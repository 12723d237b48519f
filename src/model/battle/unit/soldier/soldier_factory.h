// ns_unit::soldier::soldier_factory: makes a soldier from its row's normal template
// ("prefab/unit/soldier/normal/<file>"); owned by a soldier list.
#pragma once

#include "src/model/battle/unit/unit_factory.h"

namespace ns_unit::soldier {

class soldier_factory : public ns_unit::unit_factory {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_factory";

  soldier_factory() : unit_factory(TAG) {}
  // The initialised soldier; none for no record, no row, no template path, template, instance
  // or soldier component.
  unit* make(const std::shared_ptr<unit_make_data>& in_make_data) override;
};

}  // namespace ns_unit::soldier
