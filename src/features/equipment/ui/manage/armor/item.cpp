/*
 * Draws an armour tile from its data item and opens the overview of that armour.
 */
#include "src/features/equipment/ui/manage/armor/item.h"

#include "src/features/equipment/equipment_mgr.h"

namespace ns_equipment::manage::armor {

bool item::refresh() {
  if (!data()) return false;
  if (pic_) {
    pic_->set_info(data()->equipment_data(), ns_team::team_enum::team_type::MY_TEAM, data()->scene_index(),
                   data()->set_index());
  }
  return true;
}

// Needs data to be set, as data() is used without a test.
void item::show_overview() { equipment_mgr::instance().show_overview(data()->equipment_index(), data()->scene_index(), data()->set_index()); }

}  // namespace ns_equipment::manage::armor
