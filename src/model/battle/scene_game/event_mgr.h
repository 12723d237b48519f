// ns_event::event_mgr: the game's time-limited events as the battle sees them.
// least form: the event table and its server refresh come with the events; until then no event
// count-down runs.
#pragma once

namespace ns_event {

class event_mgr {
 public:
  static constexpr const char* TAG = "ns_event.event_mgr";

  static event_mgr& instance() {
    static event_mgr instance_;
    return instance_;
  }

  // Back to a new process's state: no event runs.
  void init() { santa_slime2_end_sec_ = 0.0; }
  // The santa_slime2 event's count-down runs.
  bool is_santa_slime2_ing() const { return santa_slime2_end_sec_ > 0.0; }

 private:
  event_mgr() = default;
  double santa_slime2_end_sec_ = 0.0;
};

}  // namespace ns_event
