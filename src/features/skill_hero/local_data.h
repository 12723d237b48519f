// ns_skill_hero::local_data: the hero skill table "data/skill_hero" (label "skill_hero data"),
// rows keyed by their position, which must be the row's hero skill index. Loaded with the other
// tables at start-up, read-only afterwards; lazy process-wide singleton.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <memory>

#include "src/framework/core/local_data_abstract.h"
#include "src/features/skill_hero/json_data.h"
#include "src/features/skill_hero/skill_hero_data.h"

namespace ns_skill_hero {

class local_data : public local_json_data::local_data_abstract<skill_hero_data, json_data> {
 public:
  static constexpr const char* TAG = "skill_hero data";
  static constexpr const char* FILENAME = "data/skill_hero";

  static local_data& instance() {
    static local_data table;
    return table;
  }

  data_ptr make_data(const json_ptr& in_data) override {
    return in_data ? std::make_shared<skill_hero_data>(*in_data) : nullptr;
  }

  // The first row in table order at that place of that tree; null for a negative tree or place,
  // or when no row stands there.
  data_ptr get_data_using_tree(skill_hero_enum::tree_index in_tree, int in_order) const {
    if (static_cast<int>(in_tree) < 0 || in_order < 0 || !data_) return nullptr;
    for (int key : data_->index_list()) {
      const data_ptr row = data_->get_item(key);
      if (row && row->tree_index == in_tree && row->tree_order == in_order) return row;
    }
    return nullptr;
  }

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_skill_hero
