/*
 * Builds, fills and drives a player's card. build() makes the widgets and hands them over through
 * set_widgets; set_info then copies the uid, name and armour index from the parameters, writes the
 * texts and ends in refresh_btn, which picks the visible buttons. The block and unblock clicks
 * change only the list in chat_block_info_mgr, not the buttons: those follow when chat_mgr's
 * event_block_refresh reaches onChatBlockRefresh. The clicks work on the stored uid, so they have
 * a target only after set_info has succeeded.
 */
#include "src/features/profile/ui/profile_brief.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/features/chat/chat_block_info_mgr.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/ui/chat_widgets.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/app/ui/pic/pic_hero.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_profile {

void profile_brief::set_widgets(const widgets& in_widgets) {
  pic_ = in_widgets.pic;
  txt_name_ = in_widgets.txt_name;
  txt_rank_ = in_widgets.txt_rank;
  txt_desc_ = in_widgets.txt_desc;
  btn_block_ = in_widgets.btn_block;
  btn_unblock_ = in_widgets.btn_unblock;
  btn_report_ = in_widgets.btn_report;
}

// The methods below still test each ref before they use it, so the card's parts can be filled
// independently of each other.
void profile_brief::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, pic_.get(), "pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_rank_.get(), "txt_rank");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, btn_block_.get(), "btn_block");
  u.check_null(TAG, btn_unblock_.get(), "btn_unblock");
  u.check_null(TAG, btn_report_.get(), "btn_report");
}

bool profile_brief::add_event() {
  // A false from the base ends the call before the subscription. remove_event follows the same
  // pattern and names the same object and method, which is what pairs the two calls.
  if (!popup::add_event()) return false;
  ns_chat::chat_mgr::instance().event_block_refresh.add(this, &profile_brief::onChatBlockRefresh);
  return true;
}

bool profile_brief::remove_event() {
  if (!popup::remove_event()) return false;
  ns_chat::chat_mgr::instance().event_block_refresh.remove(this, &profile_brief::onChatBlockRefresh);
  return true;
}

// Joins the level and the chapter-stage text on two lines. A distance of 1 or more adds a blank
// line and the distance; 0 or a negative value leaves that part out.
std::string profile_brief::str_desc(int in_lv, int in_chapter, int in_stage, int in_distance) {
  const ns_stage::stage_mgr& stages = ns_stage::stage_mgr::instance();
  std::string desc = lang_mgr::fill_placeholders("{0}\n{1}", {stages.str_lv(in_lv), stages.str_chapter_stage(in_chapter, in_stage)});
  if (in_distance >= 1) {
    const std::string distance =
        lang_mgr::fill_placeholder(lang_mgr::instance().get_text("PROFILE_DISTANCE"), 0, stages.str_distance(in_distance));
    desc = lang_mgr::fill_placeholders("{0}\n\n{1}", {desc, distance});
  }
  return desc;
}

bool profile_brief::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  // Refuses before anything is stored, so a failed call leaves the uid, texts and buttons as they
  // were.
  if (!p || p->uid.empty()) return false;
  const util_mgr& u = util_mgr::instance();
  uid_ = p->uid;
  // Kept unescaped: the block entry made in onBlockClick takes this form, and only the text on the
  // card is escaped.
  name_ = p->name;
  armor_index_ = p->armor_index;
  // Another player's name is shown as written, never read as tags.
  if (txt_name_) txt_name_->set_text(u.escape_rich_text(name_));
  if (txt_rank_) {
    // A ready-made rank text wins over the number. With rank 5 and no text, ranking_mgr words the
    // 5; with rank 0 and no text there is nothing to show and the line is hidden.
    if (p->rank < 1 && p->str_rank.empty()) {
      u.set_visible_obj(&txt_rank_->game_obj(), false);
    } else {
      const std::string rank = p->str_rank.empty() ? ns_ranking::ranking_mgr::instance().str_rank(p->rank) : p->str_rank;
      txt_rank_->set_text(lang_mgr::fill_placeholder("- {0} -", 0, rank));
      // Shown explicitly, because an earlier set_info may have hidden the line.
      u.set_visible_obj(&txt_rank_->game_obj(), true);
    }
  }
  if (pic_) pic_->set_info(armor_index_, p->badge_index);
  if (txt_desc_) txt_desc_->set_text(str_desc(p->lv, p->chapter, p->stage, p->distance));
  // Has to come after uid_ is stored, since the choice of buttons depends on it.
  refresh_btn();
  return true;
}

