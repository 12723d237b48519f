/*
 * Registers a scene factory for each dungeon and assembles the scene's objects when a factory
 * runs. The factory creates the camera, the controller with its scenery, the popup layers, the
 * battle lists and finally the HUD. The HUD pointer's type selects a build_hud overload; each
 * overload takes the common part from build_hud_base, adds its own counters, if it has some, and
 * activates the root last. Objects that are held inactive while being wired must get their
 * references before activation.
 */
#include "src/framework/core/screen_root.h"
#include "src/features/dungeon/ui/scene/scene_dungeon_builder.h"

#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "src/features/dungeon/scene/background.h"
#include "src/features/dungeon/scene/dwarf/scene_dungeon_dwarf.h"
#include "src/features/dungeon/scene/dwarf/ui/hud.h"
#include "src/features/dungeon/scene/flame/scene_dungeon_flame.h"
#include "src/features/dungeon/scene/flame/ui/hud.h"
#include "src/features/dungeon/scene/gate/scene_dungeon_gate.h"
#include "src/features/dungeon/scene/gate/ui/hud.h"
#include "src/features/dungeon/scene/ui/btn_auto_stop.h"
#include "src/features/dungeon/scene/ui/remain_time.h"
#include "src/features/dungeon/scene/ui/stage_name_dungeon.h"
#include "src/features/dungeon/scene/vorun/scene_dungeon_vorun.h"
#include "src/features/dungeon/scene/vorun/ui/hud.h"
#include "src/model/battle/objects/bullet/ui/bullet_list.h"
#include "src/model/battle/objects/skill_obj/skill_obj_list.h"
#include "src/model/battle/scene_game/ui/background_templates.h"
#include "src/model/battle/scene_game/ui/scene_game_builder.h"
#include "src/model/battle/scene_ingame/chapter.h"
#include "src/model/battle/scene_ingame/ui/hud_widgets.h"
#include "src/model/battle/scene_ingame/ui/monster_buff.h"
#include "src/model/battle/stage/ui/reward_drop_list.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/services/app/scene/util_scene_info.h"
#include "src/services/game/lang_mgr.h"

