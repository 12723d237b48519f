// ns_pvp::pvp_mgr: the PvP facade over the modes (BASIC is the only one; any other gets each
// operation's "none" answer): names, key and reward goods, pictures, the lobby, the unlock test,
// the failure paths before and inside the battle scene, and five events. Plain process-wide
// manager, main thread only.
#pragma once

#include <string>

#include "engine/render/sprites.h"
#include "src/framework/core/event.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/model/player/goods_enum.h"
#include "src/services/game/scene_enum.h"

namespace ns_pvp {

class pvp_mgr {
 public:
  static constexpr const char* TAG = "ns_pvp.pvp_mgr";
  using scene = ns_scene::scene_enum::index;
  using goods_type = ns_goods::goods_enum::goods_type;

  static pvp_mgr& instance();

  // The "PVP_BASIC" text for BASIC (or its scene), else "".
  std::string str_name(pvp_enum::index in_pvp_index) const;
  std::string str_name(scene in_scene_index) const;
  // The "SCORE" text with the score written in.
  std::string str_score(int in_score) const;
  engine::sprites::sprite_ptr get_sprite(pvp_enum::index in_pvp_index) const;
  // Null unless a PvP scene.
  engine::sprites::sprite_ptr get_sprite(scene in_scene_index) const;
  goods_type get_key_index(pvp_enum::index in_pvp_index) const;
  goods_type get_reward_index(pvp_enum::index in_pvp_index) const;
  // BASIC opens its lobby on the STAGE tab.
  bool show_overview(pvp_enum::index in_pvp_index) const;
  // The last stage of the chapter before in_need_chapter is cleared on that level.
  bool is_stage_arrived(int in_need_lv, int in_need_chapter) const;

  // A start that failed before the battle scene: event_start_fail, the notices hidden, the
  // error popup. True.
  bool set_fail_outgame(scene in_scene_index, pvp_enum::ERROR in_error) const;
  // The common popup titled by the scene's name: "PVP_MAINTENANCE", or "PVP_FAIL" with the error
  // number; VERSION opens nothing (the caller opens the update popup) and is false.
  bool show_error_popup(scene in_scene_index, pvp_enum::ERROR in_error) const;
  // A failed start or end inside a PvP scene: pauses and goes back to the GAME scene; false
  // anywhere else. The reason and the code are not shown.
  bool set_fail_ingame(const std::string& in_reason, int in_code) const;

  // ---- Events: each raiser is false when nobody listens; those with a scene also for NONE.
  using delegate_scene = void(scene);
  using delegate_refresh = void();
  using delegate_cooltime = void(scene, int);
  ns_custom::event<delegate_scene> event_my_info_refresh;
  bool dispatch_my_info_refresh(scene in_scene_index) const;
  ns_custom::event<delegate_refresh> event_start_fail;
  bool dispatch_start_fail() const { return event_start_fail.raise(); }
  ns_custom::event<delegate_scene> event_enter;
  bool dispatch_enter(scene in_scene_index) const;
  ns_custom::event<delegate_scene> event_select;
  bool dispatch_select(scene in_scene_index) const;
  ns_custom::event<delegate_cooltime> event_cooltime_refresh;
  bool dispatch_cooltime_refresh(scene in_scene_index, int in_remain) const;

 private:
  pvp_mgr() = default;
};

}  // namespace ns_pvp
