#include "src/features/message_box/message_box_info_mgr.h"

#include "src/features/message_box/message_box_mgr.h"

namespace ns_message_box {

message_box_info_mgr& message_box_info_mgr::instance() {
  static message_box_info_mgr mgr;
  return mgr;
}

void message_box_info_mgr::set_alarm_count(int in_count) {
  alarm_count_ = in_count < 0 ? -1 : in_count;
  message_box_mgr::instance().dispatch_count_refresh();
}

}  // namespace ns_message_box
