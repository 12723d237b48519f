/*
 * Switches the arrow's whole object on and off and, separately, the dot on it.
 */
#include "src/features/chat/ui/manage/arrow_recent.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

namespace ns_chat::manage {

bool arrow_recent::show(bool in_is_new) {
  game_obj().set_active(true);
  // The result speaks of the dot alone: without its image this is false although the arrow is now
  // shown.
  return set_alarm_visible(in_is_new);
}

bool arrow_recent::hide() {
  game_obj().set_active(false);
  return true;
}

bool arrow_recent::set_alarm_visible(bool in_visible) {
  if (!img_alarm_) return false;
  util_mgr::instance().set_visible_obj(img_alarm_.get(), in_visible);
  return true;
}

bool arrow_recent::is_shown() const { return game_obj().active_self(); }

}  // namespace ns_chat::manage
