// ns_hero::manage::growth::item_data: one row of the growth tab: the growth line and the stat points
// the player has put on it on screen, not yet applied.
#pragma once

#include <cstdint>

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/model/battle/unit/hero_enum.h"

namespace ns_hero::manage::growth {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_hero.manage.growth.item_data";
  using growth_index_t = ns_unit::hero::hero_enum::growth_index;

  explicit item_data(growth_index_t in_index) : growth_index_(in_index) {}
  growth_index_t growth_index() const { return growth_index_; }
  std::int64_t use_stat_point() const { return use_stat_point_; }
  void set_use_stat_point(std::int64_t in_value) { use_stat_point_ = in_value; }

 private:
  growth_index_t growth_index_ = growth_index_t::NONE;
  std::int64_t use_stat_point_ = 0;
};

}  // namespace ns_hero::manage::growth
