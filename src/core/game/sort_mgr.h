// ns_sort::sort_mgr: the stat that a stat sort orders by and the label of each sort order.
// Created on first use. Stat and scene labels come from managers of later layers, which install
// their name lookups here when they are made; until then those labels are "". The other labels
// are language texts.
#pragma once

#include <functional>
#include <string>

#include "src/core/game/scene_enum.h"
#include "src/core/game/sort_enum.h"
#include "src/core/game/stat_enum.h"

namespace ns_sort {

class sort_mgr {
 public:
  static constexpr const char* TAG = "ns_sort.sort_mgr";

  using stat_name_fn = std::function<std::string(ns_unit::stat_enum::index)>;
  using scene_name_fn = std::function<std::string(ns_scene::scene_enum::index)>;

  static sort_mgr& instance();

  // The stat a stat sort orders by; NONE for the critical sorts and every other order.
  ns_unit::stat_enum::index get_stat_index(sort_enum::type in_sort_type) const;
  // The label: the stat's name, else the scene's name, else the text of the order's key; "" for
  // an order without a label.
  std::string str_type(sort_enum::type in_sort_type) const;

  // The stat display names (the stat manager's str_name).
  void set_stat_name_hook(stat_name_fn in_hook) { stat_name_hook_ = std::move(in_hook); }
  // The scene display names (the scene manager's str_name).
  void set_scene_name_hook(scene_name_fn in_hook) { scene_name_hook_ = std::move(in_hook); }

 private:
  sort_mgr() = default;

  stat_name_fn stat_name_hook_;
  scene_name_fn scene_name_hook_;
};

}  // namespace ns_sort
