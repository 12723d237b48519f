/*
 * Chooses the prepared row whose slot count equals the number of rewards, fills it and makes it
 * visible, after hiding whatever was shown before. set_info first tries the armour preview for a
 * single reward, while set_info_product goes straight to the rows. Both end in show_row, which
 * relies on the rows having been added in order of size.
 */
#include "src/features/shop/ui/manage/reward_layer.h"

#include "src/features/equipment/equipment_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_shop::manage {

reward_obj* reward_list::get_item(int in_index) const {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  return in_index >= 0 && in_index < count() ? items_[static_cast<std::size_t>(in_index)].get() : nullptr;
}

bool reward_list::set_info(const reward_items* in_list) {
  if (!in_list || in_list->empty() || items_.empty()) return false;
  // With equal sizes one index serves both lists, and no slot is left over with an earlier reward.
  if (in_list->size() != items_.size()) return false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    reward_obj* slot = items_[i].get();
    const ns_reward::reward_data* reward = (*in_list)[i].get();
    if (!slot || !reward) continue;
    slot->set_title(reward);
    slot->set_value(reward);
    slot->set_reward(reward);
  }
  return true;
}

reward_list* reward_layer::get_item(int in_index) const {
  return in_index >= 0 && in_index < count() ? items_[static_cast<std::size_t>(in_index)].get() : nullptr;
}

reward_list* reward_layer::get_proper_list(const reward_items* in_list) const {
  // Three rewards give position 2, the third row; an empty list gives -1, which get_item answers
  // with null.
  return in_list ? get_item(static_cast<int>(in_list->size()) - 1) : nullptr;
}

bool reward_layer::reset_items() {
  if (items_.empty()) return false;
  for (const auto& row : items_) util_mgr::instance().set_visible_obj(row.get(), false);
  return true;
}

bool reward_layer::reset() {
  reset_items();
  util_mgr::instance().set_visible_obj(item_armor_.get(), false);
  return true;
}

bool reward_layer::show_row(const reward_items* in_list) {
  reward_list* row = get_proper_list(in_list);
  // Filled before it is shown, so a row that refuses the list stays hidden.
  if (!row || !row->set_info(in_list)) return false;
  return util_mgr::instance().set_visible_obj(row, true);
}

bool reward_layer::set_info_product(const reward_items* in_reward_items) {
  if (!in_reward_items) return false;
  reset();
  return show_row(in_reward_items);
}

bool reward_layer::set_info(const reward_items* in_list) {
  reset();
  if (!in_list || in_list->empty()) return false;
  if (in_list->size() == 1) {
    const ns_reward::reward_data* only = in_list->front().get();
    if (!only) return false;
    // A single reward that is no armour, or a layer without a preview, falls through to the
    // one-slot row.
    if (set_info_armor(only)) return true;
  }
  return show_row(in_list);
}

// Hides nothing itself: set_info has already called reset, and a direct caller must do the same or
// the preview appears together with an open row.
bool reward_layer::set_info_armor(const ns_reward::reward_data* in_reward) {
  reward_armor* preview = item_armor_.get();
  if (!preview || !in_reward || in_reward->type() != ns_reward::reward_enum::type::EQUIPMENT) return false;
  const auto row = ns_equipment::equipment_mgr::instance().get_data(in_reward->index());
  if (!row || row->type != ns_equipment::equipment_enum::type::ARMOR) return false;
  preview->set_unit(row->index);
  return util_mgr::instance().set_visible_obj(preview, true);
}

}  // namespace ns_shop::manage
