/*
 * Shows the odds of one gacha kind and lets the player page through the levels. set_info loads the
 * row, the starting level and the parts that do not depend on the level; set_lv_info writes the
 * rest and runs again after each arrow click. The level in lv_current_ belongs to the popup, so
 * paging changes nothing in the player's record. An lv_max_ of -1 marks a kind without levels,
 * which has no level in its name and no arrows.
 */
#include "src/features/pick/ui/prob/pick_prob.h"

#include "src/features/equipment/equipment_mgr.h"
#include "src/features/pick/pick_level.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/pick/pick_odds.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_pick::prob {

namespace {

using kind = pick_enum::index;
using reward_type = ns_reward::reward_enum::type;

// These two colours mark the changing parts of the level-up lines in str_help2: the reward and the
// number of draws.
constexpr const char* COLOR_REWARD = "#009999";
constexpr const char* COLOR_NEED = "#FFFFFF";

// Tells whether the odds change with the level. Trophies have one fixed table, so they get a
// description but no arrows or help texts.
bool has_track_odds(kind in_kind) {
  return in_kind == kind::SOLDIER || in_kind == kind::EQUIPMENT_WEAPON || in_kind == kind::EQUIPMENT_ACC;
}

}  // namespace

std::string str_prob_row(const pick_prob_data& in_row) {
  std::string label;
  switch (in_row.type()) {
    case reward_type::SOLDIER:
    case reward_type::TROPHY:
      label = ns_unit::unit_mgr::instance().str_star(in_row.star());
      break;
    case reward_type::EQUIPMENT:
      // For equipment the star field holds the grade, 0 to 5, so it is cast and named as one.
      label = ns_equipment::equipment_mgr::instance().str_grade(
          static_cast<ns_equipment::equipment_enum::grade>(in_row.star()), false);
      break;
    default:
      return std::string();
  }
  // The equipment table has weights as small as 0.000001, which is 0.0001 percent; coarser
  // rounding would show such a grade as 0.
  return label + " : " + util_mgr::str_float(util_mgr::instance().convert_percent(in_row.prob(), 4)) + "%";
}

void pick_prob::set_widgets(const widgets& in_widgets) {
  img_chest_melisa_ = in_widgets.img_chest_melisa;
  img_chest_mogle_ = in_widgets.img_chest_mogle;
  img_chest_slime_ = in_widgets.img_chest_slime;
  img_chest_miguel_ = in_widgets.img_chest_miguel;
  txt_name_ = in_widgets.txt_name;
  txt_name_sub_ = in_widgets.txt_name_sub;
  txt_desc_ = in_widgets.txt_desc;
  txt_help_ = in_widgets.txt_help;
  txt_help2_ = in_widgets.txt_help2;
  btn_arrow_left_ = in_widgets.btn_arrow_left;
  btn_arrow_right_ = in_widgets.btn_arrow_right;
}

void pick_prob::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_chest_melisa_.get(), "img_chest_melisa");
  u.check_null(TAG, img_chest_mogle_.get(), "img_chest_mogle");
  u.check_null(TAG, img_chest_slime_.get(), "img_chest_slime");
  u.check_null(TAG, img_chest_miguel_.get(), "img_chest_miguel");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_name_sub_.get(), "txt_name_sub");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, txt_help_.get(), "txt_help");
  u.check_null(TAG, txt_help2_.get(), "txt_help2");
  u.check_null(TAG, btn_arrow_left_.get(), "btn_arrow_left");
  u.check_null(TAG, btn_arrow_right_.get(), "btn_arrow_right");
}

bool pick_prob::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  return p && set_info(p->kind);
}

bool pick_prob::set_info(kind in_kind) {
  if (in_kind == kind::NONE) return false;
  pick_data_ = pick_mgr::instance().get_data(in_kind);
  // Every later step needs the row. A failed lookup leaves pick_data_ null, and set_lv_info then
  // returns without writing.
  if (!pick_data_) return false;
  lv_current_ = get_lv(in_kind);
  if (lv_current_ < 1) return false;
  lv_max_ = has_track_odds(row_kind()) ? PICK_LV_MAX : -1;

  if (txt_name_sub_) {
    txt_name_sub_->set_text(
        lang_mgr::fill_placeholder(lang_mgr::instance().get_text("PICK_PROB_NAME_SUB"), 0, pick_data_->desc));
  }
  const util_mgr& u = util_mgr::instance();
  // Each test names a different kind, so at most one chest is visible.
  u.set_visible_obj(img_chest_melisa_.get(), row_kind() == kind::EQUIPMENT_ACC);
  u.set_visible_obj(img_chest_mogle_.get(), row_kind() == kind::EQUIPMENT_WEAPON);
  u.set_visible_obj(img_chest_slime_.get(), row_kind() == kind::SOLDIER);
  u.set_visible_obj(img_chest_miguel_.get(), row_kind() == kind::TROPHY);
  set_lv_info();
  return true;
}

