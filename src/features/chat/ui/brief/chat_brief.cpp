/*
 * Shows one chat message at a time in a strip and keeps the wait for the next one going. Messages
 * come in through the chat manager's events: onChatBriefRefresh filters them, refresh shows or
 * hides the strip, and a new message that was shown restarts the manager's timer. onStateClick
 * writes the on/off state in two places: is_view_ picks the button's face, while the manager's
 * switch decides whether messages are accepted. The stored chat_info_ serves to recognise repeats
 * and to redraw name and crown when ranks change.
 */
#include "src/features/chat/ui/brief/chat_brief.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/ui/chat_widgets.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/net/http_connect_best.h"

namespace ns_chat::brief {

namespace {

chat_mgr& chat() { return chat_mgr::instance(); }

}  // namespace

void chat_brief::set_widgets(const parts& in_w) {
  strip_ = in_w.strip;
  pic_ = in_w.pic;
  img_crown_ = in_w.img_crown;
  game_obj_me_ = in_w.game_obj_me;
  txt_name_ = in_w.txt_name;
  txt_msg_ = in_w.txt_msg;
  txt_hidden_ = in_w.txt_hidden;
  img_state_ = in_w.img_state;
}

// Needs the widgets already set. refresh_state comes last to give the button its face, which reset
// does not touch.
void chat_brief::awake() {
  util_mgr::instance().set_visible_obj(txt_hidden_.get(), false);
  add_event();
  reset();
  refresh_state();
}

bool chat_brief::add_event() {
  // On false from the base no handler is added; each one added below has its counterpart in
  // remove_event.
  if (!ComponentCustomCallback::add_event()) return false;
  chat_mgr& c = chat();
  c.event_brief_refresh.add(this, &chat_brief::onChatBriefRefresh);
  c.event_ranking_refresh.add(this, &chat_brief::onChatRankingRefresh);
  c.event_block_refresh.add(this, &chat_brief::onChatBlockRefresh);
  c.event_brief_visible.add(this, &chat_brief::onChatBriefVisible);
  if (auto* client = lib_network::http_connect_best::instance())
    client->event_state_change.add(this, &chat_brief::onNetworkStateChange);
  return true;
}

bool chat_brief::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  chat_mgr& c = chat();
  c.event_brief_refresh.remove(this, &chat_brief::onChatBriefRefresh);
  c.event_ranking_refresh.remove(this, &chat_brief::onChatRankingRefresh);
  c.event_block_refresh.remove(this, &chat_brief::onChatBlockRefresh);
  c.event_brief_visible.remove(this, &chat_brief::onChatBriefVisible);
  if (auto* client = lib_network::http_connect_best::instance())
    client->event_state_change.remove(this, &chat_brief::onNetworkStateChange);
  return true;
}

bool chat_brief::reset() {
  // With nothing stored, is_same_info is false, so the next message is drawn even if it is the one
  // just cleared.
  chat_info_.reset();
  const util_mgr& u = util_mgr::instance();
  if (pic_) u.set_visible_obj(pic_.get(), false);
  u.set_visible_obj(img_crown_.get(), false);
  u.set_visible_obj(game_obj_me_.get(), false);
  if (txt_name_) txt_name_->set_text("");
  if (txt_msg_) txt_msg_->set_text("");
  u.set_visible_obj(txt_hidden_.get(), false);
  return true;
}

void chat_brief::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  chat().show_manage(chat_enum::type::NORMAL);
}

void chat_brief::onStateClick() {
  chat_mgr& c = chat();
  if (is_view_) {
    is_view_ = false;
    // Once the switch is off, set_info and onChatBriefRefresh turn messages away, so one that
    // still arrives cannot fill the strip again.
    c.set_use_auto_refresh_timer(false);
    if (ns_timer::timer* t = ns_timer::timer::instance()) t->remove_items(ns_timer::timer_enum::type::CHAT_AUTO_REFRESH);
    reset();
    // Has to follow reset, which hides this label.
    util_mgr::instance().set_visible_obj(txt_hidden_.get(), true);
  } else {
    is_view_ = true;
    // The switch is set before the manager's handler runs, because a message delivered while it is
    // off would be refused.
    c.set_use_auto_refresh_timer(true);
    c.onAutoRefreshTimerComplete();
    util_mgr::instance().set_visible_obj(txt_hidden_.get(), false);
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  refresh_state();
}

bool chat_brief::refresh_state() {
  if (!img_state_) return false;
  // The face shows what a tap will do, not the present state: while messages are shown it is
  // "chat-brief_off". If that sprite is missing, the button turns dark grey in this state and
  // green in the other.
  auto sprite =
      ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::INGAME, is_view_ ? "chat-brief_off" : "chat-brief_on");
  // Noted before the move, as the colour and the result depend on it afterwards.
  const bool has = sprite != nullptr;
  if (has) img_state_->set_sprite(std::move(sprite));
  // Without its sprite the button keeps a plain face, so it can still be pressed.
  img_state_->set_color(has ? engine::color(1.0f, 1.0f, 1.0f, 1.0f)
                            : (is_view_ ? engine::color(0.3f, 0.3f, 0.3f, 0.9f) : engine::color(0.2f, 0.6f, 0.3f, 0.9f)));
  return has;
}

bool chat_brief::set_info(const chat_info_ptr& in_info) {
  if (!in_info || !chat().use_auto_refresh_timer()) return false;
  // Stored before the setters below, since set_me, set_name and set_crown read the message from
  // this field.
  chat_info_ = in_info;
  set_me();
  if (pic_) {
    pic_->set_info(in_info->armor_index(), static_cast<ns_pic::pic_hero::badge_index>(in_info->badge_index()));
    util_mgr::instance().set_visible_obj(pic_.get(), true);
  }
  set_name();
  if (txt_msg_) txt_msg_->set_text(widgets::str_msg(in_info->msg()));
  set_crown();
  refresh_state();
  return true;
}

