// ns_pick::local_data: the gacha table "data/pick" (label "pick data"), rows keyed by their
// position; a kind is looked up at the position of its value, so the file lists the kinds in
// order. Texts are localised at load and again after a language change. Lazy process-wide
// singleton, main thread only.
#pragma once

#include "src/features/pick/json_data.h"
#include "src/features/pick/pick_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_pick {

class local_data : public local_json_data::local_data_abstract<pick_data, json_data> {
 public:
  static constexpr const char* TAG = "pick data";
  static constexpr const char* FILENAME = "data/pick";

  static local_data& instance();

  data_ptr make_data(const json_ptr& in_data) override;
  // The row of that kind (the row at the kind's position); null for a kind without one.
  data_ptr get_data(pick_enum::index in_index) const;
  // Every row's texts again in the current language; false when no row is loaded.
  bool reset_str();

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_pick
