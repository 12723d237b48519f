#include "src/features/grow_pass/grow_pass_info_mgr.h"

namespace ns_grow_pass {

grow_pass_info_mgr& grow_pass_info_mgr::instance() {
  static grow_pass_info_mgr mgr;
  return mgr;
}

}  // namespace ns_grow_pass