bool chat_brief::set_me() {
  if (!game_obj_me_ || !chat_info_) return false;
  // The highlight marks the player's own messages, and is switched off again for the next sender.
  game_obj_me_->set_active(chat_info_->uid() == game_info_mgr::instance().uid());
  return true;
}

bool chat_brief::set_name() {
  if (!txt_name_ || !chat_info_) return false;
  // The name "Mina" with the rank tag "12" reads "Mina(12)"; without a tag the text of "RANK_ETC"
  // stands in the brackets. Only the name is shortened and escaped.
  txt_name_->set_text(widgets::str_name(chat_info_->name(), NAME_LEN) + "(" + widgets::str_rank_or_etc(chat_info_->uid()) + ")");
  return true;
}

// Without a stored message the image is left as it is.
bool chat_brief::set_crown() { return chat_info_ && widgets::set_crown(img_crown_.get(), chat_info_->uid()); }

// True only when the strip is really on screen; onChatBriefRefresh restarts the timer on that
// result alone.
bool chat_brief::refresh(const chat_info_ptr& in_info) {
  if (set_info(in_info)) return show();
  hide();
  return false;
}

bool chat_brief::show() {
  if (!strip_) return false;
  strip_->set_active(true);
  return true;
}

bool chat_brief::hide() {
  // Forgotten even without a strip, so the same message counts as new when it comes again and
  // brings the strip back.
  chat_info_.reset();
  if (!strip_) return false;
  strip_->set_active(false);
  return true;
}

void chat_brief::onChatBriefRefresh(const chat_info_ptr& in_info) {
  chat_mgr& c = chat();
  if (!c.use_auto_refresh_timer()) return;
  // While the full chat popup is open the strip stays hidden, and no new wait is started from
  // here.
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::CHAT_MANAGE)) {
    hide();
    return;
  }
  // A repeat changes neither the strip nor the timer.
  if (is_same_info(in_info.get())) return;
  if (refresh(in_info)) c.start_auto_refresh_timer(false, true);
}

// Only the name's tag and the crown depend on the ranking, so picture and text are left alone.
// With no message stored, both calls do nothing.
void chat_brief::onChatRankingRefresh() {
  if (!is_active_and_enabled() || !chat().use_auto_refresh_timer()) return;
  set_name();
  set_crown();
}

void chat_brief::onChatBlockRefresh() {
  chat_mgr& c = chat();
  if (!is_active_and_enabled() || !c.use_auto_refresh_timer()) return;
  // The message on display may come from a player who was just blocked, so it is cleared at once
  // and the manager's timer handler is run without waiting for the timer.
  reset();
  c.onAutoRefreshTimerComplete();
}

void chat_brief::onChatBriefVisible(bool in_is_visible) {
  if (in_is_visible) {
    show();
  } else {
    hide();
  }
}

chat_brief* chat_brief::build(engine::game_object* in_parent, float in_x, float in_y) {
  using kit = popup_template_kit;
  if (!in_parent) return nullptr;
  // The holder stays active (it carries the ticker's switch); the strip inside shows a message.
  engine::game_object* obj = kit::make_box(in_parent, "chat_brief", {in_x, in_y}, {640.0f, 56.0f});
  obj->set_active(false);  // every reference set before it wakes
  auto* ticker = obj->add_component<chat_brief>();
  parts w;
  engine::game_object* strip = kit::make_box(obj, "strip", {-30.0f, 0.0f}, {580.0f, 56.0f});
  strip->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.55f));
  // The click handlers keep this ref instead of the raw pointer and test it on each tap, so
  // nothing is called once it is empty.
  engine::ref<chat_brief> target(ticker);
  strip->add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onClick();
  });
  w.strip = strip;
  auto* me = kit::make_image(strip, "obj_me", {0.0f, 0.0f}, {580.0f, 56.0f});
  me->set_color(engine::color(1.0f, 0.85f, 0.2f, 0.15f));
  // The tint is as large as the strip, so it must not catch the taps meant for the strip's button.
  me->set_raycast_target(false);
  w.game_obj_me = &me->game_obj();
  w.pic = widgets::make_pic_hero(strip, "pic", {-262.0f, 0.0f}, {48.0f, 48.0f});
  w.img_crown = kit::make_image(strip, "img_crown", {-236.0f, 18.0f}, {22.0f, 22.0f});
  w.txt_name = kit::make_text(strip, "txt_name", {-140.0f, 0.0f}, {170.0f, 50.0f}, kit::MIDDLE_LEFT);
  w.txt_msg = kit::make_text(strip, "txt_msg", {110.0f, 0.0f}, {330.0f, 50.0f}, kit::MIDDLE_LEFT);
  // Sits under the holder, as the state button does, so hiding the strip hides neither of them.
  w.txt_hidden = kit::make_text(obj, "txt_hidden", {-30.0f, 0.0f}, {580.0f, 50.0f}, kit::MIDDLE_LEFT);
  w.txt_hidden->set_text(lang_mgr::instance().get_text("CHAT_BRIEF_HIDDEN"));
  auto* state = kit::make_image(obj, "img_state", {292.0f, 0.0f}, {56.0f, 56.0f});
  w.img_state = state;
  state->game_obj().add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onStateClick();
  });
  // Must come before the holder is activated below, because awake already uses these widgets.
  ticker->set_widgets(w);
  strip->set_active(false);  // shown with the first message
  obj->set_active(true);
  return ticker;
}

}  // namespace ns_chat::brief
