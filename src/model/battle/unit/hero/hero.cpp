/*
 * Runs the hero actor from making to disposal. init stores the make record, which decides between
 * berserker form and armour, and then fills the unit data from the table row and the kit.
 * reset_stat rebuilds the stats held in the play data and keeps the HP and MP the hero already
 * has. After that the cooldown callbacks drive it: a finished skill cooldown may fire that skill,
 * and the MP tick adds MP, starts itself again and looks for a missed berserker start. Most steps
 * return false when a piece they need is absent, so callers can stop there.
 */
#include "src/model/battle/unit/hero/hero.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/rig/rig_animation.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/model/battle/objects/bullet/bullet_mgr.h"
#include "src/model/battle/objects/converter_cooltime_skill_slot_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/rules/ability/util_ability_use.h"
#include "src/model/battle/rules/stat/stat_mgr.h"
#include "src/model/battle/unit/hero/brain.h"
#include "src/model/battle/unit/hero/hero_factory.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_model_obj.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_rig_skin.h"

namespace ns_unit::hero {

namespace {

using team = ns_team::team_enum::team_type;

// Without a scene manager this gives NONE, while current_battle_scene falls back to GAME, so the
// two are not interchangeable.
ns_scene::scene_enum::index current_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
}

ns_scene::scene_enum::index current_battle_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::index::GAME;
}

// May be null, so each user tests it before reading a piece.
const hero_kit* kit() { return hero_mgr::instance().kit(); }

}  // namespace

// --- Life cycle ---

bool hero::init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) {
  if (!unit::init(in_make_data, in_is_reuse)) return false;
  // The cast yields null for a record of another unit kind, and init then fails.
  make_data_ = std::dynamic_pointer_cast<hero_make_data>(in_make_data);
  if (!make_data_) return false;
  // A reused actor keeps the name, base stat, skills and looks from its first making; only the
  // steps below run again.
  if (!in_is_reuse && !init_internal()) return false;
  if (!brain()) return false;
  // The brain reads the unit's type, team and index, so this has to follow unit::init.
  brain()->set_unit_info(this);
  if (!data()) return false;
  return data()->set_lv_info(make_data_->lv(), make_data_->awakening_lv());
}

bool hero::init_brain() {
  // A brain that already exists is kept.
  if (!brain()) make_brain<ns_unit::hero::brain>();
  return true;
}

bool hero::init_internal() {
  if (!make_data_ || !data()) return false;
  const std::shared_ptr<hero_data> row = hero_mgr::instance().get_data(hero_index());
  if (!row || !row->base_stat()) return false;
  // Everything that can be missing is checked above this line, so a failed init adds no events.
  add_event();
  data()->set_name_info(row->name(), row->name_sub_type());
  data()->set_base_stat_info(row->base_stat().get(), -1);
  // These setters take their pieces from the kit by team, berserker index or armour index, so
  // make_data_ must be set before them. Their answers are not checked: a hero without skills or
  // projectiles is still valid.
  set_skill_data();
  set_bullet_data();
  set_default_dir();
  set_rect();
  return init_after();
}

bool hero::reset(bool in_need_reset_detail, unit_enum::make_type in_make_type) {
  if (!unit::reset(in_need_reset_detail, in_make_type)) return false;
  // The tick is started here because a hero that was dead when its last one ended did not start
  // another.
  add_mp_add_cooltime();
  if (in_need_reset_detail) {
    unit_mgr::instance().dispatch_skill_cooltime_refresh(team(), unit_enum::unit_type::HERO, index());
    hero_mgr::instance().dispatch_mp_refresh(team());
  }
  return true;
}

bool hero::revival(const unit_revival_data* in_revival_data, bool in_is_dispatch) {
  (void)in_revival_data, (void)in_is_dispatch;
  // Both arguments are ignored: a hero actor cannot be brought back through this call.
  return false;
}

void hero::dispose() {
  // With the record gone, is_berserker_unit() is false and armor_index() is -1 for whatever
  // unit::dispose calls.
  make_data_.reset();
  unit::dispose();
}

// --- Looks, stats and skills ---

