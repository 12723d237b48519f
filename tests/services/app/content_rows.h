// Test content laid in the way the loaded game would have it: sprites into an atlas of a type
// (loaded at once) and rows into a data table.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprites.h"
#include "src/framework/loader/atlas_info_mgr.h"
#include "src/framework/loader/atlas_mgr.h"

namespace tw_test {

inline void lay_atlas(ns_atlas::atlas_enum::type in_type, const std::vector<std::string>& in_names) {
  std::vector<engine::sprite> items;
  for (const auto& n : in_names) items.emplace_back(n);
  const auto& reg = ns_atlas::atlas_info_mgr::instance();
  engine::sprites::add_atlas("atlas/" + reg.get_path(in_type) + "/" + reg.get_filename(in_type), std::move(items));
  ns_atlas::atlas_mgr::instance().load(in_type);
}

template <class Table, class Row>
std::shared_ptr<Row> add_row(Table& in_table, int in_index, Row in_row) {
  auto row = std::make_shared<Row>(std::move(in_row));
  in_table.add_data(in_index, row);
  return row;
}

}  // namespace tw_test
