/*
 * Opens the nickname popup on entry and leaves the rest to the scene's nickname events.
 */
#include "src/features/login/state_nickname_make.h"

#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/features/login/scene_login.h"

namespace ns_scene_login {

void state_nickname_make::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(80);
  loading_mgr& loading = loading_mgr::instance();
  // The loading screen and indicator are hidden before the popup opens, because the player now has
  // to type.
  loading.hide_loading(false);
  loading.hide_indicator();
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::NICKNAME_MAKE, nullptr);
}

}  // namespace ns_scene_login
