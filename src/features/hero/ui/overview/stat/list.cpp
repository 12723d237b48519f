/*
 * Rebuilds the rows of the stat overview from a hero and an optional growth plan. Each row carries
 * the shared hero entry and its own copy of the matching plan step, so the row can work out its
 * preview alone.
 */
#include "src/features/hero/ui/overview/stat/list.h"

#include "src/features/hero/converter_stat_overview_growth_mgr.h"

namespace ns_hero::manage::overview::stat {

bool list::make_items(const std::shared_ptr<ns_unit::hero::hero_info>& in_hero_info, const plan* in_plan) {
  if (!data_items()) return false;
  RecycleAll();
  if (!in_hero_info) {
    // The view is updated even without a hero, so the recycled rows leave the screen.
    ViewUpdate(true);
    return false;
  }
  // Rows follow the enum's integer order from 0 up to, but not including, END.
  for (int i = 0; i < static_cast<int>(item_data::type_t::END); ++i) {
    const auto t = static_cast<item_data::type_t>(i);
    AddDataItem(std::make_shared<item_data>(t, in_hero_info, get_growth_set_data(t, in_plan)));
  }
  ViewUpdate(true);
  return true;
}

std::optional<ns_unit::hero::hero_growth_set_data> list::get_growth_set_data(item_data::type_t in_type,
                                                                             const plan* in_plan) {
  if (!in_plan) return std::nullopt;
  const auto& converter = converter_stat_overview_growth_mgr::instance();
  // The first step that maps to this stat wins; later ones for the same stat are not added to it.
  for (const auto& step : *in_plan) {
    if (converter.get_stat_overview_type(step.index()) == in_type) return step;
  }
  return std::nullopt;
}

item* list::get_item(item_data::type_t in_type) const {
  if (!data_items()) return nullptr;
  for (const auto& d : *data_items()) {
    if (d && d->stat_overview_type() == in_type) return get_item_using_data(d);
  }
  return nullptr;
}

}  // namespace ns_hero::manage::overview::stat
