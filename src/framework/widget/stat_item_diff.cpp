/*
 * Checks all four references here, because this row derives straight from the engine component and
 * not from stat_item_base.
 */
#include "src/framework/widget/stat_item_diff.h"

#include "src/framework/core/util_mgr.h"

namespace ns_stat {

void stat_item_diff::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, symbol_.get(), "symbol");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_value_.get(), "txt_value");
  u.check_null(TAG, txt_diff_.get(), "txt_diff");
}

}  // namespace ns_stat
