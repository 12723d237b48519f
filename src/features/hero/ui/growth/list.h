// ns_hero::manage::growth::list: the seven growth lines (attack, critical ratio, HP, attack speed,
// move speed, hit, dodge) with the points pending on each.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/app.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/model/battle/unit/hero/hero_growth_set_data.h"
#include "src/features/hero/ui/growth/item.h"
#include "src/features/hero/ui/growth/item_data.h"

namespace ns_hero::manage::growth {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_hero.manage.growth.list";
  using plan = std::vector<ns_unit::hero::hero_growth_set_data>;

  // Recycles every row, then the seven lines with nothing pending; false before set-up.
  bool make_items();
  // One point more (offset 1 or more) or less on the first row of the line, redrawn; false
  // without such a row.
  bool set_item_stat_point_use(item_data::growth_index_t in_index, int in_offset);
  std::shared_ptr<item_data> get_item_data(item_data::growth_index_t in_index) const;
  // Nothing pending on any row, every row redrawn.
  bool stat_point_reset();
  // The pending points, one entry per row with points, in row order; null without rows.
  std::shared_ptr<plan> make_growth_set_list() const;
  // The live row of a line; null when not on screen.
  item* get_item(item_data::growth_index_t in_index) const { return get_item_using_data(get_item_data(in_index)); }
};

}  // namespace ns_hero::manage::growth
