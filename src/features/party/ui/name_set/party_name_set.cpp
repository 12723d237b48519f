/*
 * Edits one slot's name: set_info() picks the slot and fills the input, and confirming hands the
 * text to party_save_info_mgr, which stores it and tells the views.
 */
#include "src/features/party/ui/name_set/party_name_set.h"

#include "src/features/party/party_popup_params.h"
#include "src/features/party/party_save_info_mgr.h"
#include "src/framework/core/utf16_text.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"

namespace ns_party::name_set {

void party_name_set::init() { util_mgr::instance().check_null(TAG, input_name_.get(), "input_name"); }

bool party_name_set::set_info(const obj_list& in_obj_list) {
  const slot_params* p = params_of<slot_params>(in_obj_list);
  if (!p || p->slot < 0) return false;
  const party_save_info* info = party_save_info_mgr::instance().get_item(p->slot);
  if (!info) return false;
  // Stored only once the slot is known to exist, so a refused opening leaves the earlier slot_
  // untouched.
  slot_ = p->slot;
  // Uses the raw name, not name_using_default(); otherwise confirming an unnamed slot would store
  // the default text as its name.
  set_input_name(info->name());
  return true;
}

void party_name_set::onConfirmClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (!check_enable()) return;
  // The store checks the length and slot again, and the popup stays open if it refuses.
  if (party_save_info_mgr::instance().name_set(slot_, str_name())) hide(true);
}

bool party_name_set::check_enable() const {
  if (utf16_text::length(str_name()) <= NAME_LENGTH) return true;
  ns_notice::notice_mgr::instance().show_error_notice("SLOT_NAME_ERROR_LENGTH");
  return false;
}

bool party_name_set::set_input_name(const std::string& in_text) {
  if (!input_name_) return false;
  input_name_->set_text_without_notify(in_text);
  return true;
}

std::string party_name_set::str_name() const { return input_name_ ? input_name_->get_text() : std::string(); }

}  // namespace ns_party::name_set
