/*
 * Ties the tabs, the overview panel and the two briefs of the popup to one scene and set. set_info
 * stores that pair, clears what an earlier opening left, lets a running quest choose the tab, and
 * ends in set_part, which tab clicks use too. set_part refreshes the page before the overview and
 * then announces the tab through hero_mgr. The briefs are driven by events from the skill and
 * berserker managers, and each change of tab hides the brief that does not belong to it.
 */
#include "src/features/hero/ui/hero_manage.h"

#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"

namespace ns_hero::manage {

namespace {

using quest = ns_quest::quest_enum;

// One quest's guide through the popup. set_info applies item_step and tab on opening, and hide
// applies menu_step on closing.
struct quest_tab {
  quest::index quest_index;
  quest::step item_step;
  quest::step menu_step;
  hero_manage::type tab;
};

// The quests whose guide runs through this popup: the step the opening sets, the one the closing
// sets back, and the tab the opening shows.
constexpr quest_tab QUEST_TABS[] = {
    {quest::index::DEVO_LEVELUP_ATK, quest::step::DEVO_LEVELUP_ATK_ITEM, quest::step::DEVO_LEVELUP_ATK_MENU,
     hero_manage::type::LEVELUP},
    {quest::index::DEVO_GROW_ATK, quest::step::DEVO_GROW_ATK_ITEM, quest::step::DEVO_GROW_ATK_MENU,
     hero_manage::type::GROWTH},
    {quest::index::SKILL_BUY, quest::step::SKILL_BUY_ITEM, quest::step::SKILL_BUY_MENU, hero_manage::type::SKILL},
    {quest::index::SKILL_EQUIP, quest::step::SKILL_EQUIP_ENTRY, quest::step::SKILL_EQUIP_MENU,
     hero_manage::type::SKILL},
};

// Null when the current quest has no entry, which leaves both the requested tab and the quest
// steps alone. The search goes by quest because two entries lead to the SKILL tab.
const quest_tab* current_quest_tab() {
  const int current = ns_quest::quest_info_mgr::instance().current_index();
  for (const quest_tab& q : QUEST_TABS) {
    if (static_cast<int>(q.quest_index) == current) return &q;
  }
  return nullptr;
}

}  // namespace

void hero_manage::init() {
  util_mgr::instance().check_null(TAG, overview_.get(), "overview");
  util_mgr::instance().check_null(TAG, skill_brief_.get(), "skill_brief");
  util_mgr::instance().check_null(TAG, berserker_brief_.get(), "berserker_brief");
  // The registry must exist before init_tab, which uses it without a check.
  part_base_ = std::make_unique<part_base<type>>();
  init_tab();
}

void hero_manage::init_tab() {
  static constexpr struct {
    type t;
    const char* tab;
    const char* label;
    const char* page;
  } rows[] = {{type::LEVELUP, "item_levelup", "LEVELUP", "part_levelup"},
              {type::GROWTH, "item_growth", "GROWTH", "part_growth"},
              {type::AWAKENING, "item_awakening", "AWAKENING", "part_awakening"},
              {type::SKILL, "item_skill", "SKILL", "part_skill"},
              {type::BERSERKER, "item_berserker", "BERSERKER", "part_berserker"}};
  const util_mgr& u = util_mgr::instance();
  // The names have to match the template: the tab strip is looked up as contents, overview, tab,
  // while the pages sit under contents. Without contents nothing is registered; without the strip
  // the pages still are.
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  engine::game_object* panel = contents ? u.find_game_obj(&contents->transform(), "overview") : nullptr;
  engine::game_object* tab = panel ? u.find_game_obj(&panel->transform(), "tab") : nullptr;
  if (!contents) return;
  for (const auto& row : rows) {
    const type t = row.t;
    // Only the tabs and pages the template carries are registered.
    if (tab && u.find_game_obj(&tab->transform(), row.tab)) {
      part_base_->add_owner_tab(this, t, &tab->transform(), row.tab, lang_mgr::instance().get_text(row.label));
    }
    if (u.find_game_obj(&contents->transform(), row.page)) part_base_->add_part(t, &contents->transform(), row.page);
  }
}

bool hero_manage::set_info(const obj_list& in_obj_list) {
  // Rejected before anything is stored, so a short list leaves the previous scene, set and tab as
  // they were.
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& u = util_mgr::instance();
  scene_index_ = u.unpack<ns_scene::scene_enum::index>(in_obj_list, 0, ns_scene::scene_enum::index::NONE);
  set_index_ = u.unpack<int>(in_obj_list, 1, -1);
  type t = u.unpack<type>(in_obj_list, 2, type::LEVELUP);
  reset();
  hide_brief_all();
  // The quest wins over the requested tab: with DEVO_GROW_ATK current, a call asking for SKILL
  // still opens GROWTH and moves the quest to its ITEM step.
  if (const quest_tab* q = current_quest_tab()) {
    ns_quest::quest_info_mgr::instance().set_step(q->quest_index, q->item_step);
    t = q->tab;
  }
  set_part(t);
  return true;
}

bool hero_manage::set_part(type in_type) {
  if (!part_base_) return false;
  // A type without a registered page falls back here, and everything below, from the briefs to the
  // announcement, then sees LEVELUP and not the requested type.
  if (!part_base_->get_part(in_type)) in_type = type::LEVELUP;
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part_using_params(scene_index_, set_index_);
  check_brief_hide(in_type);
  if (overview_) overview_->set_part(static_cast<int>(in_type), scene_index_, set_index_);
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  heroes.dispatch_part_select(static_cast<int>(in_type));
  // Takes down the preview of pending growth points. GROWTH is left out because its own refresh, a
  // few lines up, has just raised that preview, and a null here would wipe it.
  if (in_type != type::GROWTH) heroes.dispatch_stat_refresh(nullptr);
  return true;
}

void hero_manage::onClickTab(type in_type) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
  // Leaving or choosing a tab by hand also ends a skill deployment in progress; set_info gets the
  // same effect through reset.
  ns_skill_equip::skill_equip_mgr::instance().reset_deploy();
}

