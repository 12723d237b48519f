// ns_offline_mode::offline_mode_connect_mgr: the offline reward's two requests to the game server:
// the seconds the player was away ("offline_time_get_req"), handed to the reward rule, and the
// moment the player leaves ("offline_time_set_req", which nothing in the game sends). Plain
// process-wide manager, no state, main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ns_offline_mode {

// The answer of "offline_time_get_req": its result code and the seconds away (-1 when absent or
// not a number).
struct time_get_answer {
  int result = -1;
  std::int64_t sec = -1;
  static time_get_answer parse(const std::vector<std::string>* in_items);
};

class offline_mode_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_offline_mode.offline_mode_connect_mgr";

  static offline_mode_connect_mgr& instance();

  // False before the first stage is cleared (the quest STAGE_CLEAR_1_1) or when the main client
  // refuses the request.
  bool time_get();
  void onTimeGetAns(const std::vector<std::string>* in_items);
  bool time_set();

 private:
  offline_mode_connect_mgr() = default;
};

}  // namespace ns_offline_mode
