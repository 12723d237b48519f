/*
 * Lays out the options popup and links its controls to the managers behind them. The popup keeps
 * no copy of a setting: a handler writes to game_info_mgr, and the refresh functions read the
 * value back to redraw titles, marks and sliders. A volume is redrawn by its handler at once,
 * while the toggles are redrawn through the events subscribed in add_event. Button handlers pass
 * through click() first, which drops input the popup is not ready for. build creates the widgets
 * and delivers them with set_widgets, and the refresh functions skip a widget that is null.
 */
#include "src/features/option/ui/option.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "src/features/game_notice/ui/game_notice_manage.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/message_box/message_box_mgr.h"
#include "src/features/option/option_rules.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/shell/review_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_connect_mgr.h"

namespace ns_option {

namespace {

using index = ns_popup::popup_enum::index;
using layer = ns_popup::popup_enum::layer;

ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }

const char* title_key(option::volume in_volume) {
  return in_volume == option::volume::BGM ? "OPTION_BGM" : "OPTION_SOUND_EFFECT";
}

// A button of that size with an image and a "Text" label, calling in_click on each click.
engine::ui::button* make_click_button(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                      engine::vec2 in_size, std::function<void()> in_click) {
  using kit = popup_template_kit;
  auto* obj = kit::make_box(in_parent, in_name, in_pos, in_size);
  obj->add_component<engine::ui::image>();
  auto* btn = obj->add_component<engine::ui::button>();
  kit::make_label(*obj);
  btn->on_click().add(std::move(in_click));
  return btn;
}

const char* toggle_key(option::setting in_setting) {
  switch (in_setting) {
    case option::setting::DAMAGE: return "OPTION_DAMAGE";
    case option::setting::EFFECT: return "OPTION_EFFECT";
    case option::setting::LOW_SPEC: return "OPTION_LOW_SPEC";
  }
  // Reached only by a value outside the three named settings, which a cast could produce.
  return "";
}

}  // namespace

option::option() {
  hide_when_click_dark_layer_ = true;
  is_hide_using_back_btn_ = true;
}

// The two texts are held twice, as plain pointers in widgets_ and as the refs that init and
// set_info read, so both copies have to be set together.
void option::set_widgets(const widgets& in_widgets) {
  widgets_ = in_widgets;
  txt_version_ = in_widgets.txt_version;
  txt_help_ = in_widgets.txt_help;
}

// Draws the controls once from the stored settings; set_info draws them again, since the values
// may have changed by then.
void option::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_version_.get(), "txt_version");
  u.check_null(TAG, txt_help_.get(), "txt_help");
  refresh_volume(volume::BGM);
  refresh_volume(volume::EFFECT);
  refresh_toggles();
}

