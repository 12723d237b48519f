/*
 * Keeps an event button and an event goods counter in step with the model. Both are built
 * inactive, given what they need, and then activated, so that awake finds them complete. There
 * they subscribe first and draw the current state once, since the subscription only reports later
 * changes. From then on the callbacks do the work: remaining seconds switch the button on or off,
 * and goods changes rewrite the counter.
 */
#include "src/features/event/ui/btn_event.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_event {

// --- btn_event ---

void btn_event::awake() {
  add_event();
  refresh();
}

bool btn_event::add_event() {
  // When the base reports false, the callback is not added, so it goes in only together with the
  // base's own registration; remove_event mirrors this.
  if (!ComponentCustomCallback::add_event()) return false;
  // An event without a time refresh is left unsubscribed, and the button keeps the state that
  // refresh() gave it in awake.
  if (auto* e = event_mgr::instance().time_refresh(event_)) e->add(this, &btn_event::onTimeRefresh);
  return true;
}

bool btn_event::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  if (auto* e = event_mgr::instance().time_refresh(event_)) e->remove(this, &btn_event::onTimeRefresh);
  return true;
}

bool btn_event::refresh() { return event_mgr::instance().is_ing(event_) ? show() : hide(); }

void btn_event::onTimeRefresh(float in_remain_sec) {
  // 0.5 s left still shows the button; exactly 0 hides it.
  if (in_remain_sec > 0.0f) {
    show();
  } else {
    hide();
  }
}

void btn_event::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // A tap that comes just after the event has ended opens nothing, because the overview's set_info
  // refuses an event that is not running.
  ns_popup::popup_mgr::instance().show(event_mgr::overview_index(event_), nullptr);
}

bool btn_event::hide() {
  game_obj().set_active(false);
  return true;
}

bool btn_event::show() {
  game_obj().set_active(true);
  return true;
}

btn_santa_slime2* btn_santa_slime2::build(engine::game_object* in_parent, float in_x, float in_y) {
  using kit = popup_template_kit;
  if (!in_parent) return nullptr;
  engine::game_object* obj = kit::make_box(in_parent, "btn_santa_slime2", {in_x, in_y}, {120.0f, 64.0f});
  obj->set_active(false);  // every reference set before it wakes
  obj->add_component<engine::ui::image>()->set_color(engine::color(0.8f, 0.15f, 0.2f, 1.0f));
  auto* btn = obj->add_component<btn_santa_slime2>();
  auto* txt = kit::make_text(obj, "txt_event", {0.0f, 0.0f}, {116.0f, 40.0f});
  txt->set_alignment(engine::ui::text_anchor::middle_center);
  txt->set_font_size(18);
  txt->set_text(lang_mgr::instance().get_text("EVENT"));
  // The click handler holds a ref and tests it before use, so a tap does nothing once that ref is
  // empty.
  engine::ref<btn_santa_slime2> target(btn);
  obj->add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onClick();
  });
  obj->set_active(true);  // wakes, subscribes and shows itself only while the event runs
  return btn;
}

// --- count_santa_slime2 ---

void count_santa_slime2::awake() {
  util_mgr::instance().check_null(TAG, txt_count_.get(), "txt_count");
  add_event();
  refresh();
}

bool count_santa_slime2::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &count_santa_slime2::onGoodsRefresh);
  return true;
}

bool count_santa_slime2::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &count_santa_slime2::onGoodsRefresh);
  return true;
}

bool count_santa_slime2::refresh() {
  // Keeps a goods change from writing through an empty label reference.
  if (!txt_count_) return false;
  txt_count_->set_text(util_mgr::instance().str_num(ns_user::user_info_mgr::instance().santa_slime2()));
  return true;
}

void count_santa_slime2::onGoodsRefresh(ns_goods::goods_enum::goods_type in_type) {
  using goods = ns_goods::goods_enum::goods_type;
  // A change that arrives while the counter is inactive is dropped here, not kept for later.
  if (!is_active_and_enabled()) return;
  // NONE: every goods changed.
  if (in_type == goods::SANTA_SLIME2 || in_type == goods::NONE) refresh();
}

count_santa_slime2* count_santa_slime2::build(engine::game_object* in_parent, float in_x, float in_y) {
  using kit = popup_template_kit;
  if (!in_parent) return nullptr;
  engine::game_object* obj = kit::make_box(in_parent, "count_santa_slime2", {in_x, in_y}, {200.0f, 40.0f});
  // Stays inactive until the label is set: awake calls refresh() right away, which draws nothing
  // without one.
  obj->set_active(false);
  auto* count = obj->add_component<count_santa_slime2>();
  auto* txt = kit::make_text(obj, "txt_count", {0.0f, 0.0f}, {196.0f, 36.0f});
  txt->set_alignment(engine::ui::text_anchor::middle_right);
  count->set_txt_count(txt);
  obj->set_active(true);
  return count;
}

}  // namespace ns_event
