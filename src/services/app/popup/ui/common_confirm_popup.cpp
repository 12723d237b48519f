/*
 * Fills the question popup from its parameter list and lets the Enter key stand in for the confirm
 * button. Closing reports cancel unless a callback has already run in this showing.
 */
#include "src/services/app/popup/ui/common_confirm_popup.h"

#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_input.h"
#include "src/framework/core/util_mgr.h"

bool common_confirm_popup::set_info(const obj_list& in_obj_list) {
  if (!read_common_info(in_obj_list)) return false;
  const auto& u = util_mgr::instance();
  // Index 6 exists here, since read_common_info refuses lists shorter than eight.
  const std::string confirm = u.unpack<std::string>(in_obj_list, 6, "");
  if (!confirm.empty()) u.set_text(txt_btn_confirm_.get(), confirm, "");
  is_hide_using_back_btn_ = u.unpack<bool>(in_obj_list, 7, true);
  layout_refresh::dispatch_refresh();
  return true;
}

// Every way of closing other than confirm answers cancel.
bool common_confirm_popup::hide_internal() {
  report(answer::CANCEL);
  return popup::hide_internal();
}

void common_confirm_popup::update() {
  if (!did_click_ && util_input::instance().is_enter_pressed()) onClickConfirm();
}
