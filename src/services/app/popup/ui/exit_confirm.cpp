/*
 * Fills the leave-battle question from its parameter list and turns an answer into its callback,
 * the click sound and hide(true), in that order. Yes comes from the button or from the enter key,
 * and both answers end in hide(), which also lifts the pause.
 */
#include "src/services/app/shell/review_mgr.h"
#include "src/services/app/popup/ui/exit_confirm.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_input.h"
#include "src/framework/core/util_mgr.h"

bool exit_confirm::set_info(const obj_list& in_obj_list) {
  // Slot 4 must exist even where the no callback is null: four entries are refused, five can pass.
  // Both refusals come before a member or a text changes.
  if (!in_obj_list || in_obj_list->size() < 5) return false;
  const auto& u = util_mgr::instance();
  auto yes = u.unpack<logic::enums::callback>(in_obj_list, 3, nullptr);
  if (!yes) return false;
  callback_yes_ = yes;
  callback_no_ = u.unpack<logic::enums::callback>(in_obj_list, 4, nullptr);
  u.set_text(txt_title_.get(), u.unpack<std::string>(in_obj_list, 0, ""), "");
  u.set_text(txt_desc_.get(), u.unpack<std::string>(in_obj_list, 1, ""), "");
  if (btn_yes_) btn_yes_->set_text(u.unpack<std::string>(in_obj_list, 2, ""));
  return true;
}

void exit_confirm::onYesClick() {
  if (did_click_) return;
  if (callback_yes_) {
    // Runs a copy, so the function object stays alive if the callback leads to dispose(), which
    // clears the member.
    auto cb = callback_yes_;
    cb();
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

void exit_confirm::onNoClick() {
  if (did_click_) return;
  if (callback_no_) {
    auto cb = callback_no_;
    cb();
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

void exit_confirm::onReviewClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_review::review_mgr::instance().check_show_review_request(true, false);
}

bool exit_confirm::hide(bool in_use_tween) {
  const bool done = popup::hide(in_use_tween);
  auto& info = game_info_mgr::instance();
  // The pause ends only when the base reports the hide as done; a refused hide leaves the game
  // paused.
  if (done && info.is_pause()) info.set_is_pause(false);
  return done;
}

void exit_confirm::update() {
  if (!did_click_ && util_input::instance().is_enter_pressed()) onYesClick();
}

void exit_confirm::dispose() {
  popup::dispose();
  callback_yes_ = nullptr;
  callback_no_ = nullptr;
}