// Rewrites everything that depends on lv_current_. It must follow each change of the level, or the
// name, the odds and the arrows would disagree.
void pick_prob::set_lv_info() {
  if (!pick_data_) return;
  if (txt_name_) {
    txt_name_->set_text(lv_max_ > 0 ? pick_data_->name + " " + ns_unit::unit_mgr::instance().str_lv(lv_current_)
                                    : pick_data_->name);
  }
  if (txt_desc_) txt_desc_->set_text(str_desc());
  if (txt_help_) txt_help_->set_text(str_help());
  if (txt_help2_) txt_help2_->set_text(str_help2());
  const util_mgr& u = util_mgr::instance();
  const bool arrows = lv_max_ >= 1;
  // Each arrow disappears at its end of the range, so the visible arrows always lead to another
  // level.
  u.set_visible_obj(btn_arrow_left_.get(), arrows && lv_current_ > PICK_LV_MIN);
  u.set_visible_obj(btn_arrow_right_.get(), arrows && lv_current_ < PICK_LV_MAX);
}

std::string pick_prob::str_desc() const {
  std::shared_ptr<prob_table> rows;
  switch (row_kind()) {
    case kind::SOLDIER:
    case kind::EQUIPMENT_WEAPON:
    case kind::EQUIPMENT_ACC:
    case kind::TROPHY:
      // A level outside the table gives null, and the description is then empty. Trophies pass a
      // level too, which is checked but does not alter their rows.
      rows = make_prob_list(row_kind(), lv_current_);
      break;
    default:
      return std::string();
  }
  std::string out;
  if (!rows) return out;
  for (const auto& row : *rows) {
    if (!row) continue;
    if (!out.empty()) out += "\n";
    out += str_prob_row(*row);
  }
  return out;
}

std::string pick_prob::str_help() const {
  if (!has_track_odds(row_kind())) return std::string();
  std::string shares;
  // Soldier stars are already listed in the description. Equipment is listed there by grade, so
  // its separate star roll is added here, starting with star 1 at 30 percent.
  if (row_kind() != kind::SOLDIER) {
    const util_mgr& u = util_mgr::instance();
    for (int star = 1; star <= 5; ++star) {
      if (!shares.empty()) shares += " / ";
      shares += ns_unit::unit_mgr::instance().str_star(star) + ":" +
                util_mgr::str_float(u.convert_percent(get_prob_star(star), 2)) + "%";
    }
  }
  return shares + "\n" + lang_mgr::instance().get_text("PICK_PROB_HELP");
}

std::string pick_prob::str_help2() const {
  if (!has_track_odds(row_kind())) return std::string();
  const util_mgr& u = util_mgr::instance();
  const lang_mgr& lang = lang_mgr::instance();
  std::string reward_line;
  // The reward shown is that of the next level, while the count below starts from the current one:
  // at level 3 this looks up the reward for 4 and the draws needed from 3. A null reward or an
  // empty text leaves the line out.
  if (const auto reward = get_lv_reward(row_kind(), lv_current_ + 1)) {
    const std::string text = ns_reward::reward_mgr::instance().str_reward(reward.get(), true);
    if (!text.empty()) {
      reward_line = lang_mgr::fill_placeholder(lang.get_text("PICK_COUNT_LVUP_REWARD"), 0, u.str_color(text, COLOR_REWARD));
    }
  }
  std::string need_line;
  const int need = get_need_count(row_kind(), lv_current_);
  // At the top level there is nothing left to reach, so no count is shown. A negative need is
  // skipped as well, but 0 is still written.
  if (lv_current_ >= PICK_LV_MIN && lv_current_ < PICK_LV_MAX && need >= 0) {
    const std::string count = lang_mgr::fill_placeholder(lang.get_text("COUNT_UNIT"), 0, u.str_num(need));
    need_line = lang_mgr::fill_placeholder(lang.get_text("PICK_COUNT_LVUP_NEED"), 0, u.str_color(count, COLOR_NEED));
  }
  return reward_line.empty() ? need_line : reward_line + "\n" + need_line;
}

void pick_prob::onArrowLeftClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (lv_current_ <= PICK_LV_MIN) return;
  --lv_current_;
  set_lv_info();
}

void pick_prob::onArrowRightClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // With an lv_max_ of -1 this test always stops, so a kind without levels cannot be paged upward.
  if (lv_current_ >= lv_max_) return;
  ++lv_current_;
  set_lv_info();
}

}  // namespace ns_pick::prob
