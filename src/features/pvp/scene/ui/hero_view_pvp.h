// ns_scene_pvp_basic::hero_view_pvp: one side's hero panel in the PvP battle (the scene places one
// for the player, one for the opponent): level and name, the hero's hit points, the berserker
// gauge (the charge in percent, or the mode's remaining seconds while it runs) and the side's
// badge. It shows the loaded opponent before the battle and refreshes when the battle begins. A
// tap on the player's picture opens the player's own profile; the opponent's opens nothing.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/widget/gauge.h"
#include "src/model/battle/scene_ingame/ui/hero_gauge.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/services/game/game_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {
class unit;
namespace hero {
class hero_info;
}  // namespace hero
}  // namespace ns_unit
namespace ns_pvp_basic {
class pvp_basic_user_info;
}  // namespace ns_pvp_basic

namespace ns_scene_pvp_basic {

class hero_view_pvp : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_pvp_basic.hero_view_pvp";
  using team_type = ns_team::team_enum::team_type;
  using number = lib_infinity_number::infinity_number;

  bool add_event() override;
  bool remove_event() override;

  // Hit points, level and name, berserker gauge and badge. True.
  bool refresh();
  // False for no unit or another side's.
  bool set_hp(const ns_unit::unit* in_unit);
  // "{hp}/{max}" and the fill; false without the gauge or either number.
  bool set_hp_gauge(const number* in_hp, const number* in_hp_max);
  // "{level} {name}"; false without the text or the side's records.
  bool set_lv();
  bool set_berserker_gauge(int in_value_current, int in_value_max);
  bool set_badge();
  void onPicClick();

  // The side's hero record and PvP record; null for a panel without a side.
  std::shared_ptr<ns_unit::hero::hero_info> hero_info() const;
  const ns_pvp_basic::pvp_basic_user_info* user_info() const;
  ns_unit::unit* unit() const;

  // Template data.
  void set_team(team_type in_team) { team_ = in_team; }
  team_type team() const { return team_; }
  void set_txt_info(engine::ui::text* in_txt) { txt_info_ = in_txt; }
  void set_hp_gauge_widget(gauge* in_gauge) { hp_gauge_ = in_gauge; }
  void set_berserker_gauge_widget(ns_scene_ingame::hero_gauge* in_gauge) { berserker_gauge_ = in_gauge; }
  void set_badge_widget(ns_pic::badge* in_badge) { badge_ = in_badge; }
  engine::ui::text* txt_info() const { return txt_info_.get(); }
  gauge* hp_gauge() const { return hp_gauge_.get(); }
  ns_scene_ingame::hero_gauge* berserker_gauge() const { return berserker_gauge_.get(); }
  ns_pic::badge* badge() const { return badge_.get(); }

 protected:
  void awake() override;

 private:
  void onLvRefresh() { set_lv(); }
  void onHeroRefresh(ns_unit::hero::hero_enum::index) { refresh(); }
  void onBerserkerGaugeRefresh(team_type in_team, int in_current, int in_max);
  void onBerserkerTimeRefresh(team_type in_team, float in_current, float in_max);
  void onHeroHpGaugeRefresh(ns_unit::unit* in_unit);
  void onGameStateSet(game_enum::state in_state);

  team_type team_ = team_type::NONE;
  engine::ref<engine::ui::text> txt_info_;
  engine::ref<gauge> hp_gauge_;
  engine::ref<ns_scene_ingame::hero_gauge> berserker_gauge_;
  engine::ref<ns_pic::badge> badge_;
};

}  // namespace ns_scene_pvp_basic