bool hero::set_skill_data() {
  if (team() == team::OTHER_TEAM || !data()) return false;
  // Cleared before the kit is asked, so skills from an earlier call do not remain when there is no
  // kit or no skill set.
  data()->reset_skill_data();
  const hero_kit* pieces = kit();
  const std::optional<hero_kit::skill_list> skills = pieces ? pieces->skills(team()) : std::nullopt;
  if (!skills) return false;
  for (std::size_t slot = 0; slot < skills->size(); ++slot) {
    // The position in the list is the slot number. An empty position is skipped without moving the
    // others: with skills at 0 and 2, slot 1 has none.
    if (const auto& skill = (*skills)[slot]) data()->add_skill_data(static_cast<int>(slot), skill);
  }
  return true;
}

hero_kit::look hero::kit_look() const {
  const hero_kit* pieces = kit();
  if (!pieces) return {};
  // The form wins over the armour when the record has both. A true answer also means make_data_ is
  // not null, so it can be read directly.
  if (is_berserker_unit()) {
    return pieces->berserker_look(static_cast<ns_berserker::berserker_enum::index>(make_data_->berserker_index()));
  }
  return armor_index() >= 0 ? pieces->armor_look(armor_index()) : hero_kit::look{};
}

bool hero::set_bullet_data() {
  if (!data()) return false;
  // Cleared before the checks, so a hero with neither form nor armour ends up with no projectiles
  // instead of old ones.
  data()->reset_bullet_list();
  if (!is_berserker_unit() && armor_index() < 0) return false;
  const int bullet_unit = kit_look().bullet_index;
  if (bullet_unit == -1) return false;
  const std::shared_ptr<ns_bullet::bullet_unit_data> row = ns_bullet::bullet_mgr::instance().get_bullet_unit_data(bullet_unit);
  if (!row) return false;
  return data()->set_bullet_info(&row->bullet_info_list());
}

bool hero::set_default_dir() {
  if (!data()) return false;
  const bool worn = is_berserker_unit() || armor_index() >= 0;
  const int dir = worn ? kit_look().dir : static_cast<int>(unit_enum::dir::NONE);
  // Only LEFT and RIGHT are accepted; NONE or any other number from the kit becomes RIGHT.
  const bool given = dir == static_cast<int>(unit_enum::dir::LEFT) || dir == static_cast<int>(unit_enum::dir::RIGHT);
  data()->set_default_dir(given ? static_cast<unit_enum::dir>(dir) : unit_enum::dir::RIGHT);
  return true;
}

bool hero::set_property() {
  const hero_mgr& mgr = hero_mgr::instance();
  return data() && data()->set_property(mgr.get_property_attack(team()), mgr.get_property_defense(team()));
}

bool hero::reset_range() {
  if (!data()) return false;
  float range = hero_enum::RANGE_DEFAULT;
  if (is_berserker_unit() || armor_index() >= 0) {
    const float given = kit_look().range;
    // A range of 0 in the look means that none is given, and the default stays.
    if (given != 0.0f) range = given;
  }
  // The third side's heroes get a spread of up to 2 so that they do not all stop at the same
  // distance: a range of 3 becomes a value from 3 to 5, drawn anew on each call.
  if (team() == team::OTHER_TEAM) range = util_mgr::instance().random_value(range, range + 2.0f);
  data()->set_range(std::max(range, 0.0f));
  return true;
}

