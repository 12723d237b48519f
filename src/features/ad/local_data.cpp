/*
 * Turns each JSON record of the advert table into an ad_data row and finds rows by advert kind.
 */
#include "src/features/ad/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_ad::ad_data, ns_ad::json_data>;

namespace ns_ad {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  auto row = std::make_shared<ad_data>();
  row->index = static_cast<ad_enum::index>(in_data->i);
  row->max_count = in_data->c;
  row->cooltime = in_data->ct;
  row->value = in_data->v;
  return row;
}

local_data::data_ptr local_data::get_data_using_type(ad_enum::index in_type) const {
  if (in_type == ad_enum::index::NONE || !data_) return nullptr;
  // Keys are row positions, not kinds, so the lookup has to scan; a second row of the same kind is
  // never returned.
  for (int key : data_->index_list()) {
    data_ptr row = data_->get_item(key);
    if (row && row->index == in_type) return row;
  }
  return nullptr;
}

}  // namespace ns_ad
