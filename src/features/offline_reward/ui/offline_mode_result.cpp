/*
 * Builds the popup's widget tree, fills it from the parameters it is opened with, and turns its
 * two buttons into a plain grant or a doubled watch. build makes the widgets and hands them over
 * through set_widgets; set_info then keeps the seconds and the shared reward list, which both
 * click handlers depend on. Each handler hides the popup only when its own step succeeded, so a
 * failed grant or a watch that did not start leaves the offer on screen.
 */
#include "src/features/offline_reward/ui/offline_mode_result.h"

#include "src/features/offline_reward/offline_mode_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_offline_mode::result {

void offline_mode_result::init() {
  set_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, widgets_.txt_time, "txt_time");
}

std::string offline_mode_result::str_time(std::int64_t in_sec) {
  const std::string duration = ns_time::time_mgr::instance().time_to_str_num2_brief(static_cast<int>(in_sec));
  if (duration.empty()) return "";
  // Only the note is wrapped in a colour; the duration before it keeps the label's own.
  const std::string note =
      "(" + lang_mgr::fill_placeholder(lang_mgr::instance().get_text("OFFLINE_MODE_TIME_MAX"), 0, "24") + ")";
  return duration + util_mgr::instance().str_color(note, "#FFFFFF");
}

bool offline_mode_result::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  // Checked before anything is stored, so a refused call leaves the earlier seconds, list and
  // texts untouched.
  if (!p || p->sec < 1 || !p->rewards || !p->rewards->is_valid()) return false;
  sec_ = p->sec;
  reward_data_list_ = p->rewards;
  if (widgets_.txt_time) widgets_.txt_time->set_text(str_time(sec_));
  const ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  std::size_t at = 0;
  for (const auto& item : reward_data_list_->items()) {
    // The index at moves on only for a shown item, so an invalid one leaves no gap: valid,
    // invalid, valid fills rows 0 and 1. Items beyond the last row are not drawn but stay in the
    // list that is granted.
    if (!item || !item->is_valid() || at >= widgets_.rows.size()) continue;
    const row_widgets& r = widgets_.rows[at++];
    u.set_visible_obj(r.root, true);
    if (r.img_reward) {
      auto pic = rewards.get_pic(item.get());
      if (pic) r.img_reward->set_sprite(std::move(pic));
      u.set_visible_obj(r.img_reward, r.img_reward->get_sprite() != nullptr);
    }
    if (r.txt) r.txt->set_text(rewards.str_reward(item.get(), true));
  }
  // Carries on from the first unused row, so rows filled by a longer earlier list disappear: two
  // shown items hide rows 2 and 3.
  for (; at < widgets_.rows.size(); ++at) u.set_visible_obj(widgets_.rows[at].root, false);
  return true;
}

void offline_mode_result::onConfirmClick() {
  if (did_click() || !reward_data_list_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (!ns_reward::reward_mgr::instance().take_after_check_exception(reward_data_list_, false)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return;
  }
  // Asked for after the grant, so that the save can include the rewards.
  if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(true);
  hide(true);
}

void offline_mode_result::onAdClick() {
  if (did_click() || !reward_data_list_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (offline_mode_mgr::instance().start_doubled_watch(sec_, reward_data_list_)) hide(true);
}

void offline_mode_result::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {640.0f, 620.0f});
  auto* p = in_root.add_component<offline_mode_result>();
  widgets w;
  w.txt_time = kit::make_text(window, "txt_time", {0.0f, 240.0f}, {580.0f, 50.0f}, kit::CENTRED);
  for (int i = 0; i < ROWS; ++i) {
    row_widgets& r = w.rows[static_cast<std::size_t>(i)];
    const std::string name = "item_" + std::to_string(i);
    // Rows step down by 85 from y 150, giving 150, 65, -20 and -105; at a height of 80 that leaves
    // 5 between neighbours.
    r.root = kit::make_box(window, name.c_str(), {0.0f, 150.0f - 85.0f * static_cast<float>(i)}, {560.0f, 80.0f});
    r.img_reward = kit::make_image(r.root, "img_reward", {-220.0f, 0.0f}, {70.0f, 70.0f});
    r.txt = kit::make_text(r.root, "txt", {40.0f, 0.0f}, {440.0f, 60.0f}, kit::MIDDLE_LEFT);
  }
  const lang_mgr& texts = lang_mgr::instance();
  kit::make_button(window, "btn_confirm", {-140.0f, -240.0f}, p, &offline_mode_result::onConfirmClick,
                   {220.0f, 70.0f}, texts.get_text("CONFIRM"));
  kit::make_button(window, "btn_ad", {140.0f, -240.0f}, p, &offline_mode_result::onAdClick, {220.0f, 70.0f},
                   texts.get_text("OFFLINE_MODE_AD"));
  p->set_widgets(w);
}

}  // namespace ns_offline_mode::result