// Subscribes only when the base class accepts the call, and remove_event follows the same rule.
// The two lists must stay in step: an event added here needs a removal there with the same object
// and method, because the events belong to managers outside this popup.
bool option::add_event() {
  if (!popup::add_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_damage_use_refresh.add(this, &option::refresh_toggles);
  hub.event_effect_use_refresh.add(this, &option::refresh_toggles);
  hub.event_low_spec_use_refresh.add(this, &option::refresh_toggles);
  ns_message_box::message_box_mgr& box = ns_message_box::message_box_mgr::instance();
  box.event_count_refresh.add(this, &option::refresh_mail_dot);
  box.event_refresh.add(this, &option::refresh_mail_dot);
  return true;
}

bool option::remove_event() {
  if (!popup::remove_event()) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_damage_use_refresh.remove(this, &option::refresh_toggles);
  hub.event_effect_use_refresh.remove(this, &option::refresh_toggles);
  hub.event_low_spec_use_refresh.remove(this, &option::refresh_toggles);
  ns_message_box::message_box_mgr& box = ns_message_box::message_box_mgr::instance();
  box.event_count_refresh.remove(this, &option::refresh_mail_dot);
  box.event_refresh.remove(this, &option::refresh_mail_dot);
  return true;
}

bool option::set_info(const obj_list& in_obj_list) {
  // The struct is empty, so only its presence counts; without it the opening is refused before any
  // text changes.
  if (!params_of<params>(in_obj_list)) return false;
  const lang_mgr& texts = lang_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  if (txt_version_) txt_version_->set_text(texts.get_text("GAME_VERSION") + " : " + conf::CLIENT_VERSION());
  if (txt_help_) {
    const bool is_guest = game_info_mgr::instance().is_guest();
    // For a player who is not a guest the label is hidden and its text is left alone, so whatever
    // it held before does not show.
    u.set_visible_obj(&txt_help_->game_obj(), is_guest);
    if (is_guest) {
      u.set_color(txt_help_.get(), "#FF0000");
      txt_help_->set_text(texts.get_text("GUEST_WARNING"));
    }
  }
  refresh_volume(volume::BGM);
  refresh_volume(volume::EFFECT);
  refresh_toggles();
  refresh_mail_dot();
  return true;
}

float option::current_value(volume in_volume) {
  const game_info_mgr& g = game_info_mgr::instance();
  return in_volume == volume::BGM ? g.sound_volume_bgm() : g.sound_volume_effect();
}

bool option::is_on(setting in_setting) {
  const game_info_mgr& g = game_info_mgr::instance();
  switch (in_setting) {
    case setting::DAMAGE: return g.use_damage();
    case setting::EFFECT: return g.use_effect();
    case setting::LOW_SPEC: return g.use_low_spec();
  }
  return false;
}

// The figure is worked out from the stored value at each call: with 0.5 stored, volume_percent
// gives 50 and the label reads the title, a space and a white 50.
std::string option::str_volume_title(volume in_volume) {
  return lang_mgr::instance().get_text(title_key(in_volume)) + " " +
         util_mgr::instance().str_color(std::to_string(volume_percent(current_value(in_volume))), "#FFFFFF");
}

// Both the slider and the mute button end here, so clamping, storing and redrawing happen in one
// place; a value of 1.2 is stored as 1. It does not call click(), so dragging the slider plays no
// click sound.
void option::onSliderValueChanged(volume in_volume, float in_value) {
  const float value = std::clamp(in_value, 0.0f, 1.0f);
  game_info_mgr& g = game_info_mgr::instance();
  if (in_volume == volume::BGM) {
    g.set_sound_volume_bgm(value);
  } else {
    g.set_sound_volume_effect(value);
  }
  refresh_volume(in_volume);
}

void option::onVolumeBtnClick(volume in_volume) {
  if (!click()) return;
  // The level before muting is not remembered: a volume of 0.8 goes to 0 on the first click and
  // comes back as 0.5 on the second.
  onSliderValueChanged(in_volume, current_value(in_volume) > 0.0f ? 0.0f : VALUE_DEFAULT);
}

// Nothing is redrawn here, because refresh_toggles runs from the three setting events that
// add_event subscribes to.
void option::onToggleClick(setting in_setting) {
  if (!click()) return;
  game_info_mgr& g = game_info_mgr::instance();
  switch (in_setting) {
    case setting::DAMAGE: g.set_use_damage(!g.use_damage()); break;
    case setting::EFFECT: g.set_use_effect(!g.use_effect()); break;
    case setting::LOW_SPEC:
      // Only switching low-spec mode on touches the other two settings. Switching it off leaves
      // them as they are, since their earlier state is not recorded, and the player turns them on
      // again one by one.
      if (g.use_low_spec()) {
        g.set_use_low_spec(false);
      } else {
        g.set_use_low_spec(true);
        g.set_use_damage(false);
        g.set_use_effect(false);
      }
      break;
  }
}

void option::refresh_volume(volume in_volume) {
  const volume_widgets& w = in_volume == volume::BGM ? widgets_.bgm : widgets_.effect;
  const float value = current_value(in_volume);
  if (w.txt_title) w.txt_title->set_text(str_volume_title(in_volume));
  // Compares the value itself, not the rounded per cent: at 0.004 the title shows 0, yet the muted
  // mark stays hidden and the mute button still treats the volume as audible.
  if (w.img_off) util_mgr::instance().set_visible_obj(&w.img_off->game_obj(), value <= 0.0f);
  // Set without a notification, because the slider's callback leads to onSliderValueChanged, which
  // calls this function again.
  if (w.slider) w.slider->set_value_without_notify(value);
}

void option::refresh_toggles() {
  const lang_mgr& texts = lang_mgr::instance();
  // Pairs each setting with its widgets so that one loop draws them all. Whichever event arrived,
  // the three are redrawn together, which suits low-spec mode, where one click can change all of
  // them.
  for (const auto& [s, w] : {std::pair{setting::DAMAGE, widgets_.damage}, std::pair{setting::EFFECT, widgets_.effect_use},
                             std::pair{setting::LOW_SPEC, widgets_.low_spec}}) {
    const bool on = is_on(s);
    if (w.img_off) util_mgr::instance().set_visible_obj(&w.img_off->game_obj(), !on);
    if (w.txt) w.txt->set_text(texts.get_text(toggle_key(s)) + " " + texts.get_text(on ? "ON" : "OFF"));
  }
}

void option::refresh_mail_dot() {
  const ns_message_box::message_box_info_mgr& box = ns_message_box::message_box_info_mgr::instance();
  // Either count is enough: an alarm count of 0 with a count of 2 still shows the dot.
  if (widgets_.mail_dot) widgets_.mail_dot->set_active(box.alarm_count() > 0 || box.count() > 0);
}

// The guard is asked before the sound, so a refused click stays silent. A caller must do nothing
// more when this returns false.
bool option::click() {
  if (did_click()) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  return true;
}

void option::onReviewClick() {
  if (click()) ns_review::review_mgr::instance().check_show_review_request(true, false);
}

void option::onMailClick() {
  if (click()) game_mgr::instance().send_mail();
}

void option::onFacebookClick() {
  if (click()) engine::application::open_url(logic::enums::URL_FACEBOOK());
}

// The credits: the running battle scene's controller changes to the credit scene.
void option::onDeveloperClick() {
  if (!click()) return;
  // Hidden before the change is sent, so the options popup is not left open over the credit scene.
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::OPTION, true);
  game_event_mgr::instance().dispatch_scene_change(ns_scene::scene_enum::index::CREDIT);
}

