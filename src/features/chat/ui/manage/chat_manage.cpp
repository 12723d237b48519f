/*
 * Runs the chat popup with its message page, input field and block list button, and takes over
 * from the ticker while open. set_info stops the ticker's timer and hides its strip, update then
 * asks for new messages at its own interval, and hide_internal hands the work back to the ticker.
 * The popup opens only with an online session and closes when a network event finds it offline.
 * build wires the parts together: the list and arrow go to the page, the field to the input
 * component, and page and input to the popup.
 */
#include "src/features/chat/ui/manage/chat_manage.h"

#include "engine/core/app.h"
#include "engine/resources/templates.h"
#include "src/features/chat/chat_connect_mgr.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/chat_popup_params.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"

namespace ns_chat::manage {

void chat_manage::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, part_normal_.get(), "part_normal");
  u.check_null(TAG, input_.get(), "input_msg");
}

bool chat_manage::add_event() {
  // If the base refuses, the network handler is not added; remove_event is gated the same way.
  if (!popup::add_event()) return false;
  if (auto* client = lib_network::http_connect_best::instance())
    client->event_state_change.add(this, &chat_manage::onNetworkStateChange);
  return true;
}

bool chat_manage::remove_event() {
  if (!popup::remove_event()) return false;
  if (auto* client = lib_network::http_connect_best::instance())
    client->event_state_change.remove(this, &chat_manage::onNetworkStateChange);
  return true;
}

void chat_manage::onNetworkStateChange(bool) {
  // The session's own answer counts, not the event's argument, so a change that leaves it online
  // does not close the chat.
  if (!ns_network::session::instance().is_online(true)) hide(true);
}

bool chat_manage::set_info(const obj_list& in_obj_list) {
  // Both refusals come before any side effect, so a popup that does not open leaves the ticker and
  // its timer running and adds nothing to the quest count.
  if (!ns_network::session::instance().is_online(true)) return false;
  const chat_manage_params* p = params_of<chat_manage_params>(in_obj_list);
  if (!p) return false;
  set_part(p->type);
  // Pending ticker refreshes are dropped because update does the refreshing from here on;
  // hide_internal starts them again.
  if (ns_timer::timer* t = ns_timer::timer::instance()) t->remove_items(ns_timer::timer_enum::type::CHAT_AUTO_REFRESH);
  chat_mgr::instance().dispatch_brief_visible(false);
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::CHAT_VIEW, 1);
  chat_connect_mgr::instance().block_get();
  return true;
}

void chat_manage::update() {
  // Unscaled time keeps the refresh going at the same pace when the game's time is slowed or
  // stopped.
  since_refresh_ += app().unscaled_delta_time();
  if (since_refresh_ < AUTO_REFRESH_SEC) return;
  // Set to zero instead of reduced by the interval, so a long stall is not made up for: after a
  // frame lasting three intervals one refresh goes out, not three.
  since_refresh_ = 0.0f;
  chat_mgr::instance().dispatch_auto_refresh();
}

