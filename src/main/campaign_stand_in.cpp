#include "src/main/campaign_stand_in.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/finger.h"
#include "src/features/hero/ui/hero_manage.h"
#include "src/features/hero/ui/levelup/item.h"
#include "src/features/hero/ui/levelup/list.h"
#include "src/features/hero/ui/levelup/part_levelup.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace tenthwave {

namespace {

namespace finger = engine::ui;
using popup = ns_popup::popup_enum::index;
using levelup_index = ns_unit::hero::hero_enum::levelup_index;
constexpr levelup_index ATTACK = levelup_index::ATTACK;

bool in_campaign() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->current_scene_index() == ns_scene::scene_enum::index::GAME;
}

std::string gold_text() {
  const auto* gold = ns_goods::goods_mgr::instance().get_value_infinity(
      ns_reward::reward_enum::type::GOODS, static_cast<int>(ns_goods::goods_enum::goods_type::GOLD));
  return gold ? gold->ToString() : std::string("0");
}

std::int64_t attack_lv() {
  const auto entry = ns_unit::hero::hero_levelup_info_mgr_my::instance().get_item(ATTACK);
  return entry ? entry->lv() : 0;
}

// The HUD's object of that name when it is on screen.
engine::game_object* shown(engine::app& in_app, const char* in_name) {
  engine::game_object* obj = in_app.find(in_name);
  return obj && obj->active_in_hierarchy() ? obj : nullptr;
}

// The HUD's object of that name when a player's tap would reach it: on screen and the top-most
// thing under its centre (a popup over the HUD takes the tap and would close).
engine::game_object* reachable(engine::app& in_app, const char* in_name) {
  engine::game_object* obj = shown(in_app, in_name);
  if (!obj) return nullptr;
  const auto hits = finger::ensure_event_system().raycast_all(finger::screen_point_of(*obj));
  if (hits.empty() || !hits.front().game_obj) return nullptr;
  const engine::transform& top = hits.front().game_obj->transform();
  return &top == &obj->transform() || top.is_child_of(obj->transform()) ? obj : nullptr;
}

// The attack line of the hero popup's level-up page, once the popup shows it.
ns_hero::manage::levelup::item* attack_row() {
  auto* manage = dynamic_cast<ns_hero::manage::hero_manage*>(ns_popup::popup_mgr::instance().get_item(popup::HERO_MANAGE));
  if (!manage || !manage->part()) return nullptr;
  auto* page = dynamic_cast<ns_hero::manage::levelup::part_levelup*>(
      manage->part()->get_part(ns_hero::manage::hero_manage::type::LEVELUP));
  return page && page->get_list() ? page->get_list()->get_item(ATTACK) : nullptr;
}

std::string stage_name(int in_lv, int in_chapter, int in_stage) {
  return std::to_string(in_lv) + "-" + std::to_string(in_chapter) + "-" + std::to_string(in_stage);
}

}  // namespace

void campaign_stand_in::note(const std::string& in_line) {
  out_ << "player: " << in_line << '\n';
  out_.flush();
}

void campaign_stand_in::update() {
  if (!acts_for_player_ || !in_campaign()) return;
  const auto& place = ns_stage::stage_info_mgr::instance();
  watch({place.current_lv(), place.current_chapter(), place.current_stage(), place.current_wave()});
  const double now = app().unscaled_time();
  if (now < next_act_ || (waits_while_ && waits_while_())) return;
  if (act()) next_act_ = now + ACT_EVERY_SEC;
}

