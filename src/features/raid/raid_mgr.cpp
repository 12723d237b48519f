/*
 * Decides what the player sees when a raid can't start or breaks off, and which name and picture
 * stand for a raid. A refused start goes through event, notice and popup; a failure in battle is
 * first checked against the current scene and then leads out of it. The overloads taking a raid
 * index only translate it to a scene and leave the lookup to the scene overload.
 */
#include "src/features/raid/raid_mgr.h"

#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_raid {

using scene = ns_scene::scene_enum::index;

raid_mgr& raid_mgr::instance() {
  static raid_mgr mgr;
  return mgr;
}

// The result is true even for VERSION, where no popup opens, so it can't be used to tell whether
// the player was shown one.
bool raid_mgr::set_fail_outgame(scene_index in_scene, raid_enum::ERROR in_error) {
  dispatch_start_fail();
  ns_notice::notice_mgr::instance().hide_notice();
  show_error_popup(in_scene, in_error);
  return true;
}

bool raid_mgr::show_error_popup(scene_index in_scene, raid_enum::ERROR in_error) const {
  const lang_mgr& lang = lang_mgr::instance();
  std::string desc;
  switch (in_error) {
    case raid_enum::ERROR::MAINTENANCE:
      desc = lang.get_text("PVP_MAINTENANCE");
      break;
    case raid_enum::ERROR::VERSION:
      return false;
    case raid_enum::ERROR::NOT_START:
      desc = lang.get_text("RAID_ERROR_NOT_START");
      if (in_scene == scene::RAID_NIGHTCAT) {
        // The refusal text is put back into itself as the first line, with the season time as the
        // second.
        desc = lang_mgr::fill_placeholders("{0}\n{1}",
                                           {desc, ns_raid_nightcat::raid_nightcat_mgr::instance().str_remain_time()});
      }
      break;
    case raid_enum::ERROR::MONSTER_DEAD:
      desc = lang.get_text("RAID_ERROR_MONSTER_DEAD");
      break;
    default:
      // FIND_ENEMY and ENEMY_INFO end up here, so the number filled in is 2 or 3.
      desc = lang_mgr::fill_placeholders(lang.get_text("PVP_FAIL"), {std::to_string(static_cast<int>(in_error))});
      break;
  }
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // With no scene manager the raid's own name is the title, and that is empty for scenes other
  // than RAID_NIGHTCAT.
  const std::string title = scenes ? scenes->str_name(in_scene) : str_name(in_scene);
  return ns_popup::popup_mgr::instance().show_common_popup(title, desc);
}

bool raid_mgr::set_fail_ingame(int, int) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // A failure reported after the player has left the raid must not pull them out of another scene.
  // Neither argument is read: each reason and code is handled alike.
  if (!scenes || !scenes->is_current_scene_raid()) return false;
  // Paused with nothing said, the player would sit in the battle's result for ever: the error is
  // told, the game runs again and leaves for the campaign.
  ns_notice::notice_mgr::instance().show_error_notice("");
  game_info_mgr::instance().set_is_pause(false);
  game_mgr::instance().enter_game();
  return true;
}

std::string raid_mgr::str_name(scene_index in_scene_index) const {
  if (in_scene_index != scene::RAID_NIGHTCAT) return std::string();
  return lang_mgr::instance().get_text("RAID_NIGHT_CAT");
}

// NONE and END are no raids and give an empty name; a new raid needs its own mapping here and in
// the picture overload.
std::string raid_mgr::str_name(raid_enum::index in_index) const {
  if (in_index != raid_enum::index::NIGHT_CAT) return std::string();
  return str_name(scene::RAID_NIGHTCAT);
}

engine::sprites::sprite_ptr raid_mgr::get_pic(scene_index in_scene_index) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // The scene manager decides what counts as a raid, so without it there is no picture either.
  if (!scenes || !scenes->is_raid(in_scene_index)) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::DUNGEON_PIC,
                                                    std::to_string(static_cast<int>(in_scene_index)));
}

engine::sprites::sprite_ptr raid_mgr::get_pic(raid_enum::index in_index) const {
  if (in_index != raid_enum::index::NIGHT_CAT) return nullptr;
  return get_pic(scene::RAID_NIGHTCAT);
}

}  // namespace ns_raid
