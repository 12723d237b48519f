/*
 * Keeps one side's skill buttons and MP gauge in step with its hero unit. awake numbers the
 * buttons, draws everything once and then subscribes; from there the unit, hero and game events
 * drive redraws, each handler first checking that the event concerns team_. Taps travel the other
 * way, from a button's event_click through onItemClick to the hero. set_widgets must come before
 * awake, which walks items_ to hand out slots and attach the click handler.
 */
#include "src/features/skill_equip/ui/ingame_list/skill_ingame_list.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"

namespace ns_skill_equip::ingame_list {

void skill_ingame_list::set_widgets(const std::vector<skill_ingame_item*>& in_items,
                                    ns_scene_ingame::hero_gauge* in_mp_gauge, team_type in_team) {
  items_.clear();
  for (skill_ingame_item* item : in_items) items_.emplace_back(item);
  mp_gauge_ = in_mp_gauge;
  team_ = in_team;
}

void skill_ingame_list::awake() {
  util_mgr::instance().check_null(TAG, mp_gauge_.get(), "mp_gauge");
  for (std::size_t i = 0; i < items_.size(); ++i) {
    skill_ingame_item* item = items_[i].get();
    if (!item) continue;
    // The position in items_ becomes the slot number, and a null entry still uses up its number:
    // with a null at position 1, the next button is slot 2. This has to precede refresh, since a
    // button without a slot empties itself.
    item->set_base_info(team_, static_cast<int>(i));
    item->event_click.add(this, &skill_ingame_list::onItemClick);
  }
  refresh();
  add_event();
}

bool skill_ingame_list::add_event() {
  // A refusal by the base class returns before any handler is attached; remove_event mirrors this,
  // so the two stay paired.
  if (!ComponentCustomCallback::add_event()) return false;
  auto& units = ns_unit::unit_mgr::instance();
  units.event_skill_cooltime_refresh.add(this, &skill_ingame_list::onSkillCooltimeRefresh);
  units.event_skill_cooltime_set.add(this, &skill_ingame_list::onSkillCooltimeSet);
  game_event_mgr::instance().event_skill_control_refresh.add(this, &skill_ingame_list::onSkillControlRefresh);
  ns_unit::hero::hero_mgr::instance().event_mp_refresh.add(this, &skill_ingame_list::onMpRefresh);
  return true;
}

bool skill_ingame_list::remove_event() {
  // Each handler attached in add_event needs its counterpart here. The click handlers are not part
  // of this pair: they are attached in awake, and each button clears its own event when destroyed.
  if (!ComponentCustomCallback::remove_event()) return false;
  auto& units = ns_unit::unit_mgr::instance();
  units.event_skill_cooltime_refresh.remove(this, &skill_ingame_list::onSkillCooltimeRefresh);
  units.event_skill_cooltime_set.remove(this, &skill_ingame_list::onSkillCooltimeSet);
  game_event_mgr::instance().event_skill_control_refresh.remove(this, &skill_ingame_list::onSkillControlRefresh);
  ns_unit::hero::hero_mgr::instance().event_mp_refresh.remove(this, &skill_ingame_list::onMpRefresh);
  return true;
}

ns_unit::unit* skill_ingame_list::hero_unit() const { return ns_unit::unit_mgr::instance().get_hero(team_); }

bool skill_ingame_list::refresh() {
  refresh_mp();
  return refresh_items();
}

bool skill_ingame_list::refresh_items() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the lookup runs with scene NONE.
  const auto scene = scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
  const ns_unit::unit* hero = hero_unit();
  // The side's own sets and skills: an opponent's list shows the opponent's, and a skill left in a
  // slot after it stopped being owned shows an empty button.
  const skill_equip_info_mgr* sets = skill_equip_info_mgr::get_info_mgr(team_);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    skill_ingame_item* item = items_[i].get();
    if (!item) continue;
    // The -1 asks for the scene's current set, and the button's position serves as the slot to
    // read.
    auto skill = sets ? sets->get_skill_hero_index(scene, -1, static_cast<int>(i))
                      : ns_skill_hero::skill_hero_enum::index::NONE;
    // Ownership is tested on every redraw, so the slot store may keep naming a skill that the side
    // no longer has.
    if (!ns_skill_hero::skill_hero_info_mgr::get_item(team_, skill)) skill = ns_skill_hero::skill_hero_enum::index::NONE;
    // Called for NONE or a null hero too, because set_info then clears what the button showed
    // before.
    item->set_info(skill, hero);
  }
  return true;
}

bool skill_ingame_list::refresh_mp() {
  const ns_unit::unit* hero = hero_unit();
  // Without a hero the gauge is left as it was last drawn.
  if (!mp_gauge_ || !hero) return false;
  return mp_gauge_->set_info(hero->mp(), hero->max_mp());
}

bool skill_ingame_list::set_cooltime(int in_slot, float in_seconds) {
  skill_ingame_item* item = get_item(in_slot);
  return item ? item->set_cooltime(in_seconds) : false;
}

skill_ingame_item* skill_ingame_list::get_item(int in_slot) const {
  // The sign test comes first, so the cast to an unsigned index below only sees values from 0 to
  // size - 1.
  if (in_slot < 0 || in_slot >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(in_slot)].get();
}

void skill_ingame_list::onItemClick(skill_ingame_item* in_item) {
  if (!in_item || team_ != team_type::MY_TEAM || game_info_mgr::instance().is_skill_control_auto()) return;
  // Only the slot is passed on. The button is not touched here; its cool time arrives later
  // through the events of unit_mgr.
  if (ns_unit::unit* hero = hero_unit()) hero->check_use_skill(in_item->slot(), false);
}

void skill_ingame_list::onSkillCooltimeRefresh(team_type in_team, unit_type in_unit_type, int) {
  // Redraws all buttons, full cool times included, unlike onSkillCooltimeSet, which changes the
  // remaining time of a single slot.
  if (in_unit_type == unit_type::HERO && in_team == team_) refresh_items();
}

void skill_ingame_list::onSkillCooltimeSet(team_type in_team, unit_type in_unit_type, int, int in_slot,
                                           float in_time) {
  if (in_unit_type == unit_type::HERO && in_team == team_) set_cooltime(in_slot, in_time);
}

void skill_ingame_list::onSkillControlRefresh() {
  // Acts only when control is now automatic: the hero is then asked at once to check its skills. A
  // change to manual control needs nothing here, as onItemClick reads the setting at each tap.
  if (!game_info_mgr::instance().is_skill_control_auto() || team_ != team_type::MY_TEAM) return;
  if (ns_unit::unit* hero = hero_unit()) hero->check_use_skill_auto();
}

void skill_ingame_list::onMpRefresh(team_type in_team) {
  if (in_team == team_) refresh_mp();
}

}  // namespace ns_skill_equip::ingame_list
