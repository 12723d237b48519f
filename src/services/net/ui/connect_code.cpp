/*
 * Takes the code out of the opening parameters, keeps it as a string and mirrors it in the label;
 * the copy button reads the kept string, not the label.
 */
#include "src/services/net/ui/connect_code.h"

#include "engine/platform/application.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_user_account {

bool connect_code::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  std::string code = util_mgr::instance().unpack<std::string>(in_obj_list, 0, std::string());
  if (code.empty()) return false;
  // Reached only with a non-empty code, so a refused list leaves the earlier code and label as
  // they were.
  code_ = std::move(code);
  if (txt_code_) txt_code_->set_text(code_);
  return true;
}

void connect_code::onCopyClick() {
  if (did_click_ || code_.empty()) return;
  engine::application::set_clipboard_text(code_);
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("COPY_NOTICE"));
}

}  // namespace ns_user_account
