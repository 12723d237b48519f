/*
 * Fills the hero summary panel and picks which of its two lower views is visible. A routine
 * started by on_enable waits one frame, checks the widgets, subscribes and draws for the first
 * time. After that the event handlers all lead to refresh, which updates the hero's stats and
 * redraws from them. The scene and set kept by set_part are what refresh later hands to the skill
 * view.
 */
#include "src/features/hero/ui/overview/overview.h"

#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/berserker_equip/berserker_equip_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"

namespace ns_hero::manage::overview {

namespace {

using team = ns_team::team_enum::team_type;
constexpr int SKILL_TAB = 3;

}  // namespace

void overview::on_enable() {
  // The popup's object may be switched off and on while it opens, which ends routines: the start
  // waits for a frame in which the panel stays on.
  if (!did_start_) start_routine(start_next_frame());
}

engine::routine overview::start_next_frame() {
  co_await engine::next_frame{};
  // Set only after the wait: if switching the object off ends the routine during that frame, the
  // flag is still false and the next on_enable tries again. Once set, later enables do not repeat
  // the setup.
  did_start_ = true;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_info_.get(), "txt_info");
  u.check_null(TAG, stat_overview_.get(), "stat_overview");
  u.check_null(TAG, skill_overview_.get(), "skill_overview");
  set_name();
  // Subscribing comes before the first draw and does not depend on it. If refresh finds no hero
  // entry and returns false, a later event can still fill the panel. The name is set once in this
  // routine, because refresh does not touch it.
  add_event();
  refresh();
}

bool overview::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_unit::hero::hero_mgr::instance().event_refresh.add(this, &overview::onHeroRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.add(this, &overview::onEquipmentEquipRefresh);
  ns_skill_equip::skill_equip_mgr::instance().event_refresh.add(this, &overview::onSkillEquipRefresh);
  ns_berserker_equip::berserker_equip_mgr::instance().event_refresh.add(this, &overview::onBerserkerEquipRefresh);
  return true;
}

bool overview::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_unit::hero::hero_mgr::instance().event_refresh.remove(this, &overview::onHeroRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.remove(this, &overview::onEquipmentEquipRefresh);
  ns_skill_equip::skill_equip_mgr::instance().event_refresh.remove(this, &overview::onSkillEquipRefresh);
  ns_berserker_equip::berserker_equip_mgr::instance().event_refresh.remove(this, &overview::onBerserkerEquipRefresh);
  return true;
}

bool overview::set_part(int in_type, scene_index_t in_scene_index, int in_set_index) {
  // Kept on every tab, not just the skill tab, since refresh passes them to the skill overview
  // whichever view is visible. Until the first call they are NONE and -1.
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  const bool is_skill = in_type == SKILL_TAB;
  util_mgr::instance().set_visible_obj(stat_overview_.get(), !is_skill);
  util_mgr::instance().set_visible_obj(skill_overview_.get(), is_skill);
  // On the other tabs the slots are not told of the new set here; they receive it at the next
  // refresh or when the skill tab is selected.
  if (is_skill && skill_overview_) skill_overview_->set_equip_list(scene_index_, set_index_);
  return true;
}

bool overview::refresh() {
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  if (!hero) return false;
  // The stats are brought up to date first, because the stat overview is then given this same hero
  // entry to read.
  hero->refresh_stat(team::MY_TEAM, true, true);
  set_text_info(*hero);
  if (stat_overview_) stat_overview_->refresh(hero);
  if (skill_overview_) skill_overview_->set_equip_list(scene_index_, set_index_);
  return true;
}

void overview::set_name() {
  util_mgr::instance().set_text(
      txt_name_.get(), ns_unit::hero::hero_mgr::instance().str_name_with_job(ns_unit::hero::hero_enum::index::DEVO), "");
}

void overview::set_text_info(const ns_unit::hero::hero_info& in_hero_info) {
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  // Gives four lines: level, awakening, attack property, defence property. The first two come from
  // the hero passed in, the last two from hero_mgr for the player's team, whichever hero is
  // passed.
  util_mgr::instance().set_text(
      txt_info_.get(),
      lang_mgr::fill_placeholders("{0}\n{1}\n{2}\n{3}", {units.str_lv(in_hero_info.lv()),
                                                          units.str_awakening(in_hero_info.awakening()),
                                                          str_property_atk(), str_property_def()}),
      "");
}

std::string overview::str_property_atk() {
  return lang_mgr::fill_placeholders(
      "{0} : {1}", {lang_mgr::instance().get_text("PROPERTY_ATK"),
                    ns_property::property_mgr::instance().str_name(
                        ns_unit::hero::hero_mgr::instance().get_property_attack(team::MY_TEAM))});
}

std::string overview::str_property_def() {
  return lang_mgr::fill_placeholders(
      "{0} : {1}", {lang_mgr::instance().get_text("PROPERTY_DEF"),
                    ns_property::property_mgr::instance().str_name(
                        ns_unit::hero::hero_mgr::instance().get_property_defense(team::MY_TEAM))});
}

// This handler and the three below ignore which hero, scene, set or slot changed. A change to
// another set therefore also redraws the panel, still for the stored scene and set.
void overview::onHeroRefresh(ns_unit::hero::hero_enum::index in_index) {
  (void)in_index;
  refresh();
}

void overview::onEquipmentEquipRefresh(scene_index_t in_scene_index, int in_set_index,
                                       ns_equipment::equipment_enum::type in_type) {
  (void)in_scene_index;
  (void)in_set_index;
  (void)in_type;
  refresh();
}

void overview::onBerserkerEquipRefresh(scene_index_t, int) { refresh(); }

void overview::onSkillEquipRefresh(scene_index_t in_scene_index, int in_set_index, int in_slot) {
  (void)in_scene_index;
  (void)in_set_index;
  (void)in_slot;
  refresh();
}

}  // namespace ns_hero::manage::overview
