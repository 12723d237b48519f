#include "src/features/dungeon/dungeon_scene_listener.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/dungeon/converter_scene_dungeon_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"

namespace ns_dungeon {

void dungeon_scene_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_scene_start, this,
                       &dungeon_scene_listener::onSceneStart);
}

void dungeon_scene_listener::onSceneStart() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return;
  const ns_scene::scene_enum::index scene = scenes->current_scene_index();
  if (converter_scene_dungeon_mgr::instance().get_dungeon_index(scene) == dungeon_enum::index::NONE) return;
  // A one-button message reports OK however it closes (its button, the back key, a tap beside it).
  ns_popup::popup_mgr::instance().show_common_popup(
      dungeon_mgr::instance().str_name(scene), lang_mgr::instance().get_text("COMING_SOON"),
      [](const logic::enums::obj_list&) {
        // The empty scene has no controller listening for scene changes: the scene manager itself.
        if (ns_scene::scene_mgr* back = ns_scene::scene_mgr::instance()) {
          back->change_scene(ns_scene::scene_enum::index::GAME, false, true, true, false);
        }
      },
      nullptr, nullptr, nullptr, true, false);
}

}  // namespace ns_dungeon
