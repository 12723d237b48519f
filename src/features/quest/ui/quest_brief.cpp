/*
 * Draws the current quest on the HUD and turns a press of its button into a start or a reward. The
 * box keeps no quest state: refresh reads it all anew from quest_info_mgr and passes the button's
 * share to btn_process. A press changes the managers, whose refresh event comes back a frame later
 * and redraws the box. build sets the references while the holder is inactive, then wakes it, and
 * awake subscribes and draws for the first time.
 */
#include "src/features/quest/ui/quest_brief.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "src/features/quest/quest_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_quest::brief {

using state = quest_enum::state;

std::string btn_process::str_title(state in_state) {
  switch (in_state) {
    case state::READY: return lang_mgr::instance().get_text("QUEST_START");
    case state::ING: return lang_mgr::instance().get_text("QUEST_ING");
    case state::COMPLETE: return lang_mgr::instance().get_text("QUEST_TAKE");
    // refresh returns before it reaches the button when the state is NONE, so the empty caption is
    // not drawn from there.
    default: return "";
  }
}

bool btn_process::set_title(state in_state) {
  return util_mgr::instance().set_text(txt_title_.get(), str_title(in_state), "");
}

bool btn_process::set_reward_img(const ns_reward::reward_data& in_data) {
  if (!img_reward_) return false;
  // The reward's index is read as a goods type; a reward without a goods picture ends with the
  // image hidden.
  const auto sprite = ns_goods::goods_mgr::instance().get_goods_pic(
      static_cast<ns_goods::goods_enum::goods_type>(in_data.index()));
  // Set even when null, so that the previous quest's picture does not stay in the image.
  img_reward_->set_sprite(sprite);
  // Switched both ways, because the same image serves quest after quest: a reward with a picture
  // must bring back what one without had hidden.
  img_reward_->game_obj().set_active(sprite != nullptr);
  return sprite != nullptr;
}

bool btn_process::set_reward_text(const ns_reward::reward_data& in_data) {
  return util_mgr::instance().set_text(txt_reward_.get(), util_mgr::instance().str_num(in_data.value()), "");
}

bool btn_process::set_info(const quest_data& in_data, state in_state) {
  // The three results are ignored on purpose of independence: a reward without a picture still
  // gets its caption and amount.
  set_title(in_state);
  set_reward_img(in_data.reward_data());
  set_reward_text(in_data.reward_data());
  return true;
}

void quest_brief::awake() {
  // The pointer is put out first because refresh returns early without a quest and would then
  // leave it as it was built.
  set_visible_guide(false);
  // Subscribed before the first draw, so a change raised from then on reaches the box.
  add_event();
  refresh();
}

bool quest_brief::add_event() {
  // When the base answers false, neither event is touched. remove_event mirrors this, and the two
  // must name the same events and handlers, or a subscription would stay behind.
  if (!ComponentCustomCallback::add_event()) return false;
  quest_mgr::instance().event_refresh.add(this, &quest_brief::onQuestRefresh);
  game_event_mgr::instance().event_menu_visible.add(this, &quest_brief::onMenuVisible);
  return true;
}

bool quest_brief::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  quest_mgr::instance().event_refresh.remove(this, &quest_brief::onQuestRefresh);
  game_event_mgr::instance().event_menu_visible.remove(this, &quest_brief::onMenuVisible);
  return true;
}

bool quest_brief::refresh() {
  const quest_info_mgr& info = quest_info_mgr::instance();
  const state current = info.current_state();
  const std::shared_ptr<quest_data> row = info.current_data();
  // The row comes from a lookup of its own and is read below, so it is tested beside the state.
  if (current == state::NONE || !row) {
    hide();
    return false;
  }
  show();
  util_mgr& util = util_mgr::instance();
  std::string title = row->name();
  if (current == state::COMPLETE) {
    // Filled in two passes, one placeholder each: with the title "Hunt" and the word "Done", the
    // pattern becomes "Hunt({1})" and then "Hunt(Done)".
    title = lang_mgr::fill_placeholder(lang_mgr::fill_placeholder("{0}({1})", 0, title), 1,
                                       lang_mgr::instance().get_text("QUEST_COMPLETE"));
  }
  util.set_text(txt_desc_.get(), title, "");
  // A READY quest shows no progress, as its counting has not begun; a goal below 1 shows none
  // because there is nothing to count towards.
  const bool has_progress = row->count() >= 1 && (current == state::ING || current == state::COMPLETE);
  if (txt_progress_) {
    txt_progress_->game_obj().set_active(has_progress);
    if (has_progress) {
      // Only the lower end is limited. The counter may pass the goal, so 7 against a goal of 5 is
      // shown as 7/5.
      const std::int64_t count = info.current_count() < 0 ? 0 : info.current_count();
      txt_progress_->set_text(util.str_num(count) + "/" + util.str_num(static_cast<std::int64_t>(row->count())));
    }
  }
  if (btn_process_) btn_process_->set_info(*row, current);
  set_visible_guide(current == state::COMPLETE);
  // Asked for last, when the texts and the visible parts that decide the layout are settled.
  layout_refresh::dispatch_refresh();
  return true;
}

