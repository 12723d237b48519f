/*
 * Fills the shared update dialog with the store help alone, without the must-update line.
 */
#include "src/services/net/ui/update_minor_popup.h"

#include "src/services/game/lang_mgr.h"

bool update_minor_popup::set_info(const obj_list&) {
  return show_texts(update_desc(), lang_mgr::instance().get_text("UPDATE_HELP_GOOGLE"));
}
