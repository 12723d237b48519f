/*
 * Fills the shared update dialog with the must-update line above the store help, ignoring the
 * list.
 */
#include "src/services/net/ui/update_major_popup.h"

#include "src/services/game/lang_mgr.h"

bool update_major_popup::set_info(const obj_list&) {
  const lang_mgr& lang = lang_mgr::instance();
  return show_texts(update_desc(), lang.get_text("UPDATE_MUST") + "\n" + lang.get_text("UPDATE_HELP_GOOGLE"));
}
