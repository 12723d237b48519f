/*
 * Builds the objects of the GAME scene in code. register_scene looks up the scene's file name in
 * the scene table and hands the app a builder function under that name. When the function runs it
 * creates the camera, the controller with its background, the popup layers, the battle lists and
 * last the HUD. Parts that need data before they work are attached to a switched-off object,
 * filled in, and only then switched on.
 */
#include "src/model/battle/scene_game/ui/scene_game_builder.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/services/app/scene/util_scene_info.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "engine/resources/templates.h"
#include "src/model/battle/objects/bullet/ui/bullet_list.h"
#include "src/model/battle/objects/effect/ui/damage_effect_list.h"
#include "src/model/battle/objects/effect/ui/effect_list.h"
#include "src/model/battle/objects/effect/ui/kill_string_list.h"
#include "src/model/battle/objects/particle/ui/particle_list.h"
#include "src/model/battle/objects/ui/battle_visual_templates.h"
#include "src/model/battle/objects/skill_obj/skill_obj_list.h"
#include "src/model/battle/scene_game/background.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/scene_game/ui/background_templates.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/stage/ui/reward_drop_list.h"
#include "src/services/game/scene_enum.h"

namespace ns_scene_game {

namespace {

// An inactive instance of the template under the list's object, for the list to copy.
template <class Item>
Item* make_prefab(engine::game_object* in_parent, const char* in_path) {
  // The list's object becomes the parent of the instance. The answer is null when the template
  // can't be made or when its root object has no Item component, so the list may be given a null
  // prefab.
  engine::game_object* obj = engine::templates::instantiate(in_path, in_parent);
  if (!obj) return nullptr;
  // The prefab's own active flag is cleared, so it stays hidden even after the list's object above
  // it is switched on.
  obj->set_active(false);
  return obj->get_component<Item>();
}

}  // namespace

void scene_game_builder::build_battle_visuals() {
  engine::game_object::create("effect_list")->add_component<ns_effect::effect_list>();
  engine::game_object::create("particle_list")->add_component<ns_particle::particle_list>();
  auto* damage = engine::game_object::create("damage_effect_list");
  // The list is off while its component is added and its prefab is set, so it first becomes active
  // with the prefab in place. Moving set_active(true) up would break that order. The kill counter
  // below follows the same steps.
  damage->set_active(false);
  damage->add_component<ns_effect::damage_effect_list>()->set_prefab_effect(
      make_prefab<ns_effect::damage_effect>(damage, battle_visual_templates::DAMAGE_STRING));
  damage->set_active(true);
  auto* kills = engine::game_object::create("kill_string_list");
  kills->set_active(false);
  kills->add_component<ns_effect::kill_string_list>()->set_prefab_effect(
      make_prefab<ns_effect::kill_string>(kills, battle_visual_templates::KILL_STRING));
  kills->set_active(true);
}

void scene_game_builder::register_scene(engine::app& in_app) {
  ns_scene::util_scene_info table;
  auto row = table.get_item(ns_scene::scene_enum::index::GAME);
  // Without a table row there is no file name to register under, so the app's scenes are left as
  // they were.
  if (!row) return;
  // The function captures nothing, so it doesn't depend on the local table and row, which are gone
  // by the time the scene is built.
  in_app.scenes().add(row->filename(), [](engine::app&) {
    auto* cam = engine::game_object::create("Main Camera");
    cam->set_tag(engine::camera::main_camera_tag);
    cam->add_component<engine::camera>();
    auto* root = engine::game_object::create(ns_scene::scene_builders::CONTROLLER_NAME);
    auto* bg_obj = engine::game_object::create("background");
    // The background stays off until its strips are built, and the controller receives it only
    // once it is complete.
    bg_obj->set_active(false);
    auto* bg = bg_obj->add_component<background>();
    background_templates::build_strips(*bg);
    bg_obj->set_active(true);
    root->add_component<scene_game>()->set_background(bg);
    popup_layers::build();
    engine::game_object::create("skill_obj_list")->add_component<ns_skill_obj::skill_obj_list>();
    engine::game_object::create(ns_scene::scene_builders::BULLET_LIST_NAME)->add_component<ns_bullet::bullet_list>();
    engine::game_object::create("reward_drop_list")->add_component<ns_scene_ingame::reward_drop_list>();
    build_battle_visuals();
    hud_builder::build();
  });
}

}  // namespace ns_scene_game
