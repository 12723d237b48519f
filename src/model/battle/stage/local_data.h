// ns_stage::local_data: the stage table "data/stage", one row per difficulty level with the
// numbers the reward formulas combine. Rows are keyed by their position in the file; a row's
// level is its own field. Loaded with the other tables by the game manager and read through the
// stage rules (stage_mgr::get_data); nothing writes it at run time. Lazy process-wide singleton.
#pragma once

#include "src/model/battle/stage/json_data.h"
#include "src/model/battle/stage/stage_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_stage {

class local_data : public local_json_data::local_data_abstract<stage_data, json_data> {
 public:
  static constexpr const char* TAG = "ns_stage.local_data";

  static local_data& instance();

  // Null for a null record.
  data_ptr make_data(const json_ptr& in_data) override;
  // The first row in file order serving that level; null for a level of 0 or less, before the
  // table is loaded, or when no row serves it.
  data_ptr get_data_using_lv(int in_lv) const;

 private:
  local_data() : local_data_abstract("stage data", "data/stage") {}
};

}  // namespace ns_stage