// The coupon entry, behind the quest chain's contents gate.
void option::onCouponClick() {
  if (!click()) return;
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::COUPON_USE, obj_list());
}

// The language and resolution lists have no popup rows in this game: their buttons only click.
void option::onLangSelectClick() { click(); }

void option::onAccountClick() {
  if (click()) popups().show_internal(index::ACCOUNT_MANAGE, nullptr, layer::NONE);
}

void option::onResolutionClick() { click(); }

void option::onSaveClick() {
  // click() is evaluated first, so during a boss battle the button still sounds but no save is
  // started.
  if (!click() || ns_stage::stage_mgr::instance().check_boss_battle_ing()) return;
  // The save starts from the callback given to the session check, not from the click itself.
  ns_network::session::instance().check_exception([this](const obj_list& in_list) { onSave(in_list); }, nullptr,
                                                  false);
}

// The progress popup opens only after the manager has accepted the request. On false the player
// gets an error notice instead, and the options popup stays open for another try.
void option::onSave(const obj_list&) {
  if (!ns_save_data::save_data_connect_mgr::instance().load(ns_save_data::save_data_enum::load_type::SAVE, false,
                                                            true)) {
    ns_notice::notice_mgr::instance().show_error_notice_using_str("save fail");
    return;
  }
  popups().show_internal(index::SAVE_ING, nullptr, layer::NONE);
}

