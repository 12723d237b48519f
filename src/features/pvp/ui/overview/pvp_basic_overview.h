// ns_pvp_basic::overview::pvp_basic_overview: the popup PVP_BASIC_OVERVIEW, the PvP lobby, on five
// tabs ("item_stage", "item_ranking", "item_battle_result", "item_hof", "item_rule" under
// "contents" / "content" / "tab") with their pages ("part_stage" ... "part_rule" under "contents" /
// "content"). Opened by pvp_basic_mgr::show_overview with the tab; on opening it brings the PvP
// scene's team-wide buffs up to date and asks for the standards (once), the player's record and
// whether PvP is open. The start button and the Return key (while no other dialog is open) ask to
// start one battle: the lobby then stays locked until the start fails (pvp_mgr's start_fail); a
// started battle hides it. Closing it stops the season's count-down.
#pragma once

#include <memory>

#include "src/features/pvp/pvp_popup_params.h"
#include "src/framework/widget/part_base.h"
#include "src/services/app/popup/popup.h"
#include "src/services/game/scene_enum.h"

namespace ns_pvp_basic::overview {

class pvp_basic_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.pvp_basic_overview";
  static constexpr ns_scene::scene_enum::index SCENE_INDEX = ns_scene::scene_enum::index::PVP_BASIC;
  using type = overview_type;
  using params = overview_params;

  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;

  // A tab's tap: the click sound, the tab selected (its page's refreshed flag kept) and its page
  // refreshed.
  void onClickTab(type in_type);
  bool set_part(type in_type);
  // The start button: ignored while locked; else asks to start and locks when the ask went out.
  void onStartClick();
  // The same ask without the sound or the lock; false while locked.
  bool start_game();
  void onStartFail();

  part_base<type>* part() const { return part_base_.get(); }

  static void build(engine::game_object& in_root);
  static void register_templates();

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void update() override;

 private:
  bool refresh_current_part();

  std::unique_ptr<part_base<type>> part_base_;
};

}  // namespace ns_pvp_basic::overview
