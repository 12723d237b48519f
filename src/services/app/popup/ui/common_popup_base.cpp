/*
 * Reads the six shared parameters into texts and callbacks, then lets one callback at most run per
 * showing. read_common_info clears do_callback_ and report sets it.
 */
#include "src/services/app/popup/ui/common_popup_base.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/util_mgr.h"

bool common_popup_base::read_common_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 8) return false;
  const auto& u = util_mgr::instance();
  u.set_text(txt_title_.get(), u.unpack<std::string>(in_obj_list, 0, ""), "");
  u.set_text(txt_desc_.get(), u.unpack<std::string>(in_obj_list, 1, ""), "");
  callback_ok_ = u.unpack<logic::enums::callback_with_obj>(in_obj_list, 2, nullptr);
  obj_ok_ = u.unpack<obj_list>(in_obj_list, 3, nullptr);
  callback_cancel_ = u.unpack<logic::enums::callback_with_obj>(in_obj_list, 4, nullptr);
  obj_cancel_ = u.unpack<obj_list>(in_obj_list, 5, nullptr);
  do_callback_ = false;
  return true;
}

void common_popup_base::report(answer in_answer) {
  const bool is_ok = in_answer == answer::OK;
  const logic::enums::callback_with_obj& callback = is_ok ? callback_ok_ : callback_cancel_;
  if (do_callback_ || !callback) return;
  // Set before the call, so that a callback which closes this popup cannot run a second one
  // through hide_internal, and one which shows it again keeps the freshly cleared flag.
  do_callback_ = true;
  // A copy: the callback may show this popup again and replace the stored one.
  auto cb = callback;
  cb(is_ok ? obj_ok_ : obj_cancel_);
}

void common_popup_base::report_and_close(answer in_answer) {
  if (did_click_) return;
  // Comes before hide because the derived hide_internal may report too, and the first callback to
  // run wins.
  report(in_answer);
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

void common_popup_base::dispose() {
  popup::dispose();
  callback_ok_ = nullptr;
  callback_cancel_ = nullptr;
  obj_ok_ = nullptr;
  obj_cancel_ = nullptr;
}
