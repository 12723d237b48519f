// ns_event::overview::event_overview: an event's overview popup: the time left ("BUFF_BLESS_GOLDY_TIME"
// with the seconds as "{3}D {0}:{1}:{2}", "{0}:{1}:{2}" or "{1}:{2}") and a description. It opens
// only while its event runs (set_info refuses otherwise, so nothing opens), rewrites its time at
// each whole second and fades out when the event ends. Opened by index without parameters.
// event_overview_santa_slime2 describes the event's stage-clear drop and its limit;
// event_overview_dark_slime has no description. The four other events' overviews are this base:
// their events never run, so they never open.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/model/battle/scene_game/event_mgr.h"
#include "src/services/app/popup/popup.h"

namespace engine {
class game_object;
}

namespace ns_event::overview {

class event_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_event.overview.event_overview";

  // False while the event does not run; else the time is set (the list is not read).
  bool set_info(const obj_list& in_obj_list) override;
  // False without the label, while the event does not run or with no seconds left.
  bool set_time();
  virtual bool set_desc() { return false; }
  void onTimeRefresh(float in_remain_sec);

  void set_event(event_enum::type in_event) { event_ = in_event; }
  event_enum::type event() const { return event_; }
  void set_txt_time(engine::ui::text* in_txt) { txt_time_ = in_txt; }
  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }
  engine::ui::text* txt_time() const { return txt_time_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

  // The template of that event's overview with this base.
  static void build(engine::game_object& in_root, event_enum::type in_event);
  // The templates of the four overviews without a screen of their own.
  static void build_halloween(engine::game_object& in_root) { build(in_root, event_enum::type::HALLOWEEN); }
  static void build_blackball(engine::game_object& in_root) { build(in_root, event_enum::type::BLACKBALL); }
  static void build_santa_slime(engine::game_object& in_root) { build(in_root, event_enum::type::SANTA_SLIME); }
  static void build_lucky_bag(engine::game_object& in_root) { build(in_root, event_enum::type::LUCKY_BAG); }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // The window, its labels and close button, laid out for p.
  static void make_window(engine::game_object& in_root, event_overview* in_p, const char* in_title_key);

 private:
  event_enum::type event_ = event_enum::type::NONE;
  engine::ref<engine::ui::text> txt_time_;
  engine::ref<engine::ui::text> txt_desc_;
};

class event_overview_santa_slime2 final : public event_overview {
 public:
  static constexpr const char* TAG = "ns_event.overview.event_overview_santa_slime2";
  event_overview_santa_slime2() { set_event(event_enum::type::SANTA_SLIME2); }
  // "EVENT_HALLOWEEN_DESC_4" with the most the stage clears give an account (util_reward), with thousands separators in #FFCC00.
  bool set_desc() override;

  static void build(engine::game_object& in_root);

 protected:
  void init() override;
};

class event_overview_dark_slime final : public event_overview {
 public:
  static constexpr const char* TAG = "ns_event.overview.event_overview_dark_slime";

  event_overview_dark_slime() { set_event(event_enum::type::DARK_SLIME); }

  static void build(engine::game_object& in_root);
};

}  // namespace ns_event::overview
