// ns_attendance::attendance_connect_mgr: the attendance requests to the game server and their
// answers. The server owns the calendar: "attendance_refresh_req" reports each track's current
// day, whether it is taken and the seconds to the next day; the take requests carry no day and
// answer the day the server took, whose row the client then grants from its own table. Plain
// process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ns_attendance {

using answer_items = std::vector<std::string>;

// One track's row of the refresh answer: the current day (-1 when not a number), today's reward
// taken (only the integer 1), and for the normal track the seconds to the next day.
struct attendance_track_row {
  int day = -1;
  bool is_taken = false;
  int remain_sec = -1;
};

// Reads the refresh answer's two blocks: rows of three fields (normal) and of two (newbie), each
// up to "end". A block's first row counts; a block without rows reads none.
class util_packet_retrieve {
 public:
  static constexpr const char* TAG = "ns_attendance.util_packet_retrieve";

  // From after io_index; on return io_index names the block's "end". False for no rows.
  bool normal_retrieve(const answer_items* in_items, int& io_index, attendance_track_row& out_row) const;
  bool newbie_retrieve(const answer_items* in_items, int& io_index, attendance_track_row& out_row) const;
};

// The answer of a take: "|result|day".
struct attendance_take_ans {
  int result = -1;
  int day = -1;
  static attendance_take_ans parse(const answer_items* in_items);
};

class attendance_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_attendance.attendance_connect_mgr";

  static attendance_connect_mgr& instance();

  // Asks for the state. An automatic ask waits for the quest ATTENDANCE_VIEW; false without a
  // user id or when the request is not sent.
  bool refresh(bool in_is_auto);
  // Asks to take today's normal reward (no local test: the popup offers only a takable day).
  bool take_normal();
  // The same for the newbie track, once the contents gate is open (else its notice, nothing sent).
  bool take_newbie();
  // The contents gate with its notice.
  bool check_take_newbie_enable() const;

  void onRefreshAns(const answer_items* in_items);
  void onTakeNormalAns(const answer_items* in_items);
  void onTakeNewbieAns(const answer_items* in_items);

  // Grants the day's row: the reward, an automatic save, its toast and the level-up sound. False
  // for a day below 1, without a row, or a reward that was refused.
  bool take_reward_normal(int in_day);
  bool take_reward_newbie(int in_day);

  const util_packet_retrieve& util_retrieve() const { return *util_retrieve_; }

 private:
  attendance_connect_mgr() : util_retrieve_(std::make_unique<util_packet_retrieve>()) {}

  std::unique_ptr<util_packet_retrieve> util_retrieve_;
};

}  // namespace ns_attendance
