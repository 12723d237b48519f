#include "src/features/grow_pass/grow_pass_mgr.h"

namespace ns_grow_pass {

grow_pass_mgr& grow_pass_mgr::instance() {
  static grow_pass_mgr mgr;
  return mgr;
}

}  // namespace ns_grow_pass
