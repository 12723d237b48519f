// ns_sort::sort_mgr: the stat that a stat sort orders by and the label of each sort order.
// Created on first use. The labels come from services of later layers (stat names, scene names,
// language texts), which install their lookups here when they are made; until then each lookup
// answers "".
#pragma once

#include <functional>
#include <string>

#include "src/core/scene_enum.h"
#include "src/core/sort_enum.h"
#include "src/core/stat_enum.h"

namespace ns_sort {

class sort_mgr {
 public:
  static constexpr const char* TAG = "ns_sort.sort_mgr";

  using stat_name_fn = std::function<std::string(ns_unit::stat_enum::index)>;
  using scene_name_fn = std::function<std::string(ns_scene::scene_enum::index)>;
  using text_fn = std::function<std::string(const std::string&)>;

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
  // Language texts by key (the language manager's get_text).
  void set_text_hook(text_fn in_hook) { text_hook_ = std::move(in_hook); }

 private:
  sort_mgr() = default;

  stat_name_fn stat_name_hook_;
  scene_name_fn scene_name_hook_;
  text_fn text_hook_;
};

}  // namespace ns_sort
