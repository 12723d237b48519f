/*
 * Pairs each slot number with a list row and finds a row again by that number. Slot contents stay
 * in the store, so rows carry no copy that could go stale.
 */
#include "src/features/awakening_ability/ui/manage/ability/list.h"

#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"

namespace ns_awakening_ability::manage::ability {

bool list::make_items() {
  if (!data_items()) return false;
  RecycleAll();
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  if (!hero) return false;
  const int awakening = hero->awakening();
  awakening_ability_info_mgr& slots = awakening_ability_info_mgr_my::instance();
  for (int slot = 0; slot < awakening_ability_info_mgr::SLOT_MAX; ++slot) {
    // With an awakening level of 3 and slots 0 and 1 already open, only slot 2 is added here;
    // slots 3 to 19 still get rows.
    if (slot < awakening && !slots.get_item(slot)) slots.add_item();
    AddDataItem(std::make_shared<item_data>(slot));
  }
  ViewUpdate(true);
  return true;
}

item* list::get_item(int in_slot) const {
  for (int i = 0; i < data_count(); ++i) {
    const auto d = (*data_items())[static_cast<std::size_t>(i)];
    if (d && d->slot() == in_slot) return get_item_using_data(d);
  }
  return nullptr;
}

}  // namespace ns_awakening_ability::manage::ability
