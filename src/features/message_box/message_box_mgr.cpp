#include "src/features/message_box/message_box_mgr.h"

namespace ns_message_box {

message_box_mgr& message_box_mgr::instance() {
  static message_box_mgr mgr;
  return mgr;
}

}  // namespace ns_message_box
