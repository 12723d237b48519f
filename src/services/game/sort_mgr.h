// ns_sort::sort_mgr: the stat that a stat sort orders by and the label of each sort order.
// Created on first use. A stat sort is labelled with the stat's name (ns_unit::stat_name), a
// scene sort with the scene's name (the scene manager's; "" without one); the other labels are
// language texts.
#pragma once

#include <string>

#include "src/services/game/scene_enum.h"
#include "src/services/game/sort_enum.h"
#include "src/services/game/stat_enum.h"

namespace ns_sort {

class sort_mgr {
 public:
  static constexpr const char* TAG = "ns_sort.sort_mgr";

  static sort_mgr& instance();

  // The stat a stat sort orders by; NONE for the critical sorts and every other order.
  ns_unit::stat_enum::index get_stat_index(sort_enum::type in_sort_type) const;
  // The label: the stat's name, else the scene's name, else the text of the order's key; "" for
  // an order without a label.
  std::string str_type(sort_enum::type in_sort_type) const;

 private:
  sort_mgr() = default;
};

}  // namespace ns_sort
