/*
 * Draws a trophy cell from its item_data and opens that trophy's overview.
 */
#include "src/features/trophy/ui/manage/trophy/item.h"

#include "src/features/trophy/trophy_mgr.h"

namespace ns_trophy::manage::trophy {

bool item::refresh() {
  if (!data()) return false;
  // MY_TEAM selects the player's side for the picture.
  if (pic_) pic_->set_info(data()->get_trophy_data(), ns_team::team_enum::team_type::MY_TEAM);
  return true;
}

void item::show_overview() { trophy_mgr::instance().show_overview(data()->trophy_index()); }

}  // namespace ns_trophy::manage::trophy
