// ns_trophy::local_data: the trophy table "data/trophy" (label "trophy data"), rows keyed by their
// position, which must be the row's trophy index (a misplaced row is dropped at load, since owned
// trophies key by the index). Names are localised at load and again after a language change. Rows
// can also be added in code (fixtures). Lazy process-wide singleton, main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/framework/core/local_data_abstract.h"
#include "src/features/trophy/json_data.h"
#include "src/features/trophy/trophy_data.h"

namespace ns_trophy {

class local_data : public local_json_data::local_data_abstract<trophy_data, json_data> {
 public:
  static constexpr const char* TAG = "trophy data";
  static constexpr const char* FILENAME = "data/trophy";
  using data_list = std::vector<data_ptr>;

  static local_data& instance() {
    static local_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override;
  bool load_complete() override;

  // Every row's name again in the current language; false when no row is loaded.
  bool reset_str();
  // The drawable rows in table order, of that star when it is 1 or more (every star below 1);
  // null when the table holds no rows.
  std::shared_ptr<data_list> get_pick_enable_data_list(int in_star) const;

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_trophy
