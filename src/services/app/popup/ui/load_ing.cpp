/*
 * Joins two localized texts, the loading line above the wait notice, into the box's single text.
 */
#include "src/services/app/popup/ui/load_ing.h"

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

bool load_ing::set_info(const obj_list&) {
  const auto& lang = lang_mgr::instance();
  util_mgr::instance().set_text(txt_desc_.get(), lang.get_text("LOAD_ING") + "\n" + lang.get_text("WAIT_NOTICE"), "");
  return true;
}
