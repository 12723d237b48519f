/*
 * Passes typed text from the field to the chat's send event, by button or Return key. Off mobile,
 * update() polls each frame and either sends or puts the focus back.
 */
#include "src/features/chat/ui/manage/input_msg.h"

#include "src/features/chat/chat_mgr.h"
#include "src/framework/core/util_input.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/net/platform_mgr.h"

namespace ns_chat::manage {

void input_msg::set_msg(const std::string&) {
  if (input_text_) input_text_->set_text("");
}

void input_msg::onSendClick() {
  const std::string text = msg();
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (text.empty()) {
    notices.show_error_notice("CHAT_INPUT_HELP");
    return;
  }
  chat_mgr& chat = chat_mgr::instance();
  // Tested before dispatching, so that with no listener the typed text stays in the field instead
  // of being cleared unsent.
  if (chat.event_send.empty()) {
    notices.show_error_notice("ERROR_NONE");
    return;
  }
  chat.dispatch_send(text);
  set_msg("");
  select_input();
}

bool input_msg::select_input() {
  // Mobile is left out, so sending there does not activate the field again.
  if (!input_text_ || ns_platform::platform_mgr::instance().is_mobile()) return false;
  input_text_->activate();
  return true;
}

void input_msg::update() {
  if (ns_platform::platform_mgr::instance().is_mobile()) return;
  if (util_input::instance().is_enter_pressed()) {
    onSendClick();
  } else {
    select_input();
  }
}

}  // namespace ns_chat::manage
