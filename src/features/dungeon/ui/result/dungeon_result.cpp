/*
 * Fills one popup class that serves four dungeons, branching on the stored dungeon index. build
 * creates only the widgets its dungeon shows and passes them with the index to set_widgets, which
 * must happen before set_info. set_info then writes title, description, record and reward from the
 * run's parameters. A setter returns false when its line does not exist for the dungeon, and
 * set_info ignores those results.
 */
#include "src/features/dungeon/ui/result/dungeon_result.h"

#include "engine/core/game_object.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/ui/dungeon_reward_text.h"

namespace ns_dungeon::result {

using dungeon = dungeon_enum::index;

// Widgets that a dungeon lacks arrive as null and are stored as such; the text setters test for
// that before writing.
void dungeon_result::set_widgets(dungeon_enum::index in_dungeon, const widgets& in_widgets) {
  dungeon_index_ = in_dungeon;
  txt_title_ = in_widgets.txt_title;
  badge_ = in_widgets.badge;
  txt_desc_ = in_widgets.txt_desc;
  txt_record_ = in_widgets.txt_record;
  txt_reward_ = in_widgets.txt_reward;
  img_reward_ = in_widgets.img_reward;
}

bool dungeon_result::set_info(const obj_list& in_obj_list) {
  const auto* p = params_of<result_params>(in_obj_list);
  // Refuses parameters of another type, and also a popup whose set_widgets has not run, as the
  // index is then still NONE.
  if (!p || dungeon_index_ == dungeon::NONE) return false;
  set_title(p->lv, p->is_clear);
  if (dungeon_index_ != dungeon::GATE) ui::show_badge(badge_.get());
  set_desc(p->lv, p->is_clear);
  set_record(*p);
  set_reward(*p);
  if (dungeon_index_ == dungeon::GATE) ui::show_gate_reward_pic(img_reward_.get());
  // Comes after all the texts are written, so that the refresh is requested for the final content.
  if (dungeon_index_ == dungeon::VORUN) layout_refresh::dispatch_refresh();
  return true;
}

bool dungeon_result::set_title(int in_lv, bool in_is_clear) {
  if (!txt_title_) return false;
  const lang_mgr& lang = lang_mgr::instance();
  // A clear counts only with a level of at least 1: a cleared run with level 0 gets the plain
  // result title.
  const bool is_clear = in_is_clear && in_lv >= 1;
  if (dungeon_index_ == dungeon::GATE) {
    txt_title_->set_text(lang.get_text("RESULT_CLEAR_TITLE"));
    // For the gate, visibility carries the outcome: the same text is written either way and hidden
    // after a failure.
    util_mgr::instance().set_visible_obj(txt_title_.get(), in_is_clear && in_lv > 0);
    return true;
  }
  txt_title_->set_text(is_clear ? lang_mgr::fill_placeholder(lang.get_text("RESULT_CLEAR_TITLE"), 0,
                                                             dungeon_mgr::instance().str_lv(in_lv))
                                : lang.get_text("DUNGEON_RESULT"));
  return true;
}

bool dungeon_result::set_desc(int in_lv, bool in_is_clear) {
  if (!txt_desc_ || dungeon_index_ == dungeon::GATE) return false;
  const dungeon_mgr& dungeons = dungeon_mgr::instance();
  const lang_mgr& lang = lang_mgr::instance();
  if (dungeon_index_ != dungeon::VORUN) {
    txt_desc_->set_text(lang_mgr::fill_placeholder(lang.get_text("DUNGEON_RESULT_DESC"), 0,
                                                   dungeons.str_name(dungeon_index_)));
    return true;
  }
  // Name and level are joined first, because the sentence takes them as one value in its
  // placeholder 0.
  const std::string target =
      lang_mgr::fill_placeholders("{0} {1}", {dungeons.str_name(dungeon::VORUN), dungeons.str_lv(in_lv)});
  const std::string text = lang_mgr::fill_placeholder(
      lang.get_text(in_is_clear ? "DUNGEON_VORUN_DESC_CLEAR" : "DUNGEON_VORUN_DESC_FAIL"), 0, target);
  // The whole sentence is coloured, cyan for a clear and red for a failure.
  txt_desc_->set_text(util_mgr::instance().str_color(text, in_is_clear ? "#00FFFF" : "#FF0000"));
  return true;
}

bool dungeon_result::set_record(const result_params& in_params) {
  if (!txt_record_ || dungeon_index_ == dungeon::VORUN) return false;
  const util_mgr& u = util_mgr::instance();
  const lang_mgr& lang = lang_mgr::instance();
  switch (dungeon_index_) {
    case dungeon::DWARF:
      txt_record_->set_text(lang_mgr::fill_placeholders(
          "{0}:{1} / {2}:{3}", {lang.get_text("DWARF_KILL_COUNT"), u.str_num(in_params.normal_kill_count),
                                lang.get_text("DWARF_KING_KILL_COUNT"), u.str_num(in_params.boss_kill_count)}));
      break;
    case dungeon::FLAME:
      txt_record_->set_text(lang_mgr::fill_placeholders(
          "{0} : {1}", {lang.get_text("MONSTER_KILL_COUNT"), u.str_num(in_params.total_kill_count)}));
      break;
    // Of the four dungeons built here only the gate gets this far: dwarf and flame have their own
    // cases and vorun has returned above. Its count stands without a label.
    default: txt_record_->set_text(u.str_num(in_params.total_kill_count)); break;
  }
  return true;
}

bool dungeon_result::set_reward(const result_params& in_params) {
  if (!txt_reward_) return false;
  if (dungeon_index_ != dungeon::VORUN) {
    txt_reward_->set_text(ui::str_reward(dungeon_index_, in_params.reward));
    return true;
  }
  std::string reward;
  // Keys are looked up only for a cleared run. A failed one leaves the string empty, which the
  // code below turns into "NONE".
  if (in_params.is_clear) {
    const auto keys = dungeon_mgr::instance().get_reward_data(dungeon::VORUN, in_params.lv);
    if (!keys) return false;
    reward = ns_reward::reward_mgr::instance().str_reward(keys.get(), true);
  }
  const lang_mgr& lang = lang_mgr::instance();
  // An empty string from str_reward also ends as "NONE", so the label never stands in front of
  // nothing.
  txt_reward_->set_text(reward.empty() ? lang.get_text("NONE")
                                       : lang_mgr::fill_placeholders(
                                             "{0} : {1}", {lang.get_text("REWARD"),
                                                           util_mgr::instance().str_color(reward, "#FF0000")}));
  return true;
}

void dungeon_result::onRestartClick() {
  // A click that did_click reports as already handled is dropped before the sound, so it has no
  // effect at all.
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  dungeon_mgr::instance().show_overview(dungeon_index_);
}

void dungeon_result::onCloseClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The popup is hidden before the scene change is announced.
  hide(true);
  game_event_mgr::instance().dispatch_scene_change(ns_scene::scene_enum::index::GAME);
}

