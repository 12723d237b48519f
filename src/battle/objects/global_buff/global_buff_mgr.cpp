#include "src/battle/objects/global_buff/global_buff_mgr.h"

namespace ns_global_buff {

global_buff_mgr& global_buff_mgr::instance() {
  static global_buff_mgr mgr;
  return mgr;
}

}  // namespace ns_global_buff
