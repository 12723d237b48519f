/*
 * Turns a count into digits and hands the text to util_mgr, passing back its answer.
 */
#include "src/framework/widget/alarm_count.h"

#include <string>

#include "src/framework/core/util_mgr.h"

bool alarm_count::set_count(int in_count) { return set_text(std::to_string(in_count < 0 ? 0 : in_count)); }

bool alarm_count::set_text(std::string_view in_str) {
  return util_mgr::instance().set_text(txt_count_.get(), in_str, "");
}
