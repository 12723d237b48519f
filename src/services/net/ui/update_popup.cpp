/*
 * Tells the player which version is running and which is newer, with the must-update help below,
 * and sends the goods display event.
 */
#include "src/services/net/ui/update_popup.h"

#include "src/services/game/conf.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/net/ui/session_popup_texts.h"

bool update_popup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const lang_mgr& lang = lang_mgr::instance();
  const std::string newer = util_mgr::instance().convert_to_type<std::string>(in_obj_list, 0, "");
  // With 1.0 running and 1.1 passed in, "{0}" becomes 1.0 and "{1}" becomes 1.1.
  show_texts(session_popup_texts::replace(lang.get_text("VERSION_ERROR"), conf::CLIENT_VERSION(), newer),
             lang.get_text("UPDATE_MUST") + "\n" + lang.get_text("UPDATE_HELP_GOOGLE"));
  game_event_mgr::instance().dispatch_goods_visible(false, true);
  return true;
}
