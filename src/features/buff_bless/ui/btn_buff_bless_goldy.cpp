/*
 * Builds and drives a HUD button that is shown and hidden by the blessing's time event alone.
 * build wires an inactive object and then activates it; awake subscribes and hides it again, and
 * the next event with time left brings it back. The red dot reads a flag kept in buff_bless_mgr,
 * so it outlasts the button itself.
 */
#include "src/features/buff_bless/ui/btn_buff_bless_goldy.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/time_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/buff_bless/buff_bless_mgr.h"

namespace ns_buff_bless {

void btn_buff_bless_goldy::awake() {
  util_mgr::instance().check_null(TAG, txt_time_.get(), "txt_time");
  add_event();
  refresh_alarm();
  // The subscription has to survive this hiding, because the event handler is what shows the
  // object again. A blessing already running therefore appears at its next time event.
  game_obj().set_active(false);
}

bool btn_buff_bless_goldy::add_event() {
  // If the base refuses, no listener is added, so this subscription goes along with the base's own
  // state.
  if (!ComponentCustomCallback::add_event()) return false;
  buff_bless_mgr::instance().event_buff_goldy_time_refresh.add(this, &btn_buff_bless_goldy::onBuffGoldyTimeRefresh);
  return true;
}

bool btn_buff_bless_goldy::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  // The event belongs to a process-wide manager that outlives the button, so a listener left
  // behind would point to a destroyed component.
  buff_bless_mgr::instance().event_buff_goldy_time_refresh.remove(this,
                                                                  &btn_buff_bless_goldy::onBuffGoldyTimeRefresh);
  return true;
}

void btn_buff_bless_goldy::onBuffGoldyTimeRefresh(float in_remain_sec) {
  // Covers 0, NaN and the -1 raised after the countdown has stopped.
  if (!(in_remain_sec > 0.0f)) {
    game_obj().set_active(false);
    return;
  }
  game_obj().set_active(true);
  if (txt_time_) {
    // The cast drops the fraction: 59.9 is shown as 59 seconds, and 0.5 keeps the button visible
    // with 0.
    txt_time_->set_text(ns_time::time_mgr::instance().time_to_str_num(static_cast<int>(in_remain_sec)));
  }
}

void btn_buff_bless_goldy::onClick() {
  // Must come before refresh_alarm below, which reads this flag to turn the red dot off.
  buff_bless_mgr::instance().set_did_show_goldy_overview(true);
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::BUFF_BLESS_OVERVIEW_GOLDY, nullptr);
  refresh_alarm();
}

bool btn_buff_bless_goldy::refresh_alarm() {
  if (!game_obj_alarm_) return false;
  game_obj_alarm_->set_active(!buff_bless_mgr::instance().did_show_goldy_overview());
  return true;
}

btn_buff_bless_goldy* btn_buff_bless_goldy::build(engine::game_object* in_parent, float in_x, float in_y) {
  using kit = popup_template_kit;
  if (!in_parent) return nullptr;
  engine::game_object* obj = kit::make_box(in_parent, "btn_buff_bless_goldy", {in_x, in_y}, {120.0f, 64.0f});
  obj->set_active(false);  // every reference set before it wakes
  obj->add_component<engine::ui::image>()->set_color(engine::color(0.85f, 0.65f, 0.1f, 1.0f));
  auto* btn = obj->add_component<btn_buff_bless_goldy>();
  auto* txt = kit::make_text(obj, "txt_time", {0.0f, -12.0f}, {116.0f, 30.0f});
  txt->set_alignment(engine::ui::text_anchor::middle_center);
  txt->set_font_size(18);
  btn->set_txt_time(txt);
  auto* alarm = kit::make_image(obj, "alarm", {52.0f, 24.0f}, {16.0f, 16.0f});
  alarm->set_color(engine::color(0.9f, 0.1f, 0.1f, 1.0f));
  // The dot lies over the button, so it must let taps through to it.
  alarm->set_raycast_target(false);
  btn->set_game_obj_alarm(&alarm->game_obj());
  // The click handler holds a ref instead of the raw pointer, so a click that arrives after the
  // component is gone does nothing.
  engine::ref<btn_buff_bless_goldy> target(btn);
  obj->add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onClick();
  });
  obj->set_active(true);  // wakes, subscribes and hides itself
  return btn;
}

}  // namespace ns_buff_bless
