/*
 * Acts on the button's whole object: show() and hide() switch its visibility, while
 * set_interactable() records the flag and fades it, leaving the inherited press handling
 * unchanged.
 */
#include "src/services/app/ui/btn/btn_buy_continuity_abstract.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

bool btn_buy_continuity_abstract::show() { return util_mgr::instance().set_visible_obj(&game_obj(), true); }

bool btn_buy_continuity_abstract::hide() {
  hide_continuity_help();
  return util_mgr::instance().set_visible_obj(&game_obj(), false);
}

void btn_buy_continuity_abstract::set_interactable(bool in_value) {
  is_interactable_ = in_value;
  util_mgr::instance().set_alpha_ui(&game_obj(), in_value ? 1.0f : 0.4f, true);
}
