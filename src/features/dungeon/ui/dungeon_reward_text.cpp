/*
 * Fills in the badge and reward parts of the dungeon popups. The badge follows the current scene,
 * while the reward text and picture follow the dungeon's reward goods. The two show functions hide
 * their object when there is nothing to show and return false only for a null argument.
 */
#include "src/features/dungeon/ui/dungeon_reward_text.h"

#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/badge_equip/badge_equip_info_mgr.h"

namespace ns_dungeon::ui {

bool show_badge(ns_pic::badge* in_badge) {
  if (!in_badge) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the badge is looked up for scene NONE instead of dereferencing null.
  const auto scene = scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
  const int badge = ns_badge_equip::badge_equip_info_mgr_my::instance().get_badge_index(scene, -1);
  // set_info's result decides whether the badge object is visible; the function returns true even
  // when it ends up hidden.
  util_mgr::instance().set_visible_obj(&in_badge->game_obj(),
                                       in_badge->set_info(static_cast<ns_badge::badge_enum::index>(badge)));
  return true;
}

std::string str_reward(dungeon_enum::index in_dungeon, const lib_infinity_number::infinity_number& in_amount) {
  // The gate text is just the amount, "x3" for 3, with no label or colour.
  if (in_dungeon == dungeon_enum::index::GATE) return "x" + in_amount.ToString();
  // Every dungeon other than GATE and DWARF falls through to the flame goods and red text, so a
  // new dungeon needs its own case here.
  const bool is_dwarf = in_dungeon == dungeon_enum::index::DWARF;
  const auto goods = is_dwarf ? dungeon_enum::REWARD_INDEX_DWARF : dungeon_enum::REWARD_INDEX_FLAME;
  const std::string amount = ns_reward::reward_mgr::instance().str_reward(
      ns_reward::reward_enum::type::GOODS, static_cast<int>(goods), &in_amount);
  return lang_mgr::fill_placeholders(
      "{0} : {1}", {lang_mgr::instance().get_text("REWARD"),
                    util_mgr::instance().str_color(amount, is_dwarf ? "#00FFFF" : "#FF0000")});
}

bool show_gate_reward_pic(engine::ui::image* in_img) {
  if (!in_img) return false;
  const auto pic = ns_reward::reward_mgr::instance().get_pic(ns_reward::reward_enum::type::GOODS,
                                                             dungeon_enum::REWARD_INDEX_GATE);
  if (pic) {
    in_img->set_sprite(pic);
    // The native size is taken from the sprite, so it must be set after it.
    in_img->set_native_size();
  }
  util_mgr::instance().set_visible_obj(&in_img->game_obj(), pic != nullptr);
  return true;
}

}  // namespace ns_dungeon::ui
