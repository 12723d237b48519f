// ns_event::event_connect_mgr: the events' two requests to the game server. The general refresh
// lets the server deliver event rewards as mail: its answer, in the game scene, asks the waiting
// mail's count again. The santa_slime2 refresh gives that event's seconds left: the first answer
// that reports it running opens its overview by itself, once in the process; without force the
// request goes out the first time and afterwards only while the event runs. Plain process-wide
// manager, main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ns_event {

// The santa_slime2 answer as read: the result code, and the seconds left (-1 when missing or not
// a number).
struct santa_slime2_refresh_ans {
  int result = -1;
  std::int64_t remain_sec = -1;
  static santa_slime2_refresh_ans of(const std::vector<std::string>* in_items);
};

class event_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_event.event_connect_mgr";
  static constexpr const char* EVENT_REFRESH = "event_refresh_req";
  static constexpr const char* SANTA_SLIME2_REFRESH = "event_santa_slime2_refresh_req";

  static event_connect_mgr& instance();

  // Both flags back to false (a new process's state).
  void init();

  // Whether the request was queued; false before a login or without the main client.
  bool event_refresh();
  void onEventRefreshAns(const std::vector<std::string>* in_items);
  // See the class note; sent again after a time-out instead of ending in the disconnect path.
  bool santa_slime2_refresh(bool in_is_force);
  void onSantaSlime2RefreshAns(const std::vector<std::string>* in_items);

  bool did_santa_slime2_refresh_packet_receive() const { return did_santa_slime2_refresh_packet_receive_; }
  bool did_show_santa_slime2_overview() const { return did_show_santa_slime2_overview_; }

 private:
  event_connect_mgr() = default;

  bool did_santa_slime2_refresh_packet_receive_ = false;
  bool did_show_santa_slime2_overview_ = false;
};

}  // namespace ns_event
