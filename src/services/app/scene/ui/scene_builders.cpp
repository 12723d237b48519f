/*
 * Turns each row of the scene table into a builder that the engine holds under the row's file
 * name. Registering creates no scene object; that happens when a builder runs, making the camera
 * first, then the controller with the component chosen by scene index, then the extra objects of a
 * battle scene.
 */
#include "src/services/app/scene/ui/scene_builders.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/scene/scene_empty.h"
#include "src/services/app/scene/util_scene_info.h"
#include "src/model/battle/objects/skill_obj/skill_obj_list.h"
#include "src/model/battle/objects/bullet/ui/bullet_list.h"
#include "src/services/net/bounce/scene_abusing_delay.h"
#include "src/services/net/bounce/scene_battle_delay.h"
#include "src/services/net/bounce/scene_data_load.h"
#include "src/services/net/bounce/scene_loading.h"
#include "src/features/login/scene_login.h"
#include "src/features/login/ui/login_view.h"
#include "src/features/story/scene_story.h"

namespace ns_scene {

void scene_builders::register_all(engine::app& in_app) {
  util_scene_info table;
  for (int i = 0; i < static_cast<int>(scene_enum::index::END); ++i) {
    const auto index = static_cast<scene_enum::index>(i);
    auto row = table.get_item(index);
    // A scene index without a row gets no builder, so a new scene needs its row in util_scene_info
    // first.
    if (!row) continue;
    const scene_enum::type kind = row->type();
    // The same four types count as battle in scene_set_store; a battle type added to one place
    // only would give a scene loadouts without a bullet list, or the reverse.
    const bool is_battle = kind == scene_enum::type::PVP || kind == scene_enum::type::DUNGEON ||
                           kind == scene_enum::type::RAID || kind == scene_enum::type::GAME;
    // Index and flag are captured by value because the table, the row and the loop variables are
    // gone once registration returns.
    in_app.scenes().add(row->filename(), [index, is_battle](engine::app&) {
      auto* cam = engine::game_object::create("Main Camera");
      cam->set_tag(engine::camera::main_camera_tag);
      cam->add_component<engine::camera>();
      auto* controller = engine::game_object::create(CONTROLLER_NAME);
      // The bounce scenes change scene again one frame later and hold nothing else.
      switch (index) {
        case scene_enum::index::LOADING:
          controller->add_component<ns_scene_loading::scene_loading>();
          break;
        case scene_enum::index::DATA_LOAD:
          controller->add_component<ns_scene_data_load::scene_data_load>();
          break;
        case scene_enum::index::BATTLE_DELAY:
          controller->add_component<ns_scene_battle_delay::scene_battle_delay>();
          break;
        case scene_enum::index::ABUSING_DELAY:
          controller->add_component<ns_scene_abusing_delay::scene_abusing_delay>();
          break;
        case scene_enum::index::LOGIN:
          controller->add_component<ns_scene_login::scene_login>();
          login_view::build_scene();
          popup_layers::build();
          break;
        case scene_enum::index::STORY:
          controller->add_component<ns_scene_story::scene_story>();
          popup_layers::build();
          break;
        // One component serves many scenes here, so it is told which one it stands for. PVP_BASIC,
        // for example, gets scene_empty with its index and the popup layers, then both battle
        // objects below because its type is PVP.
        default:
          controller->add_component<scene_empty>()->set_index(index);
          popup_layers::build();
          break;
      }
      // Every battle scene serves its skill uses' objects.
      if (is_battle) engine::game_object::create("skill_obj_list")->add_component<ns_skill_obj::skill_obj_list>();
      // A battle scene lands its hits and flies its projectiles through its own bullet list.
      if (is_battle) engine::game_object::create(BULLET_LIST_NAME)->add_component<ns_bullet::bullet_list>();
    });
  }
}

}  // namespace ns_scene
