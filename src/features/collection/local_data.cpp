/*
 * Turns records of the collection table into the rows that the rest of the feature reads. Each row
 * keeps its language key beside the localised name, so reset_str can translate again without
 * reading the file.
 */
#include "src/features/collection/local_data.h"

#include "src/model/battle/rules/ability/row_ability.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_collection::collection_data, ns_collection::json_data>;

namespace ns_collection {

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  const json_data& j = *in_data;
  // Checked before the cast below, so a row's index lies between 0 and END - 1.
  if (j.i < 0 || j.i >= static_cast<int>(collection_enum::index::END)) return nullptr;
  auto row = std::make_shared<collection_data>();
  row->index = static_cast<collection_enum::index>(j.i);
  row->name_lang = j.n;
  row->name = lang_mgr::instance().get_text(j.n);
  row->max_lv = j.m_l;
  row->count_start = j.c_s;
  row->count_add = j.c_a;
  row->ability_stat_default_data = ns_ability::row_ability::make(j);
  return row;
}

bool local_data::load_complete() {
  local_json_data::drop_misplaced_rows(*data_, tag_, "names another collection");
  return true;
}

bool local_data::reset_str() {
  if (!data_ || data_->count() == 0) return false;
  for (int key : data_->index_list()) {
    // The name is replaced inside the shared row, so code already holding that row sees the new
    // language too.
    if (const data_ptr row = data_->get_item(key)) row->name = lang_mgr::instance().get_text(row->name_lang);
  }
  return true;
}

}  // namespace ns_collection
