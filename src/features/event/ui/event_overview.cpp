/*
 * Builds the event overview popups and keeps their remaining time current. A build function adds
 * the popup component, lays out the window through make_window and hands the labels over. When the
 * popup is opened, set_info checks that the event runs and writes the first time; after that
 * onTimeRefresh rewrites it or closes the popup. The event type links these steps, since the
 * subscription, the running check and the time are all looked up through it.
 */
#include "src/features/event/ui/event_overview.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/scene_game/util_reward.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"

namespace ns_event::overview {

// --- event_overview ---

void event_overview::init() {
  util_mgr::instance().check_null(TAG, txt_time_.get(), "txt_time");
  util_mgr::instance().check_null(TAG, txt_desc_.get(), "txt_desc");
}

bool event_overview::add_event() {
  if (!popup::add_event()) return false;
  // event_ has to be set before this and stay the same until remove_event, which finds the refresh
  // to leave through the same field.
  if (auto* e = event_mgr::instance().time_refresh(event_)) e->add(this, &event_overview::onTimeRefresh);
  return true;
}

bool event_overview::remove_event() {
  if (!popup::remove_event()) return false;
  if (auto* e = event_mgr::instance().time_refresh(event_)) e->remove(this, &event_overview::onTimeRefresh);
  return true;
}

bool event_overview::set_info(const obj_list&) {
  if (!event_mgr::instance().is_ing(event_)) return false;
  // Its result is not passed on: a missing time label does not keep the popup from opening.
  set_time();
  return true;
}

bool event_overview::set_time() {
  const event_time_mgr* time = event_mgr::instance().time(event_);
  // Written as a negated comparison, so a NaN is refused along with zero and negative values.
  if (!txt_time_ || !time || !time->is_playing() || !(time->cooltime_remain_sec() > 0.0f)) return false;
  // The cast drops the fraction: 59.9 s left is shown as 59 seconds.
  const std::string t = ns_time::time_mgr::instance().time_to_str_num(static_cast<int>(time->cooltime_remain_sec()));
  txt_time_->set_text(lang_mgr::fill_placeholder(lang_mgr::instance().get_text("BUFF_BLESS_GOLDY_TIME"), 0, t));
  return true;
}

void event_overview::onTimeRefresh(float in_remain_sec) {
  // Also while it is still fading in; not once it has begun to close.
  if (!game_obj().active_in_hierarchy() || state() == ns_popup::popup_enum::state::HIDING) return;
  // Zero or less means the event is over, so the popup closes and its last time text is left as it
  // was.
  if (!(in_remain_sec > 0.0f)) {
    hide(true);
    return;
  }
  set_time();
}

// Works for the base and the derived popups alike: it sets the two labels that init() checks, but
// neither the event nor the description text.
void event_overview::make_window(engine::game_object& in_root, event_overview* in_p, const char* in_title_key) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {560.0f, 420.0f});
  auto* title = kit::make_text(window, "txt_title", {0.0f, 170.0f}, {520.0f, 50.0f});
  title->set_alignment(engine::ui::text_anchor::middle_center);
  title->set_text(lang_mgr::instance().get_text(in_title_key));
  auto* time = kit::make_text(window, "txt_time", {0.0f, 120.0f}, {520.0f, 40.0f});
  time->set_alignment(engine::ui::text_anchor::middle_center);
  in_p->set_txt_time(time);
  auto* desc = kit::make_text(window, "txt_desc", {0.0f, -20.0f}, {520.0f, 220.0f});
  // Lets the colour that set_desc puts on the number take effect.
  desc->set_supports_rich_text(true);
  desc->set_alignment(engine::ui::text_anchor::middle_left);
  in_p->set_txt_desc(desc);
  // The upcast makes the target's type match the class that onCloseClick belongs to.
  kit::make_button(window, "btn_close", {0.0f, -170.0f}, static_cast<ns_popup::popup*>(in_p),
                   &ns_popup::popup::onCloseClick);
}

void event_overview::build(engine::game_object& in_root, event_enum::type in_event) {
  auto* p = in_root.add_component<event_overview>();
  // The base starts with event NONE, so the type must be given here; the derived popups set theirs
  // in the constructor.
  p->set_event(in_event);
  make_window(in_root, p, "EVENT");
}

// --- event_overview_santa_slime2 ---

void event_overview_santa_slime2::init() {
  event_overview::init();
  // The description does not depend on the time left, so it is written once here and not at each
  // refresh.
  set_desc();
}

bool event_overview_santa_slime2::set_desc() {
  engine::ui::text* desc = txt_desc();
  if (!desc) return false;
  const util_mgr& u = util_mgr::instance();
  // From the inside out: the limit becomes text with separators, is coloured, and then fills
  // placeholder 0.
  desc->set_text(lang_mgr::fill_placeholder(lang_mgr::instance().get_text("EVENT_HALLOWEEN_DESC_4"), 0,
                                            u.str_color(u.str_num(ns_scene_game::util_reward::SANTA_SLIME2_TAKE_MAX), "#FFCC00")));
  return true;
}

void event_overview_santa_slime2::build(engine::game_object& in_root) {
  make_window(in_root, in_root.add_component<event_overview_santa_slime2>(), "EVENT_SANTA_SLIME2");
}

// --- event_overview_dark_slime ---

void event_overview_dark_slime::build(engine::game_object& in_root) {
  // set_desc is not overridden, so the description label stays without text, and the title is the
  // general "EVENT".
  make_window(in_root, in_root.add_component<event_overview_dark_slime>(), "EVENT");
}

}  // namespace ns_event::overview
