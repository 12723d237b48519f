// ns_ability::ui::desc_single_of and desc_double_of: the ability lines of an overview whose rows
// give an ability by level (a trophy, a collection): one line for a level, or the lines of a level
// and the next. `Mgr::instance().calc_ability(row, lv)` gives the ability; each feature names its
// own components after these (`Self` carries the feature's TAG). show_lines_at chooses between
// them for a level.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_ability::ui {

// The ability text of a row at a level (no skill, no colour, not brief); "" when the level gives
// none.
template <class Mgr, class Row>
std::string str_ability_at(const Row* in_row, int in_lv) {
  const auto ability = Mgr::instance().calc_ability(in_row, in_lv);
  if (!ability) return "";
  const ability_stat_data& a = *ability;
  return ability_mgr::instance().str_ability(a.index(), a.ratio(), a.probability(), a.cooltime(), a.duration(),
                                             a.target_type(), a.src_stat_index(), -1, ns_skill::skill_enum::index::NONE,
                                             "", false, true);
}

template <class Self, class Mgr, class Row>
class desc_single_of : public engine::component {
 public:
  // The ability at max(lv, 1); false without row or when that level gives no ability.
  bool set_info(const Row* in_row, int in_lv) {
    if (!in_row) return false;
    const std::string text = str_ability_at<Mgr>(in_row, std::max(in_lv, 1));
    if (text.empty()) return false;
    if (txt_) txt_->set_text(text);
    return true;
  }

  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  engine::ui::text* txt() const { return txt_.get(); }

 protected:
  void awake() override { util_mgr::instance().check_null(Self::TAG, txt_.get(), "txt"); }

 private:
  engine::ref<engine::ui::text> txt_;
};

template <class Self, class Mgr, class Row>
class desc_double_of : public engine::component {
 public:
  // The ability at lv and at lv + 1; false without row or below level 1.
  bool set_info(const Row* in_row, int in_lv) {
    if (!in_row || in_lv < 1) return false;
    set_ability(txt_current_.get(), in_row, in_lv);
    set_ability(txt_next_.get(), in_row, in_lv + 1);
    return true;
  }
  // False for a null text, a level below 1 or no row.
  static bool set_ability(engine::ui::text* in_txt, const Row* in_row, int in_lv) {
    if (!in_txt || in_lv < 1 || !in_row) return false;
    in_txt->set_text(str_ability_at<Mgr>(in_row, in_lv));
    return true;
  }

  void set_widgets(engine::ui::text* in_current, engine::ui::text* in_next) {
    txt_current_ = in_current;
    txt_next_ = in_next;
  }
  engine::ui::text* txt_current() const { return txt_current_.get(); }
  engine::ui::text* txt_next() const { return txt_next_.get(); }

 protected:
  void awake() override {
    const util_mgr& u = util_mgr::instance();
    u.check_null(Self::TAG, txt_current_.get(), "txt_current");
    u.check_null(Self::TAG, txt_next_.get(), "txt_next");
  }

 private:
  engine::ref<engine::ui::text> txt_current_;
  engine::ref<engine::ui::text> txt_next_;
};

// An overview's ability lines at a level: below level 1 or at the cap the single line at
// max(lv, 1) (hidden when that level gives none), else the lines of the level and the next.
template <class Single, class Double, class Row>
void show_lines_at(Single* in_single, Double* in_double, const Row* in_row, int in_lv, bool in_is_lv_max) {
  const util_mgr& u = util_mgr::instance();
  const bool single = in_lv < 1 || in_is_lv_max;
  u.set_visible_obj(in_double, !single);
  if (single) {
    const bool drawn = in_single && in_single->set_info(in_row, std::max(in_lv, 1));
    u.set_visible_obj(in_single, drawn);
  } else {
    u.set_visible_obj(in_single, false);
    if (in_double) in_double->set_info(in_row, in_lv);
  }
}

}  // namespace ns_ability::ui