// Builds the variant for in_dungeon. The gate has no badge or description but a reward picture;
// vorun has no record line.
void dungeon_result::build(engine::game_object& in_root, dungeon_enum::index in_dungeon) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {640.0f, 520.0f});
  auto* p = in_root.add_component<dungeon_result>();
  widgets w;
  const bool is_gate = in_dungeon == dungeon::GATE;
  // The gate's title and record objects have names of their own, so a search by name must take the
  // dungeon into account.
  w.txt_title = kit::make_text(window, is_gate ? "txt_clear" : "txt_title", {0.0f, 220.0f}, {600.0f, 50.0f}, kit::CENTRED);
  if (is_gate) {
    w.img_reward = kit::make_image(window, "img_reward", {-60.0f, -60.0f}, {80.0f, 80.0f});
  } else {
    // The badge component and the image it draws on share one object.
    auto* pic = kit::make_box(window, "badge", {0.0f, 120.0f}, {120.0f, 120.0f});
    w.badge = pic->add_component<ns_pic::badge>();
    w.badge->set_img(pic->add_component<engine::ui::image>());
    w.txt_desc = kit::make_text(window, "txt_desc", {0.0f, 30.0f}, {600.0f, 50.0f}, kit::CENTRED);
  }
  if (in_dungeon != dungeon::VORUN) {
    w.txt_record = kit::make_text(window, is_gate ? "txt_kill_count" : "txt_record", {0.0f, -20.0f}, {600.0f, 40.0f}, kit::CENTRED);
  }
  // The gate's line is shifted 40 to the right to make room for the picture on its left.
  w.txt_reward = kit::make_text(window, "txt_reward", {is_gate ? 40.0f : 0.0f, -80.0f}, {560.0f, 40.0f});
  const lang_mgr& lang = lang_mgr::instance();
  kit::set_label(kit::make_button(window, "btn_restart", {-130.0f, -200.0f}, p, &dungeon_result::onRestartClick),
                 lang.get_text("RESTART"));
  // Bound through the popup base; the virtual call still reaches this class's onCloseClick.
  kit::set_label(kit::make_button(window, "btn_close", {130.0f, -200.0f}, static_cast<ns_popup::popup*>(p),
                                  &ns_popup::popup::onCloseClick),
                 lang.get_text("CLOSE"));
  // Last, because it copies the pointers out of the struct; a widget assigned afterwards would not
  // reach the popup.
  p->set_widgets(in_dungeon, w);
}

}  // namespace ns_dungeon::result
