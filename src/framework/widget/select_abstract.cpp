/*
 * Checks the label reference at init and writes label text, with an empty string as fallback
 * argument.
 */
#include "src/framework/widget/select_abstract.h"

#include "src/framework/core/util_mgr.h"

void select_abstract::init() { util_mgr::instance().check_null(TAG, txt_.get(), "txt"); }

bool select_abstract::set_text(const std::string& in_str) {
  return util_mgr::instance().set_text(txt_.get(), in_str, "");
}
