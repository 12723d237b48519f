/*
 * Draws a two-way setting: full alpha with the AUTO text, or ALPHA_OFF with the MANUAL text.
 * Derived classes pick one in refresh, which awake calls once after hooking the events. A missing
 * image, label or bubble makes the helper concerned return false.
 */
#include "src/model/battle/scene_game/ui/btn_auto_abstract.h"

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_game {

void btn_auto_abstract::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null("ns_scene_game.btn_auto_abstract", bubble_.get(), "bubble");
  u.check_null("ns_scene_game.btn_auto_abstract", txt_.get(), "txt");
  add_event();
  refresh();
}

bool btn_auto_abstract::set_auto() {
  set_alpha(1.0f);
  // The result tells only whether the label was set; that of set_alpha is dropped.
  return set_text(lang_mgr::instance().get_text("AUTO"));
}

bool btn_auto_abstract::set_manual() {
  set_alpha(ALPHA_OFF);
  return set_text(lang_mgr::instance().get_text("MANUAL"));
}

bool btn_auto_abstract::set_alpha(float in_value) {
  return img_ && util_mgr::instance().set_alpha_ui(img_.get(), in_value);
}

bool btn_auto_abstract::set_text(const std::string& in_text) {
  if (!txt_) return false;
  txt_->set_text(in_text);
  return true;
}

bool btn_auto_abstract::show_bubble_key(const char* in_key) {
  if (!bubble_) return false;
  bubble_->show(lang_mgr::instance().get_text(in_key));
  return true;
}

}  // namespace ns_scene_game