void option::onSleepModeClick() {
  if (!click()) return;
  const lang_mgr& texts = lang_mgr::instance();
  // The answer arrives later, when this popup may already be gone, so the callback holds a ref and
  // tests it rather than relying on a bare this.
  engine::ref<option> self(this);
  popups().show_common_confirm_popup(
      texts.get_text("SLEEP_MODE"), texts.get_text("SLEEP_MODE_CONFIRM"),
      [self](const obj_list& in_list) {
        if (self) self.get()->onSleepModeConfirm(in_list);
      },
      nullptr, nullptr, nullptr, texts.get_text("CONFIRM"), true);
}

void option::onSleepModeConfirm(const obj_list&) {
  hide(true);
  battle_mgr::instance().set_is_sleep_mode(true);
}

void option::onMessageBoxClick() {
  if (!click()) return;
  hide(true);
  popups().hide(index::OPTION, true);
  // The mailbox opens by its index (its own feature builds it).
  popups().show(index::MESSAGE_BOX_MANAGE, nullptr);
}

void option::onNoticeClick() {
  if (!click()) return;
  hide(true);
  popups().show(index::GAME_NOTICE_MANAGE, ns_popup::popup::with(ns_game_notice::game_notice_manage::params{}));
}

// Places everything on a 640 by 900 window from top to bottom: the version and guest lines, two
// volume boxes, three toggles and the menu grid. The widget pointers are gathered in w on the way
// and given to the popup at the end.
void option::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {640.0f, 900.0f});
  auto* p = in_root.add_component<option>();
  widgets w;
  w.txt_version = kit::make_text(window, "txt_version", {0.0f, 410.0f}, {600.0f, 40.0f}, kit::CENTRED);
  w.txt_help = kit::make_text(window, "txt_help", {0.0f, 365.0f}, {600.0f, 40.0f}, kit::CENTRED);
  // Copied into every slider, mute and toggle callback, which tests it before calling the popup.
  engine::ref<option> target(p);
  // This helper may capture by reference because it is used only inside build. The callbacks it
  // creates run after build has returned, so they copy target and in_volume instead.
  const auto make_volume = [&](const char* in_name, float in_y, volume in_volume) {
    volume_widgets v;
    auto* box = kit::make_box(window, in_name, {0.0f, in_y}, {600.0f, 90.0f});
    v.txt_title = kit::make_text(box, "txt_title", {-150.0f, 25.0f}, {280.0f, 40.0f}, kit::MIDDLE_LEFT);
    auto* slider_obj = kit::make_box(box, "slider", {-40.0f, -20.0f}, {420.0f, 30.0f});
    slider_obj->add_component<engine::ui::image>()->set_color(engine::color(0.25f, 0.25f, 0.25f, 1.0f));
    auto* fill = kit::make_image(slider_obj, "fill", {0.0f, 0.0f}, {420.0f, 30.0f});
    fill->set_color(engine::color(0.4f, 0.7f, 1.0f, 1.0f));
    v.slider = slider_obj->add_component<engine::ui::slider>();
    v.slider->set_fill_rect(&engine::ui::rect_transform::of(fill->game_obj()));
    v.slider->on_value_changed().add([target, in_volume](float in_value) {
      if (target) target.get()->onSliderValueChanged(in_volume, in_value);
    });
    auto* mute = make_click_button(box, "btn_mute", {230.0f, -20.0f}, {80.0f, 60.0f}, [target, in_volume] {
      if (target) target.get()->onVolumeBtnClick(in_volume);
    });
    // A child of the mute button, so it lies over it; refresh_volume shows it when the value is
    // zero.
    v.img_off = kit::make_image(&mute->game_obj(), "img_off", {0.0f, 0.0f}, {60.0f, 60.0f});
    v.img_off->set_color(engine::color(0.8f, 0.1f, 0.1f, 0.8f));
    return v;
  };
  w.bgm = make_volume("bgm", 290.0f, volume::BGM);
  w.effect = make_volume("effect", 190.0f, volume::EFFECT);
  const auto make_toggle = [&](const char* in_name, float in_y, setting in_setting) {
    toggle_widgets t;
    auto* btn = make_click_button(window, in_name, {0.0f, in_y}, {560.0f, 60.0f}, [target, in_setting] {
      if (target) target.get()->onToggleClick(in_setting);
    });
    t.img_off = kit::make_image(&btn->game_obj(), "img_off", {250.0f, 0.0f}, {40.0f, 40.0f});
    t.img_off->set_color(engine::color(0.3f, 0.3f, 0.3f, 1.0f));
    // make_click_button gives the button a label child that is looked up here by its name. If it
    // is not found, txt stays null and refresh_toggles leaves the text out.
    engine::transform* label = btn->game_obj().transform().find("Text");
    t.txt = label ? label->game_obj().get_component<engine::ui::text>() : nullptr;
    return t;
  };
  w.damage = make_toggle("menu_damage", 100.0f, setting::DAMAGE);
  w.effect_use = make_toggle("menu_effect", 30.0f, setting::EFFECT);
  w.low_spec = make_toggle("menu_low_spec", -40.0f, setting::LOW_SPEC);
  const lang_mgr& texts = lang_mgr::instance();
  struct menu {
    const char* name;
    void (option::*handler)();
    const char* key;
  };
  // The order of the rows decides each button's place in the grid, so inserting one shifts all
  // those after it.
  const menu menus[] = {
      {"btn_review", &option::onReviewClick, "OPTION_REVIEW"},   {"btn_mail", &option::onMailClick, "OPTION_MAIL"},
      {"btn_facebook", &option::onFacebookClick, "OPTION_COMMUNITY"}, {"btn_developer", &option::onDeveloperClick, "OPTION_CREDIT"},
      {"btn_coupon", &option::onCouponClick, "OPTION_COUPON"},   {"btn_lang", &option::onLangSelectClick, "OPTION_LANG"},
      {"btn_account", &option::onAccountClick, "OPTION_ACCOUNT"}, {"btn_resolution", &option::onResolutionClick, "OPTION_RESOLUTION"},
      {"btn_save", &option::onSaveClick, "OPTION_SAVE"},         {"btn_sleep", &option::onSleepModeClick, "SLEEP_MODE"},
      {"btn_message_box", &option::onMessageBoxClick, "OPTION_MESSAGE_BOX"},
      {"btn_notice", &option::onNoticeClick, "OPTION_NOTICE"},
  };
  for (int i = 0; i < static_cast<int>(std::size(menus)); ++i) {
    // Three columns, filled row by row: the remainder picks the column and the quotient the row.
    // Index 10, the mailbox, gets column 1 and row 3, which is x 0 and y -130 - 225 = -355.
    const engine::vec2 pos{-190.0f + 190.0f * static_cast<float>(i % 3), -130.0f - 75.0f * static_cast<float>(i / 3)};
    auto* btn = kit::make_button(window, menus[i].name, pos, p, menus[i].handler, {180.0f, 60.0f},
                                 texts.get_text(menus[i].key));
    // Recognised by its handler and not by its index, so the dot stays with the mailbox button
    // when the table is reordered.
    if (menus[i].handler == &option::onMessageBoxClick) {
      auto* dot = kit::make_image(&btn->game_obj(), "img_dot", {80.0f, 25.0f}, {20.0f, 20.0f});
      dot->set_color(engine::color(1.0f, 0.1f, 0.1f, 1.0f));
      w.mail_dot = &dot->game_obj();
    }
  }
  // onCloseClick belongs to the base class, so the pointer is cast to popup to match the method's
  // type.
  kit::make_button(window, "btn_close", {280.0f, 420.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {60.0f, 60.0f});
  // Copies the struct, so this has to come after the last widget is stored in w.
  p->set_widgets(w);
}

}  // namespace ns_option
