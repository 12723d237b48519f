#include "src/features/equipment/equipment_info_mgr.h"

#include <limits>

#include "src/core/serializer_codec.h"
#include "src/features/equipment/equipment_info_struct_record.h"
#include "src/features/equipment/equipment_mgr.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_equipment::equipment_info_mgr_saved_data>;

namespace ns_equipment {

equipment_info_mgr* equipment_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<equipment_info_mgr>(in_team);
}

equipment_info_mgr::info_ptr equipment_info_mgr::get_info(team_type in_team, int in_equipment_index) {
  equipment_info_mgr* mgr = get_info_mgr(in_team);
  return mgr ? mgr->get_info(in_equipment_index) : nullptr;
}

equipment_info_mgr::info_ptr equipment_info_mgr::get_info(int in_equipment_index) const {
  if (in_equipment_index < 0 || !equipment_mgr::instance().get_data(in_equipment_index)) return nullptr;
  return get_item(in_equipment_index);
}

equipment_info_mgr::info_ptr equipment_info_mgr::add_item(int in_equipment_index) {
  auto row = equipment_mgr::instance().get_data(in_equipment_index);
  if (!row) return nullptr;
  if (info_ptr owned = get_item(in_equipment_index)) {
    if (row->type == equipment_enum::type::ARMOR) return nullptr;
    if (owned->card() < std::numeric_limits<std::int64_t>::max()) owned->set_card(owned->card() + 1);
    return owned;
  }
  auto made = std::make_shared<equipment_info>(std::move(row));
  add(in_equipment_index, made);
  return made;
}

}  // namespace ns_equipment
