/*
 * Checks the three shared references under the tag passed in, so a report names the concrete row
 * type.
 */
#include "src/framework/widget/stat_item_base.h"

#include "src/framework/core/util_mgr.h"

namespace ns_stat {

void stat_item_base::check_references(const char* in_tag) const {
  const util_mgr& u = util_mgr::instance();
  u.check_null(in_tag, symbol_.get(), "symbol");
  u.check_null(in_tag, txt_name_.get(), "txt_name");
  u.check_null(in_tag, txt_value_.get(), "txt_value");
}

}  // namespace ns_stat
