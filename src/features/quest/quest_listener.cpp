/*
 * Translates game events into progress reports for quest_info_mgr. A handler names the quest its
 * event belongs to and does not look at which quest is current; add_count makes that decision and
 * drops the report otherwise. The handlers keep no state, and all of them are tied to the hub in
 * hook.
 */
#include "src/features/quest/quest_listener.h"

#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_quest {

void quest_listener::hook(bool in_add) {
  // in_add goes through to each call, so a single list serves both directions. A new handler needs
  // its line here to receive anything.
  game_event_mgr& hub = game_event_mgr::instance();
  ns_custom::subscribe(in_add, hub.event_hero_levelup, this, &quest_listener::onHeroLevelup);
  ns_custom::subscribe(in_add, hub.event_hero_growth, this, &quest_listener::onHeroGrowth);
  ns_custom::subscribe(in_add, hub.event_hero_skill_use, this, &quest_listener::onHeroSkillUse);
  ns_custom::subscribe(in_add, hub.event_stage_clear, this, &quest_listener::onStageClear);
  ns_custom::subscribe(in_add, hub.event_game_scene_refresh, this, &quest_listener::onGameSceneRefresh);
}

void quest_listener::onHeroLevelup(int in_levelup_index, std::int64_t, bool in_is_max) {
  // Buying as many levels as the wallet pays for does not count.
  if (in_is_max || in_levelup_index != static_cast<int>(ns_unit::hero::hero_enum::levelup_index::ATTACK)) return;
  // Adds 1 for the purchase; the number of levels in the event is not read.
  quest_info_mgr::instance().add_count(quest_enum::index::DEVO_LEVELUP_ATK, 1);
}

void quest_listener::onHeroGrowth(int in_growth_index, std::int64_t in_points) {
  if (in_growth_index != static_cast<int>(ns_unit::hero::hero_enum::growth_index::ATTACK)) return;
  // Here the amount counts: 5 points raise the counter by 5, and an amount below 1 is refused by
  // add_count.
  quest_info_mgr::instance().add_count(quest_enum::index::DEVO_GROW_ATK, in_points);
}

void quest_listener::onHeroSkillUse(ns_team::team_enum::team_type) {
  quest_info_mgr::instance().add_count(quest_enum::index::SKILL_USE, 1);
}

void quest_listener::onStageClear(int in_lv, int in_chapter, int in_stage) {
  // The lookup goes by the stage alone, so replaying the stage of a finished quest still finds
  // that quest; add_count then refuses it because it is no longer current.
  const quest_enum::index quest = quest_mgr::instance().get_stage_clear_quest_index(in_lv, in_chapter, in_stage);
  if (quest != quest_enum::index::NONE) quest_info_mgr::instance().add_count(quest, 1);
}

void quest_listener::onGameSceneRefresh(bool in_is_init) {
  // Only the refresh that enters the scene runs the check; later refreshes of the same scene skip
  // it.
  if (in_is_init) quest_mgr::instance().check_complete_already();
}

}  // namespace ns_quest
