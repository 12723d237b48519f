// ns_game_notice::game_notice_connect_mgr: the notices' one request, "notice_get_req", and its
// answer: on success the stored notices are replaced by the answer's rows of six (a row of
// another size is dropped) and, when there was one, event_notice_refresh is raised; a failed
// answer leaves them as they were. Plain process-wide manager, main thread only.
#pragma once

#include <string>
#include <vector>

#include "src/framework/core/event.h"

namespace ns_game_notice {

class game_notice_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_game_notice.game_notice_connect_mgr";
  static constexpr const char* NOTICE_GET = "notice_get_req";
  static constexpr int ROW = 6;

  static game_notice_connect_mgr& instance();

  // False when the main client refuses it.
  bool notice_get();
  void onNoticeGetAns(const std::vector<std::string>* in_items);

  // The notices arrived (the screens rebuild their rows).
  ns_custom::event<void()> event_notice_refresh;

 private:
  game_notice_connect_mgr() = default;
};

}  // namespace ns_game_notice
