/*
 * Lays the message popup out either as a one-button notice or as a yes / no question, depending on
 * whether the parameter list brought a cancel callback. set_info makes that choice, and the close
 * paths ask is_one_btn again later.
 */
#include "src/services/app/popup/ui/common_popup.h"

#include "engine/core/game_object.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_input.h"
#include "src/framework/core/util_mgr.h"

void common_popup::set_widgets(const widgets& in_w) {
  set_texts(in_w.txt_title, in_w.txt_desc);
  btn_no_ = in_w.btn_no;
  btn_close_ = in_w.btn_close;
  txt_yes_ = in_w.txt_yes;
}

bool common_popup::set_info(const obj_list& in_obj_list) {
  // Has to come first: is_one_btn looks at the cancel callback stored by this call.
  if (!read_common_info(in_obj_list)) return false;
  const auto& u = util_mgr::instance();
  is_hide_using_back_btn_ = u.unpack<bool>(in_obj_list, 6, true);
  const bool use_close_btn = u.unpack<bool>(in_obj_list, 7, false);
  if (!is_one_btn()) {
    // Both branches write the same widgets and flag, so nothing stays from an earlier showing in
    // the other form.
    u.set_visible_obj(btn_no_.get(), true);
    u.set_visible_obj(btn_close_.get(), use_close_btn);
    u.set_text(txt_yes_.get(), lang_mgr::instance().get_text("YES"), "");
    hide_when_click_dark_layer_ = false;
  } else {
    u.set_visible_obj(btn_no_.get(), false);
    u.set_visible_obj(btn_close_.get(), false);
    u.set_text(txt_yes_.get(), lang_mgr::instance().get_text("CONFIRM"), "");
    hide_when_click_dark_layer_ = true;
  }
  layout_refresh::dispatch_refresh();
  return true;
}

void common_popup::onCloseClick() {
  if (did_click_) return;
  if (is_one_btn()) {
    onClickYes();
    return;
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

// The one-button popup reports OK however it closes; yes / no reports only what was pressed.
bool common_popup::hide_internal() {
  // After a button press whose callback ran, do_callback_ makes this a no-op.
  if (is_one_btn()) report(answer::OK);
  return popup::hide_internal();
}

void common_popup::update() {
  if (!did_click_ && util_input::instance().is_enter_pressed()) onClickYes();
}