void campaign_stand_in::watch(const place_seen& in_now) {
  const int boss_wave = ns_stage::stage_enum::MAX_WAVE;
  if (seen_.wave == boss_wave && in_now.wave != boss_wave) {
    const std::string name = stage_name(seen_.lv, seen_.chapter, seen_.stage);
    if (in_now.same_stage(seen_)) {
      ++bosses_lost_;
      wants_levelup_ = true;
      bought_since_loss_ = false;
      note("lost to the boss of stage " + name);
    } else {
      ++bosses_beaten_;
      note("beat the boss of stage " + name);
    }
    looped_ = false;
  } else if (in_now.same_stage(seen_) && seen_.wave == boss_wave - 1 && in_now.wave == 1) {
    looped_ = true;
  } else if (!in_now.same_stage(seen_)) {
    looped_ = false;
  }
  seen_ = in_now;
}

bool campaign_stand_in::act() {
  if (closing_popup_) {
    if (ns_popup::popup_mgr::instance().is_show(popup::HERO_MANAGE)) return false;
    closing_popup_ = false;
  }
  if (wants_levelup_) return level_up();
  return challenge();
}

bool campaign_stand_in::challenge() {
  const auto& place = ns_stage::stage_info_mgr::instance();
  if (game_info_mgr::instance().boss_battle_type() != game_enum::boss_battle_type::MANUAL) return false;
  if (place.is_current_boss_battle() || ns_stage::stage_mgr::instance().is_try_cooltime_exist()) return false;
  if (!looped_ && !bought_since_loss_) return false;
  engine::game_object* btn = reachable(app(), "btn_boss_battle");
  if (!btn || !finger::click(btn) || !place.is_current_boss_battle()) return false;
  ++challenges_;
  looped_ = false;
  bought_since_loss_ = false;
  note("challenges the boss of stage " + stage_name(place.current_lv(), place.current_chapter(), place.current_stage()) +
       " (attack lv " + std::to_string(attack_lv()) + ", gold " + gold_text() + ")");
  return true;
}

bool campaign_stand_in::level_up() {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // A new player's first losses bring the guide's tips over the screen: its hero tip closes it
  // and leads to the same popup.
  if (popups.is_show(popup::STAGE_GUIDE_FAIL)) {
    engine::game_object* tip = shown(app(), "btn_tip_hero");
    return tip && finger::click(tip);
  }
  if (!popups.is_show(popup::HERO_MANAGE)) {
    engine::game_object* btn = shown(app(), "btn_hero");
    return btn && finger::click(btn);
  }
  ns_hero::manage::levelup::item* row = attack_row();
  engine::component* btn = row ? row->btn_levelup() : nullptr;
  if (!btn || !btn->game_obj().active_in_hierarchy()) {
    // Still opening, or on another tab (the popup opens on the tab the current quest's guide
    // points to): the level-up tab is tapped; a popup that stays without the row is closed after
    // a while, and the next act opens it again.
    const double now = app().unscaled_time();
    if (row_missing_since_ < 0.0) row_missing_since_ = now;
    if (now - row_missing_since_ < ROW_WAIT_SEC) {
      engine::game_object* tab = shown(app(), "item_levelup");
      return tab && finger::click(tab);
    }
    row_missing_since_ = -1.0;
    finger::back_key();
    return true;
  }
  row_missing_since_ = -1.0;
  const std::int64_t lv_before = attack_lv();
  const std::string gold_before = gold_text();
  // One tap buys one level; the button refuses once the gold is short.
  for (int taps = 0; taps < MAX_TAPS; ++taps) {
    const std::int64_t lv = attack_lv();
    if (!finger::press(&btn->game_obj())) break;
    finger::release();
    if (attack_lv() == lv) break;
  }
  const std::int64_t bought = attack_lv() - lv_before;
  if (bought > 0) {
    note("levels the hero's attack up " + std::to_string(bought) + " times (lv " + std::to_string(lv_before) + " to " +
         std::to_string(attack_lv()) + "), gold " + gold_before + " to " + gold_text());
  } else {
    note("cannot pay the next attack level yet (gold " + gold_before + ")");
  }
  bought_since_loss_ = bought > 0;
  wants_levelup_ = false;
  finger::back_key();
  closing_popup_ = true;
  return true;
}

}  // namespace tenthwave
