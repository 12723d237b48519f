/*
 * Passes failure texts to notice_mgr and drops its answer, so the result is false whether or not a
 * toast came up.
 */
#include "src/services/app/notice/util_fail_msg.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_notice {

bool util_fail_msg::show_text(const char* in_key) {
  notice_mgr::instance().show_error_notice_using_str(lang_mgr::instance().get_text(in_key));
  return false;
}

bool util_fail_msg::show_error() {
  notice_mgr::instance().show_error_notice("");
  return false;
}

}  // namespace ns_notice
