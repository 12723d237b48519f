/*
 * Fills a confirm dialog from a positional list and reports the answer through one of two
 * callbacks. set_info stores texts, callbacks and their arguments, then clears do_callback_.
 * Confirm, close and hide_internal each check that flag, so one showing runs at most one callback.
 * dispose drops the stored callbacks and arguments.
 */
#include "src/app/common_confirm_popup.h"

#include "src/app/sound_helper.h"
#include "src/core/layout_refresh.h"
#include "src/core/util_input.h"
#include "src/core/util_mgr.h"

bool common_confirm_popup::set_info(const obj_list& in_obj_list) {
  // Slots 0 to 7 are read below, so a list of 7 is refused and the earlier state stays untouched.
  if (!in_obj_list || in_obj_list->size() < 8) return false;
  const auto& u = util_mgr::instance();
  u.set_text(txt_title_.get(), u.convert_to_type<std::string>(in_obj_list, 0, ""), "");
  u.set_text(txt_desc_.get(), u.convert_to_type<std::string>(in_obj_list, 1, ""), "");
  callback_ok_ = u.convert_to_type<logic::enums::callback_with_obj>(in_obj_list, 2, nullptr);
  obj_ok_ = u.convert_to_type<obj_list>(in_obj_list, 3, nullptr);
  callback_cancel_ = u.convert_to_type<logic::enums::callback_with_obj>(in_obj_list, 4, nullptr);
  obj_cancel_ = u.convert_to_type<obj_list>(in_obj_list, 5, nullptr);
  const std::string confirm = u.convert_to_type<std::string>(in_obj_list, 6, "");
  // An empty label leaves the button's current text, including one set by an earlier call.
  if (!confirm.empty()) u.set_text(txt_btn_confirm_.get(), confirm, "");
  is_hide_using_back_btn_ = u.convert_to_type<bool>(in_obj_list, 7, true);
  do_callback_ = false;
  layout_refresh::dispatch_refresh();
  return true;
}

void common_confirm_popup::onClickConfirm() {
  if (did_click_) return;
  if (!do_callback_ && callback_ok_) {
    do_callback_ = true;
    // The flag is set and the callback copied first, so a callback that hides or refills this
    // popup neither repeats nor destroys itself mid-call.
    auto cb = callback_ok_;
    cb(obj_ok_);
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

void common_confirm_popup::onCloseClick() {
  if (did_click_) return;
  if (!do_callback_ && callback_cancel_) {
    do_callback_ = true;
    auto cb = callback_cancel_;
    cb(obj_cancel_);
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

bool common_confirm_popup::hide_internal() {
  // Hiding with no answer given counts as a cancel.
  if (!do_callback_ && callback_cancel_) {
    do_callback_ = true;
    auto cb = callback_cancel_;
    cb(obj_cancel_);
  }
  return popup::hide_internal();
}

void common_confirm_popup::update() {
  if (!did_click_ && util_input::instance().is_enter_pressed()) onClickConfirm();
}

void common_confirm_popup::dispose() {
  popup::dispose();
  callback_ok_ = nullptr;
  callback_cancel_ = nullptr;
  obj_ok_ = nullptr;
  obj_cancel_ = nullptr;
}
