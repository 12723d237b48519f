/*
 * Keeps the add-ons of one unit and brings new ones in by two routes that meet in onMakeComplete.
 * add_item takes an item from the shared pool and re-arms it through set_item_reuse, or else asks
 * the factory, which is given onMakeComplete as its callback. onMakeComplete shows the item and
 * records it, and later lookups by kind go through get_item. The refs in items_ may yield null, so
 * the loops test each one. push_pool gives items back for reuse, while dispose_items destroys
 * their objects.
 */
#include "src/model/battle/objects/equipment_sub/equipment_sub_list.h"

#include "src/model/battle/objects/equipment_sub/equipment_sub_mgr.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_pool.h"
#include "src/model/battle/unit/unit.h"

namespace ns_equipment_sub {

void equipment_sub_list::init() {
  // The callback captures this list, so the factory must not outlive it; dispose drops the
  // factory.
  factory_ = std::make_unique<equipment_sub_factory>([this](equipment_sub_item* in_item) { onMakeComplete(in_item); });
  items_ = std::make_unique<std::vector<engine::ref<equipment_sub_item>>>();
}

equipment_sub_list::~equipment_sub_list() { dispose(); }

bool equipment_sub_list::refresh(ns_unit::unit* in_unit, equipment_sub_enum::index in_index,
                                 const ns_ability::ability_stat_data* in_ability_stat_data) {
  if (!in_unit || !in_ability_stat_data || in_index == equipment_sub_enum::index::NONE) return false;
  return add_item(in_index, in_unit, in_ability_stat_data, in_ability_stat_data->target_type(), 0.0f);
}

bool equipment_sub_list::add_item(equipment_sub_enum::index in_index, ns_unit::unit* in_unit,
                                  const ns_ability::ability_stat_data* in_ability_stat_data, target_type in_target_type,
                                  float in_damage_add_ratio) {
  // A kind held already is refused here, so granting it again leaves the first item's numbers
  // untouched.
  if (in_target_type == target_type::NONE || !in_ability_stat_data || !in_unit || !items_ || !factory_ ||
      in_index == equipment_sub_enum::index::NONE || get_item(in_index)) {
    return false;
  }
  const std::shared_ptr<equipment_sub_data> data = equipment_sub_mgr::instance().get_data(in_index);
  // A row standing at another kind's place would make an item the list cannot find again.
  if (!data || data->index() != in_index) return false;
  // The ability record holds no range, so range and range circle are 0.
  if (auto* pooled =
          dynamic_cast<equipment_sub_item*>(equipment_sub_pool::instance().pop(static_cast<int>(in_index)))) {
    return set_item_reuse(pooled, data, in_unit, in_ability_stat_data->ratio(), 0.0f, 0.0f, in_target_type,
                          in_damage_add_ratio);
  }
  return factory_->make(data, in_unit, in_ability_stat_data->ratio(), in_target_type, in_damage_add_ratio);
}

bool equipment_sub_list::set_item_reuse(equipment_sub_item* in_item, const std::shared_ptr<equipment_sub_data>& in_data,
                                        ns_unit::unit* in_unit, float in_ratio, float in_range, float in_range_circle,
                                        target_type in_target_type, float in_damage_add_ratio) {
  if (!in_item || !in_unit) return false;
  // The new owner, row and numbers go in before the item is parented and shown; a refusal stops
  // here with the list unchanged.
  if (!equipment_sub_factory::init_item(in_item, in_data, in_ratio, in_range, in_range_circle, in_target_type, in_unit,
                                        in_damage_add_ratio)) {
    return false;
  }
  in_item->transform().set_parent(&in_unit->transform(), false);
  onMakeComplete(in_item);
  return true;
}

void equipment_sub_list::onMakeComplete(equipment_sub_item* in_item) {
  if (!in_item || !items_) return;
  in_item->show();
  items_->emplace_back(in_item);
}

bool equipment_sub_list::ready_skill(equipment_sub_enum::index in_index) {
  equipment_sub_item* item = get_item(in_index);
  return item && item->ready_skill();
}

equipment_sub_item* equipment_sub_list::get_item(equipment_sub_enum::index in_index) const {
  if (!items_ || in_index == equipment_sub_enum::index::NONE) return nullptr;
  for (const auto& r : *items_) {
    // An item without a row reports -1 and cannot match, since NONE, also -1, was turned away
    // above.
    if (equipment_sub_item* item = r.get(); item && item->equipment_sub_index() == static_cast<int>(in_index)) {
      return item;
    }
  }
  return nullptr;
}

bool equipment_sub_list::push_pool() {
  if (!items_) return false;
  for (const auto& r : *items_) {
    if (equipment_sub_item* item = r.get()) {
      // Hidden first, so the item is paused and invisible by the time another unit can pop it.
      item->hide();
      equipment_sub_pool::instance().push(item);
    }
  }
  // The vector itself stays, so the list can take new add-ons at once.
  items_->clear();
  return true;
}

bool equipment_sub_list::reset_items() {
  if (!items_) return false;
  for (const auto& r : *items_) {
    if (equipment_sub_item* item = r.get()) item->reset();
  }
  return true;
}

bool equipment_sub_list::dispose_items(bool in_is_null) {
  if (!items_) return false;
  for (const auto& r : *items_) {
    if (equipment_sub_item* item = r.get()) item->game_obj().destroy();
  }
  // Dropping the vector makes later add_item, get_item and push_pool calls refuse; clearing it
  // leaves the list usable.
  if (in_is_null) {
    items_.reset();
  } else {
    items_->clear();
  }
  return true;
}

// Runs from the destructor as well as on an explicit call; a second run finds both pointers null
// and does nothing.
void equipment_sub_list::dispose() {
  dispose_items(true);
  if (factory_) {
    factory_->dispose();
    factory_.reset();
  }
}

}  // namespace ns_equipment_sub
