// ns_mission::daily::mission_daily_connect_mgr: the daily missions' server request. The day's
// boundary belongs to the game server: "mission_daily_refresh_req" answers whether the daily
// missions are to be cleared now and the seconds to the next reset, which the reset countdown
// counts down before asking again. Plain process-wide manager, main thread only.
#pragma once

#include <string>
#include <vector>

namespace ns_mission::daily {

// The answer "|result|is_reset|seconds to reset".
struct mission_daily_refresh_ans {
  int result = -1;
  bool is_reset = false;
  int remain_sec = -1;

  // Result -1 for a missing answer; is_reset only for the integer 1; seconds -1 when missing.
  static mission_daily_refresh_ans parse(const std::vector<std::string>* in_items);
};

class mission_daily_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_mission.daily.mission_daily_connect_mgr";

  static mission_daily_connect_mgr& instance();

  // Sends {uid, db_idx}, unique; false without a user id, a client, or when the client refuses
  // it (the same request still queued).
  bool refresh();
  // Result 1 only: the countdown takes the seconds (more than 0 runs it, else it stops), and a
  // reset clears every daily record, with the reset notice once the contents are open.
  void onRefreshAns(const std::vector<std::string>* in_items);

 private:
  mission_daily_connect_mgr() = default;
};

}  // namespace ns_mission::daily