bool hero::reset_stat() {
  if (!brain() || !stat()) return false;
  // HP and MP are read before the rebuild, since they decide below whether the hero is filled up
  // or keeps what it has. An mp_now of -1 stands for no play stat.
  const number* hp_now = hp();
  const bool needs_hp = !hp_now || hp_now->is_empty();
  const int mp_now = brain()->play_stat() ? mp() : -1;
  // Without a scene manager an ENEMY_TEAM hero counts as outside PvP and uses the table row.
  const bool from_table = team() == team::OTHER_TEAM ||
                          (team() == team::ENEMY_TEAM && !(ns_scene::scene_mgr::instance() &&
                                                           ns_scene::scene_mgr::instance()->is_current_scene_pvp()));
  if (!(from_table ? reset_stat_default() : reset_stat_using_info())) return false;
  // From here on the code reads the rebuilt stats, so these calls cannot move above the rebuild.
  hero_mgr::instance().set_move_vel(team(), stat()->move_speed());
  refresh_equipment_sub();
  set_property();
  reset_range();
  if (needs_hp) {
    // A copy is passed, so reset_hp does not work on a pointer into the stat set itself.
    const number full(*stat()->hp());
    brain()->reset_hp(&full);
  }
  // Only a hero without an MP value is filled up. Otherwise just a changed maximum is passed on:
  // with 30 MP and a maximum going from 100 to 120, reset_max_mp(120) is called and reset_mp is
  // not.
  if (mp_now < 0) {
    brain()->reset_mp(stat()->mp());
  } else if (brain()->max_mp() != stat()->mp()) {
    brain()->reset_max_mp(stat()->mp());
  }
  print_stat();
  return true;
}

bool hero::reset_stat_using_info() {
  const hero_info_mgr::info_ptr info = hero_info_mgr::get_item(team(), hero_index());
  if (!info || !stat() || !data() || !info->stat()) return false;
  // The roster entry recalculates its own stats first; the clone below then copies the new values
  // to the set that the brain serves.
  info->refresh_stat(true, current_battle_scene(), id(), game_obj().name(), true, team());
  // An empty source copies as empty; neither answer ends the reset.
  stat()->clone(info->stat());
  refresh_ability_using_info(info.get());
  return true;
}

bool hero::refresh_ability_using_info(const hero_info* in_info) {
  if (!in_info || !ability_data() || !in_info->ability_data()) return false;
  return ability_data()->clone(in_info->ability_data());
}

bool hero::reset_stat_default() {
  const std::shared_ptr<hero_data> row = hero_mgr::instance().get_data(hero_index());
  if (!row || !row->base_stat() || !stat() || !data()) return false;
  stat()->reset();
  stat()->set_using_base_stat(row->base_stat().get());
  // The third side stops here with plain row stats and a random attack speed from 1 to 3; level
  // rules, global buffs and abilities are not applied to it.
  if (team() == team::OTHER_TEAM) {
    stat()->set_origin_attack_speed(util_mgr::instance().random_value(1.0f, 3.0f));
    return true;
  }
  stat_mgr::instance().refresh_stat(unit_enum::unit_type::HERO, stat(), row->base_stat().get(), lv());
  // The abilities are rebuilt before refresh_buff_stat, which is handed them together with the
  // stats.
  refresh_ability_default(row.get());
  return unit_mgr::instance().refresh_buff_stat(team(), current_scene(), unit_enum::unit_type::HERO, index(), stat(),
                                                ability_data(), true);
}

bool hero::refresh_ability_default(const hero_data* in_data) {
  if (!in_data || !ability_data()) return false;
  // Emptied first so that buffs from an earlier refresh are not counted twice.
  ability_data()->reset();
  unit_mgr::instance().refresh_global_buff_ability(ability_data(), team(), unit_enum::unit_type::HERO, index(),
                                                   current_battle_scene(), nullptr);
  return true;
}

bool hero::refresh_berserker() {
  // Only the two playing sides have a berserker mode.
  if (team() != team::MY_TEAM && team() != team::ENEMY_TEAM) return false;
  const ns_berserker::berserker_cooltime_mgr& mode = ns_berserker::berserker_cooltime_mgr::get_instance(team());
  const ns_unit::util_ability_use& rules = ns_unit::util_ability_use::instance();
  if (!mode.is_berserker_ing()) {
    const bool ended = rules.berserker_end(this, -1, true);
    // The play data outlasts a hero that fell in its form: the berserker id it left names no
    // buffs of the rebuilt stats (its number may serve another buff by now), so it goes.
    if (!is_dead() && !is_berserker_cooltime_exist()) set_berserker_buff_id(-1);
    return ended;
  }
  // While the mode runs the factory makes the hero in the side's form; a side that has none
  // equipped (unequipped meanwhile) would make this same plain hero again on every change of
  // form, so the plain hero stays as it is.
  if (!is_berserker_unit() && hero_factory::get_berserker_index(team()) == -1) return false;
  // The long duration is a stand-by value: the normal end comes through the branch above, once the
  // side's mode has stopped.
  return rules.berserker_start(this, this, 1.0f, BERSERKER_REFRESH_DURATION, false);
}

