/*
 * Checks at init that the symbol's image has been set.
 */
#include "src/framework/widget/stat_symbol.h"

#include "src/framework/core/util_mgr.h"

namespace ns_stat {

void stat_symbol::init() { util_mgr::instance().check_null(TAG, img_.get(), "img"); }

}  // namespace ns_stat
