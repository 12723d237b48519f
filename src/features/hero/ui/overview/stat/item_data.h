// ns_hero::manage::overview::stat::item_data: one row of the hero's stat overview: which stat, the
// hero entry it reads, and the pending growth step to preview on it (or none).
#pragma once

#include <memory>
#include <optional>

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/model/battle/unit/hero/hero_growth_set_data.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/features/hero/stat_overview_enum.h"

namespace ns_hero::manage::overview::stat {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_hero.manage.overview.stat.item_data";
  using type_t = stat_overview_enum::STAT_OVERVIEW_TYPE;

  item_data(type_t in_type, std::shared_ptr<ns_unit::hero::hero_info> in_hero_info,
            std::optional<ns_unit::hero::hero_growth_set_data> in_growth_set_data)
      : stat_overview_type_(in_type), hero_info_(std::move(in_hero_info)), growth_set_data_(in_growth_set_data) {}

  type_t stat_overview_type() const { return stat_overview_type_; }
  const std::shared_ptr<ns_unit::hero::hero_info>& hero_info() const { return hero_info_; }
  const std::optional<ns_unit::hero::hero_growth_set_data>& growth_set_data() const { return growth_set_data_; }

 private:
  type_t stat_overview_type_ = type_t::NONE;
  std::shared_ptr<ns_unit::hero::hero_info> hero_info_;
  std::optional<ns_unit::hero::hero_growth_set_data> growth_set_data_;
};

}  // namespace ns_hero::manage::overview::stat