bool hero_manage::add_event() {
  // If the base refuses, none of the brief handlers are added. The four below are taken off again
  // one for one in remove_event.
  if (!popup::add_event()) return false;
  auto& skills = ns_skill_hero::skill_hero_mgr::instance();
  skills.event_brief_show.add(this, &hero_manage::onSkillOverviewShow);
  skills.event_brief_hide.add(this, &hero_manage::onSkillOverviewHide);
  auto& forms = ns_berserker::berserker_mgr::instance();
  forms.event_brief_show.add(this, &hero_manage::onBerserkerBriefShow);
  forms.event_brief_hide.add(this, &hero_manage::onBerserkerBriefHide);
  return true;
}

bool hero_manage::remove_event() {
  if (!popup::remove_event()) return false;
  auto& skills = ns_skill_hero::skill_hero_mgr::instance();
  skills.event_brief_show.remove(this, &hero_manage::onSkillOverviewShow);
  skills.event_brief_hide.remove(this, &hero_manage::onSkillOverviewHide);
  auto& forms = ns_berserker::berserker_mgr::instance();
  forms.event_brief_show.remove(this, &hero_manage::onBerserkerBriefShow);
  forms.event_brief_hide.remove(this, &hero_manage::onBerserkerBriefHide);
  return true;
}

void hero_manage::onSkillOverviewShow(ns_skill_hero::skill_hero_enum::index in_index) {
  // Both briefs go first, so the two never stand side by side, and an event carrying NONE simply
  // leaves them hidden.
  hide_brief_all();
  if (in_index != ns_skill_hero::skill_hero_enum::index::NONE) show_skill_brief(in_index);
}

void hero_manage::onSkillOverviewHide() { hide_skill_brief(); }

bool hero_manage::show_skill_brief(ns_skill_hero::skill_hero_enum::index in_index) {
  if (!skill_brief_) return false;
  // The brief gets the skill with the popup's scene and set before it is shown, so it does not
  // appear with the previous skill.
  skill_brief_->set_info(in_index, scene_index_, set_index_);
  return skill_brief_->show();
}

bool hero_manage::hide_skill_brief() { return skill_brief_ ? skill_brief_->hide() : false; }

void hero_manage::onBerserkerBriefShow(ns_berserker::berserker_enum::index in_index) {
  hide_brief_all();
  if (in_index != ns_berserker::berserker_enum::index::NONE) show_berserker_brief(in_index);
}

void hero_manage::onBerserkerBriefHide() { hide_berserker_brief(); }

bool hero_manage::show_berserker_brief(ns_berserker::berserker_enum::index in_index) {
  if (!berserker_brief_) return false;
  return berserker_brief_->show(in_index, scene_index_, set_index_);
}

bool hero_manage::hide_berserker_brief() { return berserker_brief_ ? berserker_brief_->hide() : false; }

bool hero_manage::hide_brief_all() {
  // Each result is stored before they are combined; with the calls joined directly by &&, a false
  // from the first would skip hiding the second.
  const bool skill = hide_skill_brief();
  const bool form = hide_berserker_brief();
  return skill && form;
}

bool hero_manage::check_brief_hide(type in_type) {
  // On LEVELUP, GROWTH or AWAKENING both conditions hold and both briefs go; SKILL and BERSERKER
  // each keep their own.
  if (in_type != type::SKILL) hide_skill_brief();
  if (in_type != type::BERSERKER) hide_berserker_brief();
  return true;
}

bool hero_manage::reset() {
  ns_skill_equip::skill_equip_mgr::instance().reset_deploy();
  // The checker may not exist, hence the test. The entries of both briefs are removed so that they
  // do not outlast the popup's opening.
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) {
    esc->remove_item(ns_input_checker::esc_input_enum::type::SKILL_BRIEF, -1);
    esc->remove_item(ns_input_checker::esc_input_enum::type::BERSERKER_BRIEF, -1);
  }
  return true;
}

bool hero_manage::hide(bool in_use_tween) {
  popup::hide(in_use_tween);
  reset();
  // Puts the guide back to its menu step, so the quest points at the way into the popup again. The
  // quest is looked up afresh, as it may have changed since the opening.
  if (const quest_tab* q = current_quest_tab()) ns_quest::quest_info_mgr::instance().set_step(q->quest_index, q->menu_step);
  return true;
}

void hero_manage::dispose() {
  // Handlers come off while the pages and the base still exist, then the registry is disposed and
  // released, and the base goes last.
  remove_event();
  if (part_base_) {
    part_base_->dispose();
    part_base_.reset();
  }
  popup::dispose();
}

}  // namespace ns_hero::manage
