/*
 * Fills one side's panel from the managers' current state and keeps it current through their
 * events. refresh() redraws every part, while most handlers redraw just the part that changed,
 * after checking that the event concerns this panel's side. The berserker gauge has two event
 * sources, charge and remaining time, and the mode's running flag decides which of the two
 * handlers may write. The side has to be set before awake(), whose first refresh looks up the unit
 * and the records by it.
 */
#include "src/features/pvp/scene/ui/hero_view_pvp.h"

#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_scene_pvp_basic {

namespace {
// Goes to the PROFILE_MANAGE popup as the parameter after the uid.
constexpr int PROFILE_TAB_STAT = 0;
}  // namespace

// The answers of these checks are not used. Each setter tests its own widget again, so a panel
// that lacks one still fills the others.
void hero_view_pvp::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_info_.get(), "txt_info");
  u.check_null(TAG, hp_gauge_.get(), "hp_gauge");
  u.check_null(TAG, berserker_gauge_.get(), "berserker_gauge");
  u.check_null(TAG, badge_.get(), "badge");
  add_event();
  refresh();
}

// When the base refuses, nothing is subscribed. The managers are singletons and can outlive the
// panel, so each add here needs its remove of the same method in remove_event(); a new event has
// to be put in both.
bool hero_view_pvp::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  heroes.event_lv_refresh.add(this, &hero_view_pvp::onLvRefresh);
  heroes.event_refresh.add(this, &hero_view_pvp::onHeroRefresh);
  auto& berserker = ns_berserker::berserker_mode_mgr::instance();
  berserker.event_gauge_refresh.add(this, &hero_view_pvp::onBerserkerGaugeRefresh);
  berserker.event_time_refresh.add(this, &hero_view_pvp::onBerserkerTimeRefresh);
  battle_mgr::instance().event_hero_hp_gauge_refresh.add(this, &hero_view_pvp::onHeroHpGaugeRefresh);
  game_event_mgr::instance().event_game_state_set.add(this, &hero_view_pvp::onGameStateSet);
  return true;
}

bool hero_view_pvp::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  heroes.event_lv_refresh.remove(this, &hero_view_pvp::onLvRefresh);
  heroes.event_refresh.remove(this, &hero_view_pvp::onHeroRefresh);
  auto& berserker = ns_berserker::berserker_mode_mgr::instance();
  berserker.event_gauge_refresh.remove(this, &hero_view_pvp::onBerserkerGaugeRefresh);
  berserker.event_time_refresh.remove(this, &hero_view_pvp::onBerserkerTimeRefresh);
  battle_mgr::instance().event_hero_hp_gauge_refresh.remove(this, &hero_view_pvp::onHeroHpGaugeRefresh);
  game_event_mgr::instance().event_game_state_set.remove(this, &hero_view_pvp::onGameStateSet);
  return true;
}

std::shared_ptr<ns_unit::hero::hero_info> hero_view_pvp::hero_info() const {
  const auto& heroes = ns_unit::hero::hero_mgr::instance();
  if (team_ == team_type::MY_TEAM) return heroes.devo_info();
  if (team_ == team_type::ENEMY_TEAM) return heroes.devo_info_enemy();
  return nullptr;
}

// Points at the PvP manager's own record, so the caller reads it at once and does not own it.
const ns_pvp_basic::pvp_basic_user_info* hero_view_pvp::user_info() const {
  const auto& pvp = ns_pvp_basic::pvp_basic_mgr::instance();
  if (team_ == team_type::MY_TEAM) return &pvp.my_info();
  if (team_ == team_type::ENEMY_TEAM) return &pvp.enemy_info();
  return nullptr;
}

ns_unit::unit* hero_view_pvp::unit() const {
  return team_ == team_type::NONE ? nullptr : ns_unit::unit_mgr::instance().get_hero(team_);
}

// The answers of the parts are dropped: with no unit yet, the hit points stay as they were while
// the name, gauge and badge are still drawn.
bool hero_view_pvp::refresh() {
  set_hp(unit());
  set_lv();
  // The cooltime managers are kept per side, so a panel without a side asks for none.
  if (team_ != team_type::NONE) {
    set_berserker_gauge(ns_berserker::berserker_cooltime_mgr::get_instance(team_).current_gauge(),
                        ns_berserker::berserker_enum::BERSERKER_GAUGE_MAX);
  }
  set_badge();
  return true;
}

bool hero_view_pvp::set_hp(const ns_unit::unit* in_unit) {
  if (!in_unit || in_unit->team() != team_) return false;
  return set_hp_gauge(in_unit->hp(), in_unit->max_hp());
}

