/*
 * Builds and fills the raid's two result popups, one for a single battle and one for an ended
 * season. Each build() makes the window, adds the popup component to the root and hands it its
 * widgets; set_info() then turns the typed parameters into texts, or returns false before a widget
 * is touched. Both popups use the same small builders for their text lines and badge.
 */
#include "src/features/raid/ui/result/raid_nightcat_result.h"

#include "engine/core/game_object.h"
#include "src/features/dungeon/ui/dungeon_reward_text.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/raid_mgr.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_raid_nightcat {

namespace {

using kit = popup_template_kit;

std::string str_number(const lib_infinity_number::infinity_number& in_value) {
  return lib_infinity_number::util_infinity_number::instance().str_num(&in_value);
}

// Rich text is on for every line because the period popup puts strings coloured by str_color into
// its record and reward lines.
engine::ui::text* make_line(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos) {
  auto* txt = kit::make_text(in_parent, in_name, in_pos, {600.0f, 44.0f}, kit::CENTRED);
  txt->set_supports_rich_text(true);
  return txt;
}

// The image is a component of the same box and is handed to the badge here; set_info later fills
// it through show_badge.
ns_pic::badge* make_badge(engine::game_object* in_window, engine::vec2 in_pos) {
  auto* pic = kit::make_box(in_window, "badge", in_pos, {110.0f, 110.0f});
  auto* badge = pic->add_component<ns_pic::badge>();
  badge->set_img(pic->add_component<engine::ui::image>());
  return badge;
}

}  // namespace

namespace result {

void raid_nightcat_result::set_widgets(const widgets& in_w) {
  txt_result_ = in_w.txt_result;
  txt_rank_ = in_w.txt_rank;
  txt_score_ = in_w.txt_score;
  txt_score_total_ = in_w.txt_score_total;
  badge_ = in_w.badge;
}

// Parameters and rank are checked first, so a refused call leaves the texts as they were. Each
// text is tested for null, so a widget set without some of them still fills the rest.
bool raid_nightcat_result::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p || p->rank < 1) return false;
  const lang_mgr& lang = lang_mgr::instance();
  // A missing HP number counts as a dead boss, just like an empty one; only an HP that is present
  // and not empty gives GAME_END.
  const bool is_dead = !p->monster_hp || p->monster_hp->is_empty();
  if (txt_result_) txt_result_->set_text(lang.get_text(is_dead ? "CLEAR" : "GAME_END"));
  if (txt_rank_) txt_rank_->set_text(ns_ranking::ranking_mgr::instance().str_rank(p->rank));
  if (txt_score_) txt_score_->set_text(str_number(p->damage));
  if (txt_score_total_) txt_score_total_->set_text(str_number(p->damage_total));
  ns_dungeon::ui::show_badge(badge_.get());
  return true;
}

// did_click_ is only read here, not set. The popup is hidden before enter_game() is called.
void raid_nightcat_result::onWorldMapClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(false);
  game_mgr::instance().enter_game();
}

// Unlike the world map button, this does not hide the popup, which stays open beneath the lobby.
void raid_nightcat_result::onRetryClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  raid_nightcat_mgr::instance().show_lobby();
}

// The component is added before the buttons because they take it as the target of their clicks.
// The rank, damage and total lines step down by 60, from 40 to -20 to -80, above the button row at
// -210.
void raid_nightcat_result::build(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, {660.0f, 560.0f});
  auto* p = in_root.add_component<raid_nightcat_result>();
  widgets w;
  w.txt_result = make_line(window, "txt_result", {0.0f, 230.0f});
  w.badge = make_badge(window, {0.0f, 130.0f});
  w.txt_rank = make_line(window, "txt_rank", {0.0f, 40.0f});
  w.txt_score = make_line(window, "txt_score", {0.0f, -20.0f});
  w.txt_score_total = make_line(window, "txt_score_total", {0.0f, -80.0f});
  p->set_widgets(w);
  const lang_mgr& lang = lang_mgr::instance();
  kit::set_label(kit::make_button(window, "btn_world_map", {-140.0f, -210.0f}, p, &raid_nightcat_result::onWorldMapClick),
                 lang.get_text("WORLD_MAP"));
  kit::set_label(kit::make_button(window, "btn_retry", {140.0f, -210.0f}, p, &raid_nightcat_result::onRetryClick),
                 lang.get_text("RETRY"));
}

}  // namespace result

namespace period_result {

void raid_nightcat_result_period::set_widgets(const widgets& in_w) {
  badge_ = in_w.badge;
  txt_title_ = in_w.txt_title;
  txt_desc_ = in_w.txt_desc;
  txt_record_ = in_w.txt_record;
  txt_reward_ = in_w.txt_reward;
}

bool raid_nightcat_result_period::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p || p->rank < 1 || !p->reward.is_valid()) return false;
  const lang_mgr& lang = lang_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  ns_dungeon::ui::show_badge(badge_.get());
  if (txt_title_) {
    txt_title_->set_text(ns_raid::raid_mgr::instance().str_name(ns_scene::scene_enum::index::RAID_NIGHTCAT));
  }
  if (txt_desc_) txt_desc_->set_text(lang.get_text(p->is_succ ? "CLEAR_SUCC" : "CLEAR_FAIL"));
  // Built from the inside out: the damage, then rank and damage joined by a slash, then the label
  // in front. With a rank text of 3 and a damage text of 500, the line is the RECORD label, a
  // colon, then 3/, the DAMAGE label and 500; only the part after the colon is green.
  if (txt_record_) {
    const std::string damage = lang_mgr::fill_placeholders("{0} {1}", {lang.get_text("DAMAGE"), str_number(p->score)});
    const std::string record =
        lang_mgr::fill_placeholders("{0}/{1}", {ns_ranking::ranking_mgr::instance().str_rank(p->rank), damage});
    txt_record_->set_text(lang_mgr::fill_placeholders("{0} : {1}", {lang.get_text("RECORD"), u.str_color(record, "#00FF00")}));
  }
  if (txt_reward_) {
    const std::string reward = ns_reward::reward_mgr::instance().str_reward(&p->reward, true);
    txt_reward_->set_text(lang_mgr::fill_placeholders("{0} : {1}", {lang.get_text("REWARD"), u.str_color(reward, "#00FFFF")}));
  }
  return true;
}

void raid_nightcat_result_period::build(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, {660.0f, 560.0f});
  auto* p = in_root.add_component<raid_nightcat_result_period>();
  widgets w;
  w.badge = make_badge(window, {0.0f, 150.0f});
  w.txt_title = make_line(window, "txt_title", {0.0f, 240.0f});
  w.txt_desc = make_line(window, "txt_desc", {0.0f, 50.0f});
  w.txt_record = make_line(window, "txt_record", {0.0f, -10.0f});
  w.txt_reward = make_line(window, "txt_reward", {0.0f, -70.0f});
  p->set_widgets(w);
  // The close handler belongs to the base popup, so the target is cast to that class to match the
  // member pointer.
  kit::set_label(kit::make_button(window, "btn_close", {0.0f, -210.0f}, static_cast<ns_popup::popup*>(p),
                                  &ns_popup::popup::onCloseClick),
                 lang_mgr::instance().get_text("CLOSE"));
}

}  // namespace period_result

}  // namespace ns_raid_nightcat
