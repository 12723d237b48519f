/*
 * Turns the records of data/pick into pick_data rows with texts in the current language. The base
 * class does the file reading; make_data builds a row, get_data finds one by kind and reset_str
 * rewrites the texts after a language change.
 */
#include "src/features/pick/local_data.h"

#include "src/framework/core/local_data_load.h"
#include "src/services/game/lang_mgr.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_pick::pick_data, ns_pick::json_data>;

namespace ns_pick {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  const json_data& j = *in_data;
  auto row = std::make_shared<pick_data>();
  // A record without a kind has -1 here; get_data does not read this field but goes by the row's
  // position.
  row->index = static_cast<pick_enum::index>(j.i);
  // The language keys are kept beside the texts because reset_str needs them to look the texts up
  // again.
  row->name_lang = j.n;
  row->desc_lang = j.d;
  row->name = lang_mgr::instance().get_text(j.n);
  row->desc = lang_mgr::instance().get_text(j.d);
  return row;
}

local_data::data_ptr local_data::get_data(pick_enum::index in_index) const {
  const int key = static_cast<int>(in_index);
  if (key < 0 || !data_) return nullptr;
  return data_->get_item(key);
}

bool local_data::reset_str() {
  if (!data_ || data_->count() == 0) return false;
  const lang_mgr& texts = lang_mgr::instance();
  for (int key : data_->index_list()) {
    if (const data_ptr row = data_->get_item(key)) {
      // The row is changed in place, so code that holds a pointer to it sees the new texts.
      row->name = texts.get_text(row->name_lang);
      row->desc = texts.get_text(row->desc_lang);
    }
  }
  return true;
}

}  // namespace ns_pick