// The ratio is taken on the big numbers themselves, and the text uses their own formatting, so
// neither passes through a plain integer here.
bool hero_view_pvp::set_hp_gauge(const number* in_hp, const number* in_hp_max) {
  if (!hp_gauge_ || !in_hp || !in_hp_max) return false;
  hp_gauge_->set_info(lib_infinity_number::util_infinity_number::instance().calc_ratio(in_hp, in_hp_max));
  hp_gauge_->set_text(lang_mgr::fill_placeholders("{0}/{1}", {in_hp->ToString(), in_hp_max->ToString()}));
  return true;
}

// Joins two sources: the level comes from the hero's record and the name from the PvP record. If
// either is null the old text stays.
bool hero_view_pvp::set_lv() {
  const auto hero = hero_info();
  const ns_pvp_basic::pvp_basic_user_info* user = user_info();
  if (!txt_info_ || !hero || !user) return false;
  txt_info_->set_text(
      lang_mgr::fill_placeholders("{0} {1}", {ns_unit::unit_mgr::instance().str_lv(hero->lv()), user->name}));
  return true;
}

bool hero_view_pvp::set_berserker_gauge(int in_value_current, int in_value_max) {
  // A maximum below 1 is refused, which also keeps the division below from dividing by zero.
  if (!berserker_gauge_ || in_value_max < 1) return false;
  // Both casts matter for the fraction: 30 of 120 gives 0.25, where whole-number division would
  // give 0. The ratio is not clamped here, so 150 of 120 passes on 1.25.
  const float ratio = static_cast<float>(in_value_current) / static_cast<float>(in_value_max);
  berserker_gauge_->set_text(util_mgr::instance().str_percent(ratio, true));
  berserker_gauge_->set_gauge(ratio);
  return true;
}

bool hero_view_pvp::set_badge() {
  if (!badge_) return false;
  const int worn = ns_badge_equip::badge_equip_info_mgr::get_badge_index(team_, ns_scene::scene_enum::index::NONE, -1);
  const bool drawn = badge_->set_info(static_cast<ns_badge::badge_enum::index>(worn));
  // The badge's own answer decides whether it is seen, so an index it cannot draw hides the object
  // instead of leaving an earlier picture. The method still returns true then; false means only
  // that there is no badge widget.
  util_mgr::instance().set_visible_obj(&badge_->game_obj(), drawn);
  return true;
}

void hero_view_pvp::onPicClick() {
  // Played before the side is tested, so a tap on the opponent's picture sounds too.
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The opponent's panel opens nothing: its profile is not the player's to manage.
  if (team_ != team_type::MY_TEAM) return;
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::PROFILE_MANAGE,
                                                    game_info_mgr::instance().uid(), PROFILE_TAB_STAT);
}

void hero_view_pvp::onBerserkerGaugeRefresh(team_type in_team, int in_current, int in_max) {
  if (in_team != team_ || team_ == team_type::NONE) return;
  // While the mode runs the gauge belongs to onBerserkerTimeRefresh(); a charge event arriving
  // then is dropped, or it would replace the remaining seconds with a percentage.
  if (ns_berserker::berserker_cooltime_mgr::get_instance(in_team).is_berserker_ing()) return;
  set_berserker_gauge(in_current, in_max);
}

void hero_view_pvp::onBerserkerTimeRefresh(team_type in_team, float in_current, float in_max) {
  if (!berserker_gauge_ || in_max <= 0.0f || in_team != team_ || team_ == team_type::NONE) return;
  // The reverse of the test in onBerserkerGaugeRefresh(): a time event counts only while the mode
  // runs, so a late one cannot overwrite the charge.
  if (!ns_berserker::berserker_cooltime_mgr::get_instance(in_team).is_berserker_ing()) return;
  const util_mgr& u = util_mgr::instance();
  berserker_gauge_->set_text(u.str_num(u.convert_decimal_point(in_current, 2)));
  // With 4.5 left of 6 the bar stands at 0.75 and empties as the time runs down. The check of
  // in_max above keeps this from dividing by zero.
  berserker_gauge_->set_gauge(in_current / in_max);
}

void hero_view_pvp::onHeroHpGaugeRefresh(ns_unit::unit* in_unit) {
  if (in_unit && in_unit->team() == team_) set_hp(in_unit);
}

void hero_view_pvp::onGameStateSet(game_enum::state in_state) {
  // unit() is looked up anew on each refresh and not kept, so a hero made after awake() is picked
  // up here.
  if (in_state == game_enum::state::BATTLE) refresh();
}

}  // namespace ns_scene_pvp_basic
