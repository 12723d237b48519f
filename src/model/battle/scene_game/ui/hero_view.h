// ns_scene_game::hero_view: the hero panel of the main stage HUD: level and nickname, the
// experience gauge and the berserker gauge (the charge in percent, or the mode's remaining time
// while it runs) and the badge the player wears (hidden when it has no picture). A tap on the
// picture opens the player's own profile on its stat tab.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/model/battle/scene_ingame/ui/hero_gauge.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_scene_game {

class hero_view : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_game.hero_view";
  using team_type = ns_team::team_enum::team_type;

  bool add_event() override;
  bool remove_event() override;
  void refresh();
  bool set_exp();
  bool set_lv();
  bool set_berserker_gauge(int in_current, int in_max);
  bool set_berserker_gauge();
  // The worn badge's picture, shown exactly when it could be drawn; false when hidden.
  bool set_badge();
  void onBerserkerGaugeRefresh(team_type in_team, int in_current, int in_max);
  void onBerserkerTimeRefresh(team_type in_team, float in_remaining, float in_duration);
  void onPicClick();

  void set_txt_info(engine::ui::text* in_txt) { txt_info_ = in_txt; }
  void set_exp_gauge(ns_scene_ingame::hero_gauge* in_gauge) { exp_gauge_ = in_gauge; }
  void set_berserker_gauge_widget(ns_scene_ingame::hero_gauge* in_gauge) { berserker_gauge_ = in_gauge; }
  void set_badge_widget(ns_pic::badge* in_badge) { badge_ = in_badge; }
  engine::ui::text* txt_info() const { return txt_info_.get(); }
  ns_scene_ingame::hero_gauge* exp_gauge() const { return exp_gauge_.get(); }
  ns_scene_ingame::hero_gauge* berserker_gauge() const { return berserker_gauge_.get(); }
  ns_pic::badge* badge() const { return badge_.get(); }

 protected:
  void awake() override;

 private:
  void onRefreshAll() { refresh(); }
  void onHeroRefresh(ns_unit::hero::hero_enum::index) { refresh(); }
  void onExpRefresh() { set_exp(); }
  void onLvRefresh() { set_lv(); }
  void onBadgeEquipRefresh(ns_scene::scene_enum::index, int) { set_badge(); }

  engine::ref<engine::ui::text> txt_info_;
  engine::ref<ns_scene_ingame::hero_gauge> exp_gauge_;
  engine::ref<ns_scene_ingame::hero_gauge> berserker_gauge_;
  engine::ref<ns_pic::badge> badge_;
};

}  // namespace ns_scene_game