namespace ns_scene_dungeon {

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

using ns_scene_ingame::make_caption;

// A counter under its label (the language text of in_key).
engine::ui::text* make_counter(game_object* in_parent, const char* in_name, vec2 in_pos, const char* in_key) {
  // The label sits 22 above the number and takes its name from it: "txt_boss_kill" gets
  // "txt_boss_kill_label". The number reads "0" until the HUD first writes it.
  make_caption(in_parent, (std::string(in_name) + "_label").c_str(), {in_pos.x, in_pos.y + 22.0f}, {200.0f, 24.0f}, 16,
               lang_mgr::instance().get_text(in_key));
  return make_caption(in_parent, in_name, in_pos, {200.0f, 30.0f}, 24, "0");
}

// Null both when the template yields no object and when its root object has no chapter component.
ns_scene_ingame::chapter* make_chapter(game_object* in_parent, const char* in_path) {
  game_object* obj = engine::templates::instantiate(in_path, in_parent);
  return obj ? obj->get_component<ns_scene_ingame::chapter>() : nullptr;
}

// The scenery on its own object under the controller; its parts are set before it wakes.
background* make_background() {
  auto* obj = game_object::create("background");
  obj->set_active(false);
  auto* bg = obj->add_component<background>();
  using strips = ns_scene_game::background_templates;
  // Both strips and both chapters are children of this object, so they are created while it is
  // still inactive.
  bg->set_parts({.buffer = strips::make_strip(*obj, "bridge", {4.0f, 10.0f, 6.0f}),
                 .buffer_enter = strips::make_strip(*obj, "bridge_enter", {6.0f, 12.0f, 6.0f}),
                 .chapter_main = make_chapter(obj, scene_dungeon_builder::CHAPTER_PATH),
                 .chapter_vorun = make_chapter(obj, scene_dungeon_builder::CHAPTER_VORUN_PATH)});
  // A part added later belongs above this line, or the background would wake without it.
  obj->set_active(true);
  return bg;
}

// The HUD canvas and what every dungeon HUD shows; the dungeon adds its counters to the root.
template <class Hud>
Hud* build_hud_base(game_object*& out_root) {
  // Hud must derive from hud_dungeon and offer the setters used below. The root is not activated
  // here, since the caller still has counters to add.
  auto* root = make_screen_root(scene_dungeon_builder::HUD_CANVAS_NAME, 10);
  auto* h = root->add_component<Hud>();
  const lang_mgr& l = lang_mgr::instance();
  h->set_txt_stage(make_caption(root, "txt_stage", {0.0f, 320.0f}, {700.0f, 40.0f}, 28, ""));
  h->set_txt_fps(make_caption(root, "txt_fps", {-620.0f, 320.0f}, {100.0f, 30.0f}, 18, ""));
  h->set_txt_test_mode(make_caption(root, "txt_test_mode", {-620.0f, 290.0f}, {100.0f, 30.0f}, 18, "TEST"));
  h->set_txt_clear(make_caption(root, "txt_clear", {0.0f, 80.0f}, {600.0f, 80.0f}, 56, l.get_text("HUD_CLEAR")));
  auto* time_txt = make_caption(root, "remain_time", {0.0f, 270.0f}, {200.0f, 50.0f}, 40, "");
  // The timer component lives on its own text's object, so hiding that object hides both.
  auto* time = time_txt->game_obj().add_component<remain_time>();
  time->set_txt_value(time_txt);
  h->set_remain_time(time);
  h->set_txt_reward(make_caption(root, "txt_reward", {500.0f, 320.0f}, {260.0f, 36.0f}, 24, ""));
  auto* name_obj = kit::make_box(root, "stage_name", {0.0f, 150.0f}, {700.0f, 60.0f});
  auto* name = name_obj->add_component<stage_name_dungeon>();
  name->set_txt_name(make_caption(name_obj, "txt_name", {0.0f, 0.0f}, {700.0f, 50.0f}, 36, ""));
  h->set_stage_name(name);
  auto* buff_obj = kit::make_box(root, "monster_buff", {-520.0f, 150.0f}, {300.0f, 120.0f});
  auto* buff = buff_obj->add_component<ns_scene_ingame::monster_buff>();
  auto* buff_txt = make_caption(buff_obj, "txt_info", {0.0f, 0.0f}, {290.0f, 110.0f}, 18, "");
  // Needed for the buff text to use markup such as colour tags; the other captions here leave it
  // unset.
  buff_txt->set_supports_rich_text(true);
  buff->set_txt_info(buff_txt);
  h->set_monster_buff(buff);
  // The cast makes the owner's type match the class through which onExitClick is named.
  kit::make_button(root, scene_dungeon_builder::BTN_EXIT_NAME, {600.0f, 320.0f}, static_cast<hud_dungeon*>(h),
                   &hud_dungeon::onExitClick, {120.0f, 50.0f}, l.get_text("EXIT"));
  auto* stop_obj = kit::make_box(root, scene_dungeon_builder::BTN_AUTO_STOP_NAME, {600.0f, 240.0f}, {160.0f, 50.0f});
  // Held inactive until the image, the component, the click handler and the label are all in
  // place, then activated below.
  stop_obj->set_active(false);
  stop_obj->add_component<engine::ui::image>()->set_color(engine::color(0.6f, 0.2f, 0.2f, 1.0f));
  auto* stop = stop_obj->add_component<btn_auto_stop>();
  // The handler keeps a ref and tests it, so a click without a living component is ignored.
  engine::ref<btn_auto_stop> stop_target(stop);
  stop_obj->add_component<engine::ui::button>()->on_click().add([stop_target] {
    if (stop_target) stop_target->onClick();
  });
  make_caption(stop_obj, "Text", {0.0f, 0.0f}, {150.0f, 44.0f}, 18, l.get_text("AUTO_STOP"));
  stop_obj->set_active(true);
  // Hands the root back so that the caller can hang its counters on it and then activate it.
  out_root = root;
  return h;
}

// The dwarf run counts normal and boss kills separately, hence three counters where the line HUD
// has two.
void build_hud(ns_scene_dungeon_dwarf::hud*& out_hud) {
  game_object* root = nullptr;
  out_hud = build_hud_base<ns_scene_dungeon_dwarf::hud>(root);
  out_hud->set_txt_normal_kill(make_counter(root, "txt_normal_kill", {-450.0f, 250.0f}, "DWARF_KILL_COUNT"));
  out_hud->set_txt_boss_kill(make_counter(root, "txt_boss_kill", {-250.0f, 250.0f}, "DWARF_KING_KILL_COUNT"));
  out_hud->set_txt_monster_remain(make_counter(root, "txt_monster_remain", {250.0f, 250.0f}, "MONSTER_REMAIN_COUNT"));
  // Activation comes after the last setter, so the HUD has its counters from the start.
  root->set_active(true);
}

// Shared by flame and gate. Hud needs the two setters that hud_line provides.
template <class Hud>
void build_line_hud(Hud*& out_hud) {
  game_object* root = nullptr;
  out_hud = build_hud_base<Hud>(root);
  out_hud->set_txt_monster_kill(make_counter(root, "txt_monster_kill", {-350.0f, 250.0f}, "MONSTER_KILL_COUNT"));
  out_hud->set_txt_monster_remain(make_counter(root, "txt_monster_remain", {250.0f, 250.0f}, "MONSTER_REMAIN_COUNT"));
  root->set_active(true);
}
// These thin overloads let register_scene call build_hud for every HUD type. The parameter is a
// reference to a pointer, so the argument must be of exactly this pointer type.
void build_hud(ns_scene_dungeon_flame::hud*& out_hud) { build_line_hud(out_hud); }
void build_hud(ns_scene_dungeon_gate::hud*& out_hud) { build_line_hud(out_hud); }

// Adds no counters; the common part is the whole HUD.
void build_hud(ns_scene_dungeon_vorun::hud*& out_hud) {
  game_object* root = nullptr;
  out_hud = build_hud_base<ns_scene_dungeon_vorun::hud>(root);
  root->set_active(true);
}

template <class Scene, class Hud>
void register_scene(engine::app& in_app, ns_scene::scene_enum::index in_index) {
  ns_scene::util_scene_info table;
  auto row = table.get_item(in_index);
  // A scene without a row in the table is skipped silently: no factory is added and no error is
  // raised.
  if (!row) return;
  // The lambda only stores the recipe; nothing is created until the scene is loaded. It captures
  // nothing, because Scene and Hud are fixed by the template, so it does not depend on the local
  // table.
  in_app.scenes().add(row->filename(), [](engine::app&) {
    auto* cam = game_object::create("Main Camera");
    cam->set_tag(engine::camera::main_camera_tag);
    cam->add_component<engine::camera>();
    auto* root = game_object::create(ns_scene::scene_builders::CONTROLLER_NAME);
    // Since C++17 the call's object is evaluated before its argument, so the controller component
    // exists before the scenery is created.
    root->add_component<Scene>()->set_background(make_background());
    popup_layers::build();
    game_object::create("skill_obj_list")->add_component<ns_skill_obj::skill_obj_list>();
    game_object::create(ns_scene::scene_builders::BULLET_LIST_NAME)->add_component<ns_bullet::bullet_list>();
    game_object::create("reward_drop_list")->add_component<ns_scene_ingame::reward_drop_list>();
    ns_scene_game::scene_game_builder::build_battle_visuals();
    // h serves to choose the overload by its type; the pointer written into it is not used
    // afterwards.
    Hud* h = nullptr;
    build_hud(h);
  });
}

}  // namespace

// Gives outside callers the same scenery that the scenes get, already activated.
background* scene_dungeon_builder::build_background() { return make_background(); }

// Each line ties a controller, its HUD and a scene index together. The compiler does not check
// that the index belongs to the two types, so a new dungeon needs all three chosen with care.
void scene_dungeon_builder::register_scenes(engine::app& in_app) {
  using scene = ns_scene::scene_enum::index;
  register_scene<ns_scene_dungeon_dwarf::scene_dungeon_dwarf, ns_scene_dungeon_dwarf::hud>(in_app, scene::DUNGEON_DWARF);
  register_scene<ns_scene_dungeon_flame::scene_dungeon_flame, ns_scene_dungeon_flame::hud>(in_app, scene::DUNGEON_FLAME);
  register_scene<ns_scene_dungeon_gate::scene_dungeon_gate, ns_scene_dungeon_gate::hud>(in_app, scene::DUNGEON_GATE);
  register_scene<ns_scene_dungeon_vorun::scene_dungeon_vorun, ns_scene_dungeon_vorun::hud>(in_app, scene::DUNGEON_VORUN);
}

}  // namespace ns_scene_dungeon