bool hero::check_berserker_catch_up() {
  if (team() != team::MY_TEAM && team() != team::ENEMY_TEAM) return false;
  if (!ns_berserker::berserker_cooltime_mgr::get_instance(team()).is_berserker_ing()) return false;
  // A running berserker cooldown shows that the start was already taken up. Without this test
  // every MP tick during the mode would start it again.
  if (is_berserker_cooltime_exist()) return false;
  if (!is_berserker_unit() && hero_factory::get_berserker_index(team()) == -1) return false;
  return ns_unit::util_ability_use::instance().berserker_start(this, this, 1.0f, BERSERKER_REFRESH_DURATION, true);
}

bool hero::refresh_skin() {
  if (!model() || is_berserker_unit()) return false;
  const hero_kit* pieces = kit();
  if (!pieces) return false;
  // The third side draws a new random weapon on each call; the other sides show the one their kit
  // names.
  const std::string attachment =
      team() == team::OTHER_TEAM ? pieces->weapon_attachment_of(pieces->random_weapon_index())
                                 : pieces->weapon_attachment(team());
  engine::rig_animation* ani = model_obj() ? model_obj()->game_obj().get_component_in_children<engine::rig_animation>()
                                           : nullptr;
  // An empty attachment leaves the present weapon skin as it is, and the method still returns
  // true.
  if (ani && !attachment.empty()) util_rig_skin::instance().change(ani, hero_enum::SLOT_WEAPON, attachment);
  return true;
}

// --- MP and skills ---

bool hero::add_mp_add_cooltime() {
  if (is_dead()) return false;
  // Each call starts one tick; onCooltimeEnd has to call this again to keep MP rising.
  return add_cooltime(cooltime_type::MP_ADD, hero_enum::MP_ADD_COOLTIME, false, true, false, false, false) >= 0;
}

int hero::calc_mp_add() const {
  const float ratio = ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
      ns_ability::ability_enum::index::MP_ADD_BUFF, current_scene(), team(), unit_enum::unit_type::TEAM, 0,
      static_cast<unit_enum::range_type>(-1));
  // A ratio this close to zero counts as no buff, which avoids float noise.
  if (std::fabs(ratio) <= 8.0f * std::numeric_limits<float>::epsilon()) return hero_enum::MP_ADD_DEFAULT;
  const float amount = static_cast<float>(hero_enum::MP_ADD_DEFAULT) + static_cast<float>(hero_enum::MP_ADD_DEFAULT) * ratio;
  // With the default of 4, a ratio of 0.5 gives 6. Halves go to the even number: 0.125 makes 4.5
  // and gives 4, 0.375 makes 5.5 and gives 6.
  return static_cast<int>(std::nearbyint(amount));
}

bool hero::has_mp(int in_slot) const {
  const std::shared_ptr<unit_skill_data> skill = data() ? data()->get_skill_data(in_slot) : nullptr;
  // MP equal to the cost is enough: a skill costing 10 can be used with exactly 10 MP.
  return skill && mp() >= skill->mp();
}

bool hero::is_proper_hero_skill(int in_slot) const {
  const std::shared_ptr<unit_skill_data> skill = data() ? data()->get_skill_data(in_slot) : nullptr;
  const hero_kit* pieces = skill ? kit() : nullptr;
  return pieces && pieces->is_skill_usable(team(), skill->skill_hero_index());
}

bool hero::refresh_mp_gauge() { return hero_mgr::instance().dispatch_mp_refresh(team()); }

bool hero::set_state_skill(int in_slot) {
  if (!unit::set_state_skill(in_slot)) return false;
  // Reports 0 seconds left, the same value a finished cooldown sends; the real time follows from
  // add_skill_cooltime.
  dispatch_skill_cooltime_set(in_slot, 0.0f);
  return true;
}

