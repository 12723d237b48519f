/*
 * Keeps the points the player has laid out but not confirmed, on the item_data behind each row,
 * until part_growth reads them back as a plan. make_items has to run first, since the lookups,
 * changes and resets work on the rows it added.
 */
#include "src/features/hero/ui/growth/list.h"

namespace ns_hero::manage::growth {

bool list::make_items() {
  if (!data_items()) return false;
  // Without this, a second call would append seven more rows to the old ones.
  RecycleAll();
  using growth_index = item_data::growth_index_t;
  for (growth_index i : {growth_index::ATTACK, growth_index::CRITICAL_RATIO, growth_index::HP,
                         growth_index::ATTACK_SPEED, growth_index::MOVE_SPEED, growth_index::HIT,
                         growth_index::DODGE}) {
    AddDataItem(std::make_shared<item_data>(i));
  }
  ViewUpdate(true);
  return true;
}

std::shared_ptr<item_data> list::get_item_data(item_data::growth_index_t in_index) const {
  if (!data_items()) return nullptr;
  for (const auto& d : *data_items()) {
    if (d && d->growth_index() == in_index) return d;
  }
  return nullptr;
}

bool list::set_item_stat_point_use(item_data::growth_index_t in_index, int in_offset) {
  const auto d = get_item_data(in_index);
  if (!d) return false;
  // Moves a single point whatever the size of the offset: 5 adds 1, while 0 or -5 takes 1 away.
  d->set_use_stat_point(d->use_stat_point() + (in_offset < 1 ? -1 : 1));
  refresh_item(d);
  return true;
}

bool list::stat_point_reset() {
  if (!data_items()) return false;
  for (const auto& d : *data_items()) {
    if (d) d->set_use_stat_point(0);
  }
  refresh(nullptr);
  return true;
}

std::shared_ptr<list::plan> list::make_growth_set_list() const {
  if (!data_items() || data_items()->empty()) return nullptr;
  auto out = std::make_shared<plan>();
  for (const auto& d : *data_items()) {
    // Attack 2 and HP 1 give two entries; with nothing pending the plan is empty, not null.
    if (d && d->use_stat_point() > 0) out->emplace_back(d->growth_index(), d->use_stat_point());
  }
  return out;
}

}  // namespace ns_hero::manage::growth
