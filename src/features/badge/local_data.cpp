/*
 * Builds badge rows from JSON and keeps their texts in the current language. make_data makes one
 * row, load_complete drops the misplaced ones, and reset_str translates the remaining rows from
 * their stored keys.
 */
#include "src/features/badge/local_data.h"

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_badge::badge_data, ns_badge::json_data>;

namespace ns_badge {

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  const json_data& j = *in_data;
  // A record without `i` has -1 and is dropped here, as is END, which only bounds the list.
  if (j.i < 0 || j.i >= static_cast<int>(badge_enum::index::END)) return nullptr;
  auto row = std::make_shared<badge_data>();
  row->index = static_cast<badge_enum::index>(j.i);
  row->name_lang = j.n;
  row->take_way_lang = j.t_w;
  row->name = lang_mgr::instance().get_text(j.n);
  row->take_way = lang_mgr::instance().get_text(j.t_w);
  return row;
}

bool local_data::load_complete() {
  // A row at position 4 that names badge 5 is dropped, so a lookup by index can't return another
  // badge's row.
  local_json_data::drop_misplaced_rows(*data_, tag_, "names another badge");
  return true;
}

bool local_data::reset_str() {
  if (!data_ || data_->count() == 0) return false;
  const lang_mgr& texts = lang_mgr::instance();
  for (int key : data_->index_list()) {
    // Rows are changed in place, so a holder of the shared row sees the new texts too.
    if (const data_ptr row = data_->get_item(key)) {
      row->name = texts.get_text(row->name_lang);
      row->take_way = texts.get_text(row->take_way_lang);
    }
  }
  return true;
}

}  // namespace ns_badge
