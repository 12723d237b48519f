// ns_hero::manage::overview::stat::list: the nine rows of the hero's stat overview, DPS to dodge.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/app.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/features/hero/ui/overview/stat/item.h"
#include "src/features/hero/ui/overview/stat/item_data.h"

namespace ns_hero::manage::overview::stat {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_hero.manage.overview.stat.list";
  using plan = std::vector<ns_unit::hero::hero_growth_set_data>;

  // Recycles every row; then, for a hero entry, the nine rows with their pending steps. False
  // (an empty list) without hero entry or before set-up.
  bool make_items(const std::shared_ptr<ns_unit::hero::hero_info>& in_hero_info, const plan* in_plan);
  // The first step of the plan whose line previews into the row; none without.
  static std::optional<ns_unit::hero::hero_growth_set_data> get_growth_set_data(item_data::type_t in_type,
                                                                                const plan* in_plan);
  item* get_item(item_data::type_t in_type) const;
};

}  // namespace ns_hero::manage::overview::stat
