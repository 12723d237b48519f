/*
 * Adds items to the struct of one equipment type, either as a new copy of a table row or as an
 * item already built by a load.
 */
#include "src/features/equipment/equipment_info_struct.h"

#include <limits>

namespace ns_equipment {

equipment_info_struct::info_ptr equipment_info_struct::push_item(const std::shared_ptr<equipment_data>& in_data) {
  if (!in_data || in_data->type != type_) return nullptr;
  if (info_ptr owned = get_info_using_equipment_index(in_data->index)) {
    // A second armour is refused before the card count is touched.
    if (in_data->type == equipment_enum::type::ARMOR) return nullptr;
    if (owned->card() < std::numeric_limits<std::int64_t>::max()) owned->set_card(owned->card() + 1);
    return owned;
  }
  if (in_data->index < 0) return nullptr;
  auto made = std::make_shared<equipment_info>(in_data);
  items_.add(in_data->index, made);
  return made;
}

bool equipment_info_struct::put_item(info_ptr in_info) {
  if (!in_info) return false;
  // The index is read first because the move in the call below may empty in_info before another
  // argument is evaluated.
  const int index = in_info->equipment_index();
  return items_.add(index, std::move(in_info));
}

}  // namespace ns_equipment
