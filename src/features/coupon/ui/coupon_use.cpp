/*
 * Builds the coupon popup and guards its two actions, paste and confirm. Confirm checks the length
 * and passes the text to coupon_connect_mgr; this popup never sees the answer itself. did_click_
 * is the lock both buttons share: an accepted send sets it, and event_click_reset, dispatched when
 * the answer arrives, clears it. The popup must therefore be subscribed while a request is out, or
 * its buttons would stay locked.
 */
#include "src/features/coupon/ui/coupon_use.h"

#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "src/features/coupon/coupon_connect_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/framework/core/utf16_text.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_coupon {

void coupon_use::init() { util_mgr::instance().check_null(TAG, input_coupon_.get(), "input_coupon"); }

bool coupon_use::add_event() {
  if (!popup::add_event()) return false;
  game_event_mgr::instance().event_click_reset.add(this, &coupon_use::onClickReset);
  return true;
}

bool coupon_use::remove_event() {
  if (!popup::remove_event()) return false;
  game_event_mgr::instance().event_click_reset.remove(this, &coupon_use::onClickReset);
  return true;
}

bool coupon_use::set_info(const obj_list& in_obj_list) {
  (void)in_obj_list;
  return check_quest_complete();
}

bool coupon_use::check_quest_complete() const {
  return ns_quest::quest_mgr::instance().check_complete_to_contents_open(true);
}

std::string coupon_use::str_coupon() const { return input_coupon_ ? input_coupon_->get_text() : std::string(); }

// Counts UTF-16 units, not the bytes of the string: 16 ASCII letters pass, while a character
// outside the Basic Multilingual Plane uses up two of the 16.
bool coupon_use::check_enable() const { return utf16_text::length(str_coupon()) == COUPON_LENGTH; }

void coupon_use::onConfirmClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (!check_enable()) {
    ns_notice::notice_mgr::instance().show_error_notice("COUPON_ERROR_LENGTH");
    return;
  }
  // The lock is set only when the request went out. After a refused send no answer would come to
  // release it, so the player can press again.
  if (coupon_connect_mgr::instance().coupon_use(str_coupon())) did_click_ = true;
}

void coupon_use::onPasteClick() {
  if (did_click_ || !input_coupon_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Pasting replaces the whole text and checks nothing; a wrong length shows up at confirm.
  input_coupon_->set_text(engine::application::clipboard_text());
}

void coupon_use::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {640.0f, 420.0f});
  // The component has to exist before the buttons below, which bind their clicks to it.
  auto* p = in_root.add_component<coupon_use>();
  const lang_mgr& lang = lang_mgr::instance();
  kit::make_text(window, "txt_title", {0.0f, 160.0f}, {560.0f, 50.0f}, kit::CENTRED)->set_text(lang.get_text("OPTION_COUPON"));
  auto* box = kit::make_box(window, "input_coupon", {0.0f, 40.0f}, {480.0f, 70.0f});
  box->add_component<engine::ui::image>();
  auto* input = box->add_component<engine::ui::input_field>();
  input->set_text_component(kit::make_text(box, "Text", {0.0f, 0.0f}, {460.0f, 60.0f}, kit::MIDDLE_LEFT));
  // str_coupon and onPasteClick work through this reference; without it the first gives an empty
  // string and the second does nothing.
  p->set_input_coupon(input);
  auto label = [&lang](engine::ui::button* in_button, const char* in_key) {
    if (auto* t = in_button->game_obj().get_component_in_children<engine::ui::text>()) t->set_text(lang.get_text(in_key));
  };
  label(kit::make_button(window, "btn_paste", {-130.0f, -120.0f}, p, &coupon_use::onPasteClick), "COUPON_PASTE");
  label(kit::make_button(window, "btn_confirm", {130.0f, -120.0f}, p, &coupon_use::onConfirmClick), "CONFIRM");
  // The cast gives the object the same class as the method pointer, since onCloseClick belongs to
  // the base popup.
  kit::make_button(window, "btn_close", {280.0f, 170.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick,
                   {60.0f, 60.0f});
}

}  // namespace ns_coupon
