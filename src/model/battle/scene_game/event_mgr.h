// ns_event::event_mgr: the game's six seasonal events as every screen sees them: each with its
// real-time count-down of the seconds left (timer EVENT_COOLTIME_*, unscaled, standing while the
// game is paused), its "running" query, its time-refresh event raised at every whole-second step
// (-1 at the end or a stop) and its overview popup. The server gives a time only to santa_slime2
// (the events feature asks for it); the other five never run. When santa_slime2's count-down ends,
// event_time_santa_slime2_complete asks the events feature to check with the server again.
// Plain process-wide manager, main thread only; nothing is saved.
#pragma once

#include <array>
#include <cstddef>

#include "src/framework/core/enum_table.h"
#include "src/framework/core/event.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/services/game/cooltime_abstract.h"

namespace ns_event {

struct event_enum {
  enum class type { NONE = -1, HALLOWEEN = 0, BLACKBALL = 1, SANTA_SLIME = 2, LUCKY_BAG = 3, DARK_SLIME = 4,
                    SANTA_SLIME2 = 5, END = 6 };
  static constexpr auto TYPE_NAMES = make_enum_table<type>({
      TW_ENUM_ROW(type, NONE),
      TW_ENUM_ROW(type, HALLOWEEN),
      TW_ENUM_ROW(type, BLACKBALL),
      TW_ENUM_ROW(type, SANTA_SLIME),
      TW_ENUM_ROW(type, LUCKY_BAG),
      TW_ENUM_ROW(type, DARK_SLIME),
      TW_ENUM_ROW(type, SANTA_SLIME2),
  });
  static constexpr std::size_t COUNT = static_cast<std::size_t>(type::END);
};

// One event's count-down: each whole-second step raises the event's time refresh on event_mgr.
class event_time_mgr final : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_event.event_time_mgr";

  explicit event_time_mgr(event_enum::type in_event);

  void onComplete(kind in_timer_type) override;
  void onUpdate(kind, float) override {}
  void onUpdateSec(kind in_timer_type) override;

  // Stopped, remaining -1, its timer entry removed, without raising the time refresh.
  void init();
  event_enum::type event() const { return event_; }

 private:
  event_enum::type event_;
};

class event_mgr {
 public:
  static constexpr const char* TAG = "ns_event.event_mgr";
  using delegate_time_refresh = void(float in_remain_sec);
  using delegate_complete = void();

  static event_mgr& instance();

  ns_custom::event<delegate_time_refresh> event_time_halloween_refresh;
  ns_custom::event<delegate_time_refresh> event_time_blackball_refresh;
  ns_custom::event<delegate_time_refresh> event_time_santa_slime_refresh;
  ns_custom::event<delegate_time_refresh> event_time_lucky_bag_refresh;
  ns_custom::event<delegate_time_refresh> event_time_dark_slime_refresh;
  ns_custom::event<delegate_time_refresh> event_time_santa_slime2_refresh;
  // santa_slime2's count-down reached zero (after its time refresh carried -1).
  ns_custom::event<delegate_complete> event_time_santa_slime2_complete;

  // Every count-down stopped and back to -1, quietly (a new process's state).
  void init();

  bool is_halloween_ing() const { return is_ing(event_enum::type::HALLOWEEN); }
  bool is_blackball_ing() const { return is_ing(event_enum::type::BLACKBALL); }
  bool is_santa_slime_ing() const { return is_ing(event_enum::type::SANTA_SLIME); }
  bool is_lucky_bag_ing() const { return is_ing(event_enum::type::LUCKY_BAG); }
  bool is_dark_slime_ing() const { return is_ing(event_enum::type::DARK_SLIME); }
  bool is_santa_slime2_ing() const { return is_ing(event_enum::type::SANTA_SLIME2); }
  // Whether that event's count-down runs; false for NONE and END.
  bool is_ing(event_enum::type in_event) const;

  // Opens that event's overview by index, without parameters (it refuses while the event is not
  // running).
  bool show_overview_halloween() const { return show_overview(event_enum::type::HALLOWEEN); }
  bool show_overview_blackball() const { return show_overview(event_enum::type::BLACKBALL); }
  bool show_overview_santa_slime() const { return show_overview(event_enum::type::SANTA_SLIME); }
  bool show_overview_lucky_bag() const { return show_overview(event_enum::type::LUCKY_BAG); }
  bool show_overview_dark_slime() const { return show_overview(event_enum::type::DARK_SLIME); }
  bool show_overview_santa_slime2() const { return show_overview(event_enum::type::SANTA_SLIME2); }
  bool show_overview(event_enum::type in_event) const;
  static ns_popup::popup_enum::index overview_index(event_enum::type in_event);

  // Raise that event's time refresh with the value; false without a listener.
  bool dispatch_time_halloween_refresh(float in_remain) const { return event_time_halloween_refresh.raise(in_remain); }
  bool dispatch_time_blackball_refresh(float in_remain) const { return event_time_blackball_refresh.raise(in_remain); }
  bool dispatch_time_santa_slime_refresh(float in_remain) const {
    return event_time_santa_slime_refresh.raise(in_remain);
  }
  bool dispatch_time_lucky_bag_refresh(float in_remain) const { return event_time_lucky_bag_refresh.raise(in_remain); }
  bool dispatch_time_dark_slime_refresh(float in_remain) const {
    return event_time_dark_slime_refresh.raise(in_remain);
  }
  bool dispatch_time_santa_slime2_refresh(float in_remain) const {
    return event_time_santa_slime2_refresh.raise(in_remain);
  }
  bool dispatch_time_refresh(event_enum::type in_event, float in_remain) const;
  // That event's time refresh (null for NONE and END), for screens that serve several events.
  ns_custom::event<delegate_time_refresh>* time_refresh(event_enum::type in_event);
  const ns_custom::event<delegate_time_refresh>* time_refresh(event_enum::type in_event) const;

  // The count-down of that event; null for NONE and END.
  event_time_mgr* time(event_enum::type in_event);
  const event_time_mgr* time(event_enum::type in_event) const;
  // santa_slime2's seconds from the server: shown at once, then a positive value (re)starts its
  // count-down for that long and 0 or less stops it. True when the count-down runs afterwards.
  bool set_santa_slime2_remain_sec(float in_remain_sec);

 private:
  event_mgr();

  std::array<event_time_mgr, event_enum::COUNT> times_;
};

}  // namespace ns_event
