/*
 * Switches the page's visibility through util_mgr, leaving the refresh flags alone.
 */
#include "src/framework/widget/part_abstract.h"

#include "src/framework/core/util_mgr.h"

bool part_abstract::set_visible(bool in_is_visible) {
  return util_mgr::instance().set_visible_obj(this, in_is_visible);
}