void quest_brief::onProcessClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  quest_info_mgr& info = quest_info_mgr::instance();
  quest_mgr& quests = quest_mgr::instance();
  // Reads the state at the moment of the press and not the one last drawn: the redraw comes a
  // frame after a change, so the caption can be behind.
  switch (info.current_state()) {
    case state::COMPLETE:
      // The sound belongs to a granted reward only. A refused grant has already shown its error in
      // take_reward, and the redraw is asked for on the way through next_quest.
      if (quests.take_reward()) ns_sound::sound_helper::instance().play_effect_levelup();
      break;
    case state::ING: ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("QUEST_ING_NOTI")); break;
    case state::READY:
      // Must come before the check: add_count takes reports only while the quest is ING, so a goal
      // that already holds could not be counted while it is READY.
      info.set_did_start(true);
      info.reset_step();
      quests.complete_already().check_complete();
      // Asked for whatever the check found, since the start alone changes the caption. If the
      // check's report has asked too, both requests end in one redraw.
      quests.dispatch_refresh();
      info.set_after_start();
      break;
    default: ns_notice::notice_mgr::instance().show_error_notice(""); break;
  }
}

void quest_brief::show() {
  if (game_obj_box_) game_obj_box_->set_active(true);
}

void quest_brief::hide() {
  if (game_obj_box_) game_obj_box_->set_active(false);
}

void quest_brief::set_visible_guide(bool in_visible) {
  if (game_obj_guide_) game_obj_guide_->set_active(in_visible);
}

void quest_brief::onMenuVisible(bool in_visible) {
  if (in_visible) {
    // A full refresh and not just show: the quest may have moved on meanwhile, and past the last
    // quest the box has to stay hidden.
    refresh();
  } else {
    hide();
  }
}

quest_brief* quest_brief::build(engine::game_object* in_parent, float in_x, float in_y) {
  using kit = popup_template_kit;
  if (!in_parent) return nullptr;
  // The holder stays active so the box keeps hearing the events while it is hidden.
  engine::game_object* holder = kit::make_box(in_parent, "quest_brief", {in_x, in_y}, {300.0f, 90.0f});
  holder->set_active(false);  // every reference set before it wakes
  // Added while the holder is inactive, so awake, which draws at once, waits until the parts below
  // are set.
  auto* brief = holder->add_component<quest_brief>();
  engine::game_object* box = kit::make_box(holder, "box", {0.0f, 0.0f}, {300.0f, 90.0f});
  box->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.5f));
  brief->set_game_obj_box(box);
  auto* desc = kit::make_text(box, "txt_desc", {-40.0f, 16.0f}, {210.0f, 36.0f});
  desc->set_font_size(18);
  brief->set_txt_desc(desc);
  auto* progress = kit::make_text(box, "txt_progress", {-40.0f, -20.0f}, {210.0f, 30.0f});
  progress->set_font_size(18);
  brief->set_txt_progress(progress);
  // The button with its caption and the reward.
  engine::game_object* btn_obj = kit::make_box(box, "btn_process", {105.0f, 0.0f}, {84.0f, 80.0f});
  btn_obj->add_component<engine::ui::image>()->set_color(engine::color(0.2f, 0.5f, 0.3f, 1.0f));
  auto* process = btn_obj->add_component<btn_process>();
  auto* title = kit::make_text(btn_obj, "txt_title", {0.0f, 24.0f}, {80.0f, 26.0f});
  title->set_font_size(16);
  title->set_alignment(engine::ui::text_anchor::middle_center);
  process->set_txt_title(title);
  auto* reward_img = kit::make_image(btn_obj, "img_reward", {-18.0f, -14.0f}, {30.0f, 30.0f});
  // The picture lies over the button; as it is no raycast target, the press goes to the button's
  // own image.
  reward_img->set_raycast_target(false);
  process->set_img_reward(reward_img);
  auto* reward_txt = kit::make_text(btn_obj, "txt_reward", {18.0f, -14.0f}, {46.0f, 26.0f}, kit::MIDDLE_LEFT);
  reward_txt->set_font_size(14);
  process->set_txt_reward(reward_txt);
  // refresh reaches the caption and the reward only through this reference and skips them when it
  // is empty.
  brief->set_btn_process(process);
  // The click handler keeps this reference and tests it at each press, where a raw pointer could
  // not be tested.
  engine::ref<quest_brief> target(brief);
  btn_obj->add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onProcessClick();
  });
  auto* guide = kit::make_image(btn_obj, "guide", {34.0f, 34.0f}, {20.0f, 20.0f});
  guide->set_color(engine::color(1.0f, 0.85f, 0.1f, 1.0f));
  guide->set_raycast_target(false);
  // The object is kept and not the image, because set_visible_guide switches the whole object. As
  // a child of the button it also disappears with the box.
  brief->set_game_obj_guide(&guide->game_obj());
  holder->set_active(true);  // wakes, subscribes and shows the current quest
  return brief;
}

}  // namespace ns_quest::brief