void chat_manage::onClickTab(chat_enum::type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

// Called on opening and on each tab tap. False without the page, though the type is stored even
// then.
bool chat_manage::set_part(chat_enum::type in_type) {
  type_ = in_type;
  // The public channel is the only page; its first showing happens once per popup.
  return part_normal_ && part_normal_->refresh();
}

void chat_manage::onBlockListClick() {
  // Stops the tap before the sound and before the second popup is asked for.
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  chat_mgr::instance().show_block_manage();
}

bool chat_manage::hide_internal() {
  // When the base does not hide the popup, the ticker must stay stopped, so nothing below runs.
  if (!popup::hide_internal()) return false;
  chat_mgr& chat = chat_mgr::instance();
  // The ticker's switch is respected: if the player turned it off, closing the chat does not start
  // its refreshes again.
  if (chat.use_auto_refresh_timer()) chat.onAutoRefreshTimerComplete();
  chat.dispatch_brief_visible(true);
  return true;
}

void chat_manage::dispose() {
  // Detached before the base is disposed, so a late network event cannot call into a closed popup.
  remove_event();
  popup::dispose();
}

void chat_manage::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  const lang_mgr& texts = lang_mgr::instance();
  auto* window = kit::make_popup_window(in_root, {760.0f, 700.0f});
  auto* p = in_root.add_component<chat_manage>();
  kit::make_text(window, "txt_title", {0.0f, 315.0f}, {500.0f, 50.0f}, kit::CENTRED)->set_text(texts.get_text("CHAT"));
  kit::make_button(window, "btn_close", {330.0f, 315.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick,
                   {80.0f, 60.0f}, "X");
  auto* contents = kit::make_box(window, "contents", {0.0f, -25.0f}, {740.0f, 630.0f});
  auto* tab = kit::make_box(contents, "tab", {-250.0f, 275.0f}, {220.0f, 60.0f});
  kit::make_button(tab, "item_normal", {0.0f, 0.0f}, p, &chat_manage::onClickTabNormal, {200.0f, 56.0f},
                   texts.get_text("CHAT"));
  kit::make_button(contents, "btn_block_list", {250.0f, 275.0f}, p, &chat_manage::onBlockListClick, {220.0f, 56.0f},
                   texts.get_text("CHAT_BLOCK_LIST"));
  auto* page = kit::make_box(contents, "part_normal", {0.0f, -35.0f}, {740.0f, 540.0f});
  auto* rows = kit::make_list<normal::list>(page, normal::list::ITEM_TEMPLATE, {0.0f, 45.0f}, {720.0f, 420.0f});
  auto* part = page->add_component<normal::part_normal>();
  auto* arrow_obj = kit::make_box(page, "arrow_recent", {300.0f, -130.0f}, {80.0f, 80.0f});
  arrow_obj->add_component<engine::ui::image>()->set_color(engine::color(0.2f, 0.5f, 0.9f, 0.9f));
  kit::make_label(*arrow_obj)->set_text("v");
  auto* arrow = arrow_obj->add_component<arrow_recent>();
  auto* dot = kit::make_image(arrow_obj, "img_alarm", {30.0f, 30.0f}, {20.0f, 20.0f});
  dot->set_color(engine::color(1.0f, 0.2f, 0.2f, 1.0f));
  arrow->set_img_alarm(dot);
  // The tap handler tests this ref, so it does nothing once the page is gone.
  engine::ref<normal::part_normal> part_ref(part);
  arrow_obj->add_component<engine::ui::button>()->on_click().add([part_ref] {
    if (part_ref) part_ref->onArrowClick();
  });
  // Starts hidden; arrow_recent::show activates the whole object.
  arrow_obj->set_active(false);
  part->set_widgets(rows, arrow);
  auto* field_box = kit::make_box(page, "input_msg", {-90.0f, -215.0f}, {540.0f, 70.0f});
  field_box->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.9f));
  auto* field = field_box->add_component<engine::ui::input_field>();
  auto* field_text = kit::make_text(field_box, "Text", {0.0f, 0.0f}, {520.0f, 60.0f}, kit::MIDDLE_LEFT);
  // Tags the player types are shown as plain characters in the field instead of changing how it
  // looks.
  field_text->set_supports_rich_text(false);
  field->set_text_component(field_text);
  field->set_character_limit(input_msg::CHARACTER_LIMIT);
  auto* input = field_box->add_component<input_msg>();
  input->set_input_text(field);
  // The button calls the input component directly, so sending does not pass through the popup.
  kit::make_button(page, "btn_send", {280.0f, -215.0f}, input, &input_msg::onSendClick, {160.0f, 70.0f},
                   texts.get_text("CHAT_SEND"));
  p->set_widgets(part, input);
}

// The list asks for its rows by this name, so the template has to be registered before a chat
// popup fills its list.
void chat_manage::register_templates() { engine::templates::add(normal::list::ITEM_TEMPLATE, &normal::item::build); }

}  // namespace ns_chat::manage
