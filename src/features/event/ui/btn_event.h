// ns_event::btn_event: an event's button on a screen: visible exactly while the event runs (its
// time refresh shows it above 0 seconds and hides it otherwise); a tap plays the click sound and
// opens the event's overview. btn_santa_slime2 and btn_dark_slime are the two the screens hold
// (only santa_slime2 ever runs). count_santa_slime2: the event goods SANTA_SLIME2 the player holds,
// redrawn on each change of that goods (or of all goods) while it is active.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/model/battle/scene_game/event_mgr.h"
#include "src/model/player/goods_enum.h"

namespace engine {
class game_object;
}

namespace ns_event {

class btn_event : public ns_custom::callback::ComponentCustomCallback {
 public:
  bool add_event() override;
  bool remove_event() override;
  // Shown exactly while the event's count-down runs.
  bool refresh();
  void onTimeRefresh(float in_remain_sec);
  void onClick();
  bool hide();
  bool show();

  event_enum::type event() const { return event_; }

 protected:
  explicit btn_event(event_enum::type in_event) : event_(in_event) {}
  void awake() override;

 private:
  event_enum::type event_;
};

class btn_santa_slime2 final : public btn_event {
 public:
  static constexpr const char* TAG = "ns_event.btn_santa_slime2";
  btn_santa_slime2() : btn_event(event_enum::type::SANTA_SLIME2) {}

  // The button as the HUD places it, under the parent at that position; null without a parent.
  static btn_santa_slime2* build(engine::game_object* in_parent, float in_x, float in_y);
};

class btn_dark_slime final : public btn_event {
 public:
  static constexpr const char* TAG = "ns_event.btn_dark_slime";
  btn_dark_slime() : btn_event(event_enum::type::DARK_SLIME) {}
};

class count_santa_slime2 final : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_event.count_santa_slime2";

  bool add_event() override;
  bool remove_event() override;
  // False without the label; else the goods count with thousands separators from 1000 on.
  bool refresh();
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_type);

  void set_txt_count(engine::ui::text* in_txt) { txt_count_ = in_txt; }
  engine::ui::text* txt_count() const { return txt_count_.get(); }

  // The counter under the parent at that position: a label; null without a parent.
  static count_santa_slime2* build(engine::game_object* in_parent, float in_x, float in_y);

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_count_;
};

}  // namespace ns_event
