#include "src/features/pvp/ui/result/pvp_basic_result.h"

#include "engine/core/game_object.h"
#include "src/features/dungeon/ui/dungeon_reward_text.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/pvp/ui/pvp_basic_texts.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_pvp_basic {

namespace {

using kit = popup_template_kit;

std::string mode_name() { return ns_pvp::pvp_mgr::instance().str_name(ns_pvp::pvp_enum::index::BASIC); }

engine::ui::text* make_line(engine::game_object* in_window, const char* in_name, float in_y, float in_height = 44.0f) {
  auto* txt = kit::make_text(in_window, in_name, {0.0f, in_y}, {600.0f, in_height});
  txt->set_supports_rich_text(true);
  txt->set_alignment(engine::ui::text_anchor::middle_center);
  return txt;
}

ns_pic::badge* make_badge(engine::game_object* in_window) {
  auto* pic = kit::make_box(in_window, "badge", {0.0f, 150.0f}, {120.0f, 120.0f});
  auto* badge = pic->add_component<ns_pic::badge>();
  badge->set_img(pic->add_component<engine::ui::image>());
  return badge;
}

}  // namespace

namespace result {

void pvp_basic_result::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, badge_.get(), "badge");
  u.check_null(TAG, txt_result_.get(), "txt_result");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, txt_score_.get(), "txt_score");
  hide_when_click_dark_layer_ = false;
  is_hide_using_back_btn_ = false;
}

void pvp_basic_result::set_widgets(const widgets& in_w) {
  badge_ = in_w.badge;
  txt_result_ = in_w.txt_result;
  txt_desc_ = in_w.txt_desc;
  txt_score_ = in_w.txt_score;
}

bool pvp_basic_result::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  const std::string word = ui::str_result_word(p->score_diff);
  const bool won = p->score_diff > 0;
  ns_dungeon::ui::show_badge(badge_.get());
  if (txt_result_) txt_result_->set_text(word + "!");
  if (txt_desc_) {
    const util_mgr& u = util_mgr::instance();
    txt_desc_->set_text(lang_mgr::fill_placeholders(
        lang_mgr::instance().get_text("PVP_RESULT2"),
        {u.escape_rich_text(p->enemy_name),
         u.str_color(word, won ? ns_pvp::pvp_enum::STR_COLOR_WIN : ns_pvp::pvp_enum::STR_COLOR_LOSE)}));
  }
  if (txt_score_) txt_score_->set_text(ui::str_result_score(p->score, p->score_diff, p->rank));
  return true;
}

void pvp_basic_result::onConfirmClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(false);
  game_mgr::instance().enter_game();
}

void pvp_basic_result::build(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, {640.0f, 520.0f});
  auto* p = in_root.add_component<pvp_basic_result>();
  widgets w;
  w.badge = make_badge(window);
  w.txt_result = make_line(window, "txt_result", 50.0f, 60.0f);
  w.txt_desc = make_line(window, "txt_desc", -20.0f);
  w.txt_score = make_line(window, "txt_score", -80.0f);
  kit::make_button(window, "btn_confirm", {0.0f, -200.0f}, p, &pvp_basic_result::onConfirmClick, {200.0f, 60.0f},
                   lang_mgr::instance().get_text("CONFIRM"));
  p->set_widgets(w);
}

}  // namespace result

namespace ui {

void period_result::init() {
  const util_mgr& u = util_mgr::instance();
  const char* tag = "ns_pvp_basic.ui.period_result";
  u.check_null(tag, badge_.get(), "badge");
  u.check_null(tag, txt_title_.get(), "txt_title");
  u.check_null(tag, txt_desc_.get(), "txt_desc");
  u.check_null(tag, txt_record_.get(), "txt_record");
  u.check_null(tag, txt_reward_.get(), "txt_reward");
  hide_when_click_dark_layer_ = false;
}

void period_result::set_widgets(const widgets& in_w) {
  badge_ = in_w.badge;
  txt_title_ = in_w.txt_title;
  txt_desc_ = in_w.txt_desc;
  txt_record_ = in_w.txt_record;
  txt_reward_ = in_w.txt_reward;
}

bool period_result::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p || p->rank < 1 || !p->reward.is_valid()) return false;
  const lang_mgr& lang = lang_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  ns_dungeon::ui::show_badge(badge_.get());
  if (txt_title_) txt_title_->set_text(lang_mgr::fill_placeholder(lang.get_text("PVP_BASIC_REWARD_TITLE"), 0, mode_name()));
  if (txt_desc_) txt_desc_->set_text(lang_mgr::fill_placeholder(lang.get_text(desc_key()), 0, mode_name()));
  if (txt_record_) {
    txt_record_->set_text(lang_mgr::fill_placeholders(
        "{0} : {1}", {lang.get_text(record_key()), str_period_record(p->rank, p->score, p->win, p->lose)}));
  }
  if (txt_reward_) {
    txt_reward_->set_text(lang_mgr::fill_placeholders(
        "{0} : {1}", {lang.get_text("REWARD"),
                      u.str_color(ns_reward::reward_mgr::instance().str_reward(&p->reward, true), "#00FFFF")}));
  }
  return true;
}

template <class Popup>
void period_result::build_period(engine::game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, {640.0f, 560.0f});
  auto* p = in_root.add_component<Popup>();
  widgets w;
  w.badge = make_badge(window);
  w.txt_title = make_line(window, "txt_title", 240.0f);
  w.txt_desc = make_line(window, "txt_desc", 50.0f, 70.0f);
  w.txt_record = make_line(window, "txt_record", -30.0f);
  w.txt_reward = make_line(window, "txt_reward", -80.0f);
  kit::make_button(window, "btn_close", {0.0f, -210.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick,
                   {200.0f, 60.0f}, lang_mgr::instance().get_text("CONFIRM"));
  p->set_widgets(w);
}

}  // namespace ui

void season_result::pvp_basic_season_result::build(engine::game_object& in_root) {
  build_period<pvp_basic_season_result>(in_root);
}

void basic_result::pvp_basic_daily_result::build(engine::game_object& in_root) {
  build_period<pvp_basic_daily_result>(in_root);
}

}  // namespace ns_pvp_basic
