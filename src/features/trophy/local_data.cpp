/*
 * Turns the records of the trophy table into rows and answers which of them can be drawn.
 * make_data builds one row per record, and load_complete then checks the positions of the finished
 * table. Each row keeps its name key beside the localised name, so reset_str can redo the names
 * after a language change without reading the file again.
 */
#include "src/features/trophy/local_data.h"

#include "src/model/battle/rules/ability/row_ability.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_trophy::trophy_data, ns_trophy::json_data>;

namespace ns_trophy {

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  const json_data& j = *in_data;
  auto row = std::make_shared<trophy_data>();
  row->index = j.i;
  row->name_lang = j.n;
  row->name = lang_mgr::instance().get_text(j.n);
  row->star = j.st;
  row->max_lv = j.m_l;
  row->pick_enable = is_flag(j.p_e);
  row->ability_stat_defaul_data = ns_ability::row_ability::make(j);
  return row;
}

bool local_data::load_complete() {
  local_json_data::drop_misplaced_rows(*data_, tag_);
  return true;
}

bool local_data::reset_str() {
  if (!data_ || data_->count() == 0) return false;
  for (int key : data_->index_list()) {
    if (const data_ptr row = data_->get_item(key)) row->name = lang_mgr::instance().get_text(row->name_lang);
  }
  return true;
}

std::shared_ptr<local_data::data_list> local_data::get_pick_enable_data_list(int in_star) const {
  if (!data_ || data_->count() == 0) return nullptr;
  auto out = std::make_shared<data_list>();
  for (int key : data_->index_list()) {
    const data_ptr row = data_->get_item(key);
    // A star without drawable rows gives an empty list, not null, so callers have to handle both.
    if (row && row->pick_enable && (in_star < 1 || row->star == in_star)) out->push_back(row);
  }
  return out;
}

}  // namespace ns_trophy
