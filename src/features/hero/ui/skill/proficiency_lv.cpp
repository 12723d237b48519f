/*
 * Shows the player's proficiency as a level title, an experience text, a bonus text and a gauge.
 * awake subscribes to skill changes and draws once, and each later event draws the whole panel
 * again from freshly made data, so no proficiency state is kept here.
 */
#include "src/features/hero/ui/skill/proficiency_lv.h"

#include <algorithm>

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"

namespace ns_hero::manage::skill {

void proficiency_lv::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_value_.get(), "txt_value");
  u.check_null(TAG, txt_buff_.get(), "txt_buff");
  u.check_null(TAG, img_gauge_.get(), "img_gauge");
  // Subscribing does not draw, so the refresh after it gives the panel its first content instead
  // of leaving it blank until a skill changes.
  add_event();
  refresh();
}

bool proficiency_lv::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_skill_hero::skill_hero_mgr::instance().event_refresh.add(this, &proficiency_lv::onSkillHeroRefresh);
  return true;
}

bool proficiency_lv::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_skill_hero::skill_hero_mgr::instance().event_refresh.remove(this, &proficiency_lv::onSkillHeroRefresh);
  return true;
}

bool proficiency_lv::refresh() {
  const auto& skills = ns_skill_hero::skill_hero_mgr::instance();
  const auto data = skills.make_proficiency_lv_data(ns_team::team_enum::team_type::MY_TEAM);
  // Without data the panel is left as it was; no widget has been touched yet.
  if (!data) return false;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_title_.get(),
             lang_mgr::fill_placeholders(lang_mgr::instance().get_text("SKILL_PROFIENCY"),
                                         {u.str_color(ns_unit::unit_mgr::instance().str_lv(data->lv()), "#FFFFFF")}),
             "");
  // Both numbers count from the start of the current level, not from zero experience in total: a
  // current of 60 and a next of 150 read 60/150.
  const std::int64_t current = data->current_exp_from_current_lv();
  const std::int64_t next = data->next_exp_from_current_lv();
  u.set_text(txt_value_.get(), lang_mgr::fill_placeholders("{0}/{1}", {u.str_num(current), u.str_num(next)}), "");
  // Held in a local so that the raw pointer handed to the text builder stays valid during the
  // call.
  const auto ability = skills.make_proficiency_ability(ns_team::team_enum::team_type::MY_TEAM, true);
  u.set_text(txt_buff_.get(),
             ns_ability::ability_mgr::instance().str_ability_using_data(ability.get(), 0,
                                                                        ns_skill::skill_enum::index::NONE, "", false,
                                                                        true),
             "");
  // A span of zero would mean dividing by zero, so the gauge then keeps its last fill. The casts
  // come before the division because 60 / 150 in integers is 0 instead of 0.4, and the clamp turns
  // a ratio such as 1.2 into a full gauge.
  if (img_gauge_ && next > 0) {
    img_gauge_->set_fill_amount(std::clamp(static_cast<float>(current) / static_cast<float>(next), 0.0f, 1.0f));
  }
  return true;
}

void proficiency_lv::onSkillHeroRefresh(ns_skill_hero::skill_hero_enum::index) { refresh(); }

}  // namespace ns_hero::manage::skill
