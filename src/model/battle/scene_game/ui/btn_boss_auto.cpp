/*
 * Steps the boss battle type stored in game_info_mgr and shows it as a caption and a bubble. The
 * tap writes the next type first; refresh and show_bubble then read it back instead of being
 * handed it, so they depend on the stored value alone.
 */
#include "src/model/battle/scene_game/ui/btn_boss_auto.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/quest/quest_info_mgr.h"

namespace ns_scene_game {

namespace {

using boss_type = game_enum::boss_battle_type;

}  // namespace

bool btn_boss_auto::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_boss_battle_auto_refresh.add(this, &btn_boss_auto::onRefreshEvent);
  return true;
}

bool btn_boss_auto::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_boss_battle_auto_refresh.remove(this, &btn_boss_auto::onRefreshEvent);
  return true;
}

bool btn_boss_auto::refresh() {
  switch (game_info_mgr::instance().boss_battle_type()) {
    case boss_type::MANUAL:
      return set_manual();
    case boss_type::SEMI_AUTO:
      return set_semi_auto();
    default:
      return set_auto();
  }
}

// Adds the state between the base class's manual and automatic looks: full alpha like an active
// toggle, with its own caption. The result is that of set_text.
bool btn_boss_auto::set_semi_auto() {
  set_alpha(1.0f);
  return set_text(lang_mgr::instance().get_text("SEMI_AUTO"));
}

void btn_boss_auto::onClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_info_mgr& info = game_info_mgr::instance();
  // From SEMI_AUTO one tap stores MANUAL, and the next tap falls to default and stores AUTO. A
  // value outside the three types also lands in default, so one tap turns it into AUTO.
  switch (info.boss_battle_type()) {
    case boss_type::AUTO:
      info.set_boss_battle_type(boss_type::SEMI_AUTO);
      break;
    case boss_type::SEMI_AUTO:
      info.set_boss_battle_type(boss_type::MANUAL);
      break;
    default:
      info.set_boss_battle_type(boss_type::AUTO);
      break;
  }
  // Has to follow the switch, because show_bubble looks up the stored type; called earlier it
  // would announce the previous mode.
  show_bubble();
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::BOSS_AUTO_SET, 1);
}

bool btn_boss_auto::show_bubble() {
  switch (game_info_mgr::instance().boss_battle_type()) {
    case boss_type::MANUAL:
      return show_bubble_key("BOSS_AUTO_OFF_NOTICE");
    case boss_type::SEMI_AUTO:
      return show_bubble_key("BOSS_SEMI_AUTO_ON_NOTICE");
    default:
      return show_bubble_key("BOSS_AUTO_ON_NOTICE");
  }
}

}  // namespace ns_scene_game
