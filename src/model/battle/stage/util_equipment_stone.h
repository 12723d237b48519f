// ns_stage::util_equipment_stone: the equipment stones a stage clear may drop on a level and
// chapter and their probability, by the row's blocks of chapters (util_drop_block). A row whose
// block size is below 1 counts as no row. Stateless; owned by stage_mgr.
#pragma once

#include <memory>

#include "src/framework/core/infinity_number.h"

namespace ns_stage {

class util_equipment_stone {
 public:
  static constexpr const char* TAG = "ns_stage.util_equipment_stone";

  // Null for an argument below 1 or no row.
  std::shared_ptr<lib_infinity_number::infinity_number> get_value(int in_lv, int in_chapter) const;
  // 0 for an argument below 1 or no row.
  float get_prob(int in_lv, int in_chapter) const;
};

}  // namespace ns_stage