int hero::add_skill_cooltime(int in_slot, float in_cooltime) {
  const int id = unit::add_skill_cooltime(in_slot, in_cooltime);
  if (id == -1) return -1;
  // The remaining time is read back from the unit, so listeners get the value in force and not the
  // one requested.
  dispatch_skill_cooltime_set(in_slot, get_skill_remain_cooltime(in_slot));
  return id;
}

void hero::onCooltimeEnd(cooltime_type in_type, int in_cooltime_id, const obj_list& in_additional_info_list) {
  // An MP tick that ends while the game is not running or the hero is dead is dropped without a
  // successor, so MP stops rising until reset starts a new tick.
  if (!game_info_mgr::instance().is_game_ing() || is_dead()) return;
  const int slot = converter_cooltime_skill_slot_mgr::instance().get_slot(in_type);
  if (slot >= 0) {
    // Listeners hear that the slot is ready before the skill may fire and set a new cooldown.
    dispatch_skill_cooltime_set(slot, 0.0f);
    check_use_skill(slot, true);
    return;
  }
  if (in_type == cooltime_type::MP_ADD) {
    add_mp(calc_mp_add());
    // Death is tested again between these steps because the calls before them may change the
    // hero's state. The berserker check comes last, since it can replace a plain hero with its
    // form.
    if (!is_dead()) add_mp_add_cooltime();
    check_use_skill_auto();
    if (!is_dead()) check_berserker_catch_up();
    return;
  }
  unit::onCooltimeEnd(in_type, in_cooltime_id, in_additional_info_list);
}

void hero::onCooltime1SecPassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id) {
  if (is_dead()) return;
  // Skill slots are reported here and do not reach the unit's handler; a negative slot means
  // another kind of cooldown, which does.
  const int slot = converter_cooltime_skill_slot_mgr::instance().get_slot(in_type);
  if (slot >= 0) {
    dispatch_skill_cooltime_set(slot, in_remain_time);
    return;
  }
  unit::onCooltime1SecPassed(in_type, in_remain_time, in_cooltime_id);
}

void hero::onCooltimePassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id) {
  if (is_dead()) return;
  const int slot = converter_cooltime_skill_slot_mgr::instance().get_slot(in_type);
  if (slot >= 0) {
    dispatch_skill_cooltime_set(slot, in_remain_time);
    return;
  }
  unit::onCooltimePassed(in_type, in_remain_time, in_cooltime_id);
}

// --- HUD ---

bool hero::buff_show(ns_buff::buff_enum::index in_buff_index, float in_ratio) {
  if (!unit::buff_show(in_buff_index, in_ratio)) return false;
  // Only MY_TEAM's icons are reported; for other sides the buff is shown on the unit alone.
  if (is_ingame_ui_enable()) hero_mgr::instance().dispatch_buff_visible(team(), hero_index(), in_buff_index, true);
  return true;
}

bool hero::buff_hide(ns_buff::buff_enum::index in_buff_index) {
  if (!unit::buff_hide(in_buff_index)) return false;
  if (is_ingame_ui_enable()) hero_mgr::instance().dispatch_buff_visible(team(), hero_index(), in_buff_index, false);
  return true;
}

bool hero::refresh_hp_gauge() {
  // The hero shows no bar of its own; in PvP the scene's hero views show both heroes' health.
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes && scenes->is_current_scene_pvp()) battle_mgr::instance().dispatch_hero_hp_gauge_refresh(this);
  return true;
}

bool hero::is_skill_auto() const {
  // The player's auto setting matters for MY_TEAM only: ENEMY_TEAM always uses its skills by
  // itself, and OTHER_TEAM never does.
  if (team() == team::OTHER_TEAM) return false;
  if (team() == team::ENEMY_TEAM) return true;
  return game_info_mgr::instance().is_skill_control_auto();
}

bool hero::is_ingame_ui_enable() const { return team() == team::MY_TEAM; }

// False as well before init has stored a record and after dispose has dropped it.
bool hero::is_berserker_unit() const { return make_data_ && make_data_->berserker_index() != -1; }

}  // namespace ns_unit::hero
