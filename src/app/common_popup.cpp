/*
 * Shows a message with one or two buttons, filled from a positional list, and runs at most one
 * stored callback per showing. set_info picks the layout through is_one_btn and clears
 * do_callback_, which the click handlers and hide_internal test before calling anything. Widgets
 * must be handed over through set_widgets before set_info uses them.
 */
#include "src/app/common_popup.h"

#include "engine/core/game_object.h"
#include "src/app/sound_helper.h"
#include "src/core/lang_mgr.h"
#include "src/core/layout_refresh.h"
#include "src/core/util_input.h"
#include "src/core/util_mgr.h"

void common_popup::set_widgets(const widgets& in_w) {
  txt_title_ = in_w.txt_title;
  txt_desc_ = in_w.txt_desc;
  btn_no_ = in_w.btn_no;
  btn_close_ = in_w.btn_close;
  txt_yes_ = in_w.txt_yes;
}

bool common_popup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 8) return false;
  const auto& u = util_mgr::instance();
  u.set_text(txt_title_.get(), u.convert_to_type<std::string>(in_obj_list, 0, ""), "");
  u.set_text(txt_desc_.get(), u.convert_to_type<std::string>(in_obj_list, 1, ""), "");
  callback_ok_ = u.convert_to_type<logic::enums::callback_with_obj>(in_obj_list, 2, nullptr);
  obj_ok_ = u.convert_to_type<obj_list>(in_obj_list, 3, nullptr);
  callback_cancel_ = u.convert_to_type<logic::enums::callback_with_obj>(in_obj_list, 4, nullptr);
  obj_cancel_ = u.convert_to_type<obj_list>(in_obj_list, 5, nullptr);
  is_hide_using_back_btn_ = u.convert_to_type<bool>(in_obj_list, 6, true);
  const bool use_close_btn = u.convert_to_type<bool>(in_obj_list, 7, false);
  do_callback_ = false;
  // Both branches set the same widgets and flag, so a reused popup keeps nothing from its previous
  // layout. The close button's slot 7 counts only with two buttons.
  if (!is_one_btn()) {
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

void common_popup::onClickYes() {
  if (did_click_) return;
  if (!do_callback_ && callback_ok_) {
    // Marked before the call, so a hide from inside the callback can't run it again.
    do_callback_ = true;
    auto cb = callback_ok_;
    cb(obj_ok_);
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

void common_popup::onClickNo() {
  if (did_click_) return;
  if (!do_callback_ && callback_cancel_) {
    do_callback_ = true;
    auto cb = callback_cancel_;
    cb(obj_cancel_);
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

void common_popup::onCloseClick() {
  if (did_click_) return;
  // With one button, closing is the same as accepting.
  if (is_one_btn()) {
    onClickYes();
    return;
  }
  // With two buttons no callback runs here, and do_callback_ stays false for hide_internal to
  // judge.
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

bool common_popup::hide_internal() {
  // Hiding unanswered accepts only when no cancel callback exists. With both set, neither runs:
  // closing is then no answer at all.
  if (!do_callback_ && !callback_cancel_ && callback_ok_) {
    do_callback_ = true;
    auto cb = callback_ok_;
    cb(obj_ok_);
  }
  return popup::hide_internal();
}

void common_popup::update() {
  // Enter takes the yes path in both layouts.
  if (!did_click_ && util_input::instance().is_enter_pressed()) onClickYes();
}

void common_popup::dispose() {
  popup::dispose();
  // Cleared so the popup no longer holds what the callbacks and argument lists refer to.
  callback_ok_ = nullptr;
  callback_cancel_ = nullptr;
  obj_ok_ = nullptr;
  obj_cancel_ = nullptr;
}