void profile_brief::refresh_btn() {
  const util_mgr& u = util_mgr::instance();
  const auto show = [&u](const engine::ref<engine::ui::button>& in_btn, bool in_visible) {
    if (in_btn) u.set_visible_obj(&in_btn->game_obj(), in_visible);
  };
  if (uid_ == game_info_mgr::instance().uid()) {
    show(btn_block_, false);
    show(btn_unblock_, false);
    show(btn_report_, false);
    return;
  }
  const bool blocked = ns_chat::chat_block_info_mgr::instance().is_exist(uid_);
  show(btn_report_, true);
  // Exactly one of the two is shown. They sit at the same place in the window, so showing both
  // would put one over the other.
  show(btn_block_, !blocked);
  show(btn_unblock_, blocked);
}

void profile_brief::onProfileManageClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_mgr::instance().show_coming_soon_popup("");
}

void profile_brief::onBlockClick() {
  // Asked first in each click handler, so that a click it filters out makes no sound and has no
  // effect.
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_chat::chat_block_info_mgr& blocks = ns_chat::chat_block_info_mgr::instance();
  // The list is asked again at the click rather than trusting the visible button, so a player
  // already listed is not added twice.
  if (blocks.is_exist(uid_)) return;
  blocks.add_item(std::make_shared<ns_chat::chat_block_info>(uid_, name_, armor_index_));
}

void profile_brief::onUnblockClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_chat::chat_block_info_mgr& blocks = ns_chat::chat_block_info_mgr::instance();
  // The mirror of the test in onBlockClick: nothing is removed for a player who is no longer
  // listed.
  if (!blocks.is_exist(uid_)) return;
  blocks.remove_item(uid_);
}

void profile_brief::onReportClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_mgr::instance().send_report(uid_);
}

void profile_brief::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  const lang_mgr& lang = lang_mgr::instance();
  auto* window = kit::make_popup_window(in_root, {560.0f, 520.0f});
  // The component must exist before the buttons, because their click handlers are bound to it.
  auto* p = in_root.add_component<profile_brief>();
  widgets w;
  w.pic = ns_chat::widgets::make_pic_hero(window, "pic", {0.0f, 150.0f}, {140.0f, 140.0f});
  w.txt_name = kit::make_text(window, "txt_name", {0.0f, 55.0f}, {500.0f, 44.0f}, kit::CENTRED);
  w.txt_rank = kit::make_text(window, "txt_rank", {0.0f, 15.0f}, {500.0f, 36.0f}, kit::CENTRED);
  w.txt_desc = kit::make_text(window, "txt_desc", {0.0f, -70.0f}, {500.0f, 130.0f});
  w.btn_block = kit::make_button(window, "btn_block", {-150.0f, -205.0f}, p, &profile_brief::onBlockClick,
                                 {140.0f, 56.0f}, lang.get_text("PROFILE_BLOCK"));
  w.btn_unblock = kit::make_button(window, "btn_unblock", {-150.0f, -205.0f}, p, &profile_brief::onUnblockClick,
                                   {140.0f, 56.0f}, lang.get_text("PROFILE_UNBLOCK"));
  w.btn_report = kit::make_button(window, "btn_report", {150.0f, -205.0f}, p, &profile_brief::onReportClick,
                                  {140.0f, 56.0f}, lang.get_text("PROFILE_REPORT"));
  // The cast makes the object match onCloseClick, which belongs to the base popup. The button is
  // not kept in widgets, as nothing here shows or hides it later.
  kit::make_button(window, "btn_close", {250.0f, 230.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {56.0f, 56.0f});
  p->set_widgets(w);
}

}  // namespace ns_profile
