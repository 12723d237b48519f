/*
 * Registers the raid scene under its file name and, when the scene is opened, builds its objects
 * in code: camera, controller with background, popup layers, skill and bullet lists, battle
 * visuals and last the display. Registration itself creates no objects; the work sits in the
 * callback. The background and the controller are kept inactive while their parts are attached and
 * switched on afterwards, so neither is active half-wired.
 */
#include "src/framework/core/screen_root.h"
#include "src/features/raid/scene/ui/scene_raid_nightcat_builder.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "src/features/dungeon/scene/background.h"
#include "src/features/raid/scene/scene_raid_nightcat.h"
#include "src/features/raid/scene/ui/hud.h"
#include "src/framework/widget/gauge.h"
#include "src/model/battle/objects/bullet/ui/bullet_list.h"
#include "src/model/battle/objects/skill_obj/skill_obj_list.h"
#include "src/model/battle/scene_game/background.h"
#include "src/model/battle/scene_game/ui/scene_game_builder.h"
#include "src/model/battle/scene_ingame/ui/boss_gauge_time.h"
#include "src/model/battle/scene_ingame/ui/hud_widgets.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/services/app/scene/util_scene_info.h"
#include "src/services/game/lang_mgr.h"

namespace ns_scene_raid_nightcat {

namespace {

using kit = popup_template_kit;
using engine::game_object;
using engine::vec2;

// The name is filled into the shared background path to find the template. A template that cannot
// be instantiated gives null, and that null is handed on to the background as its chapter.
ns_scene_ingame::chapter* make_chapter(game_object* in_parent, const char* in_name) {
  const std::string path = lang_mgr::fill_placeholder(ns_scene_game::background::PATH_FORMAT, 0, in_name);
  game_object* obj = engine::templates::instantiate(path, in_parent);
  if (!obj) return nullptr;
  // Chapters start hidden, and nothing in this builder turns one on.
  obj->set_active(false);
  return obj->get_component<ns_scene_ingame::chapter>();
}

// The raid never lays a bridge strip (it has no chapter change): both strips stay empty.
ns_scene_ingame::buffer_obj_list* make_strip(game_object* in_parent, const char* in_name) {
  return game_object::create(in_name, in_parent)->add_component<ns_scene_ingame::buffer_obj_list>();
}

ns_scene_dungeon::background* build_background() {
  auto* obj = game_object::create("background");
  // Inactive until set_parts has run, so the background does not go live without its strips and
  // chapters.
  obj->set_active(false);
  auto* bg = obj->add_component<ns_scene_dungeon::background>();
  // Designated initializers have to follow the order in which the parts are declared, so a new
  // part must be slotted in at its declared place.
  bg->set_parts({.buffer = make_strip(obj, "bridge"),
                 .buffer_enter = make_strip(obj, "bridge_enter"),
                 .chapter_main = make_chapter(obj, scene_raid_nightcat_builder::CHAPTER_MAIN),
                 .chapter_vorun = make_chapter(obj, scene_raid_nightcat_builder::CHAPTER_VORUN)});
  obj->set_active(true);
  return bg;
}

using ns_scene_ingame::make_caption;
using ns_scene_ingame::make_gauge;

void build_hud() {
  auto* root = make_screen_root(scene_raid_nightcat_builder::HUD_CANVAS_NAME, scene_raid_nightcat_builder::HUD_SORTING_ORDER);
  auto* h = root->add_component<hud>();

  const lang_mgr& l = lang_mgr::instance();
  h->set_txt_fps(make_caption(root, "txt_fps", {-620.0f, 320.0f}, {100.0f, 30.0f}, 18, ""));
  h->set_txt_test_mode(make_caption(root, "txt_test_mode", {-620.0f, 290.0f}, {100.0f, 30.0f}, 18, "TEST"));
  h->set_txt_clear(make_caption(root, "txt_clear", {0.0f, 80.0f}, {600.0f, 80.0f}, 56, l.get_text("HUD_CLEAR")));

  auto* time_obj = kit::make_box(root, "remain_time", {0.0f, 320.0f}, {200.0f, 40.0f});
  auto* remain = time_obj->add_component<ns_scene_dungeon::remain_time>();
  // Starts blank; the text appears once a time is set through hud::set_battle_time.
  remain->set_txt_value(make_caption(time_obj, "txt_value", {0.0f, 0.0f}, {200.0f, 40.0f}, 30, ""));
  h->set_remain_time(remain);

  auto* gauge_obj = kit::make_box(root, "boss_gauge", {0.0f, 240.0f}, {520.0f, 90.0f});
  // Must be the timed kind: hud::set_battle_start hides a gauge that is a plain boss_gauge.
  auto* boss = gauge_obj->add_component<ns_scene_ingame::boss_gauge_time>();
  // Read as centre and size, the parts fill the 520-wide box without overlapping: the picture runs
  // from -260 to -180, and both bars from -170 to 250, one above the other.
  boss->set_img_pic(kit::make_image(gauge_obj, "img_pic", {-220.0f, 0.0f}, {80.0f, 80.0f}));
  boss->set_hp_gauge(make_gauge(gauge_obj, "hp_gauge", {40.0f, 15.0f}, {420.0f, 30.0f}, engine::color(0.85f, 0.15f, 0.15f, 1.0f)));
  boss->set_time_gauge(make_gauge(gauge_obj, "time_gauge", {40.0f, -22.0f}, {420.0f, 22.0f}, engine::color(0.95f, 0.8f, 0.2f, 1.0f)));
  h->set_boss_gauge(boss);
  // The give-up button asks to leave as the back key does.
  auto* giveup = kit::make_button(root, "btn_giveup", {560.0f, 240.0f}, h, &hud::onGiveupClick, {110.0f, 50.0f});
  if (auto* txt = giveup->game_obj().get_component_in_children<engine::ui::text>(true)) txt->set_text(l.get_text("HUD_GIVEUP"));

  // The three captions share one spot and size, which works because hud::onTextShow hides them all
  // before showing one.
  auto* start = make_caption(root, "obj_start", {0.0f, 80.0f}, {600.0f, 80.0f}, 56, l.get_text("START"));
  // Has the same place and text as txt_clear but is a separate object; this is the one the CLEAR
  // caption event switches on.
  auto* clear = make_caption(root, "obj_clear", {0.0f, 80.0f}, {600.0f, 80.0f}, 56, l.get_text("HUD_CLEAR"));
  auto* end = make_caption(root, "obj_game_end", {0.0f, 80.0f}, {600.0f, 80.0f}, 56, l.get_text("HUD_RAID_END"));
  // The display gets the game objects, not the text components, because it only switches their
  // visibility.
  h->set_captions(&start->game_obj(), &clear->game_obj(), &end->game_obj());
  // Left until the end, when every widget has been handed to the display, whose init checks five
  // of them.
  root->set_active(true);
}

}  // namespace

void scene_raid_nightcat_builder::register_scene(engine::app& in_app) {
  ns_scene::util_scene_info table;
  auto row = table.get_item(ns_scene::scene_enum::index::RAID_NIGHTCAT);
  // Without a table row there is no file name to register under, so the scene is left out and
  // nothing is reported.
  if (!row) return;
  // The callback captures nothing, so it does not depend on the local table or row, which are gone
  // by the time a scene is opened later.
  in_app.scenes().add(row->filename(), [](engine::app&) {
    auto* cam = game_object::create("Main Camera");
    cam->set_tag(engine::camera::main_camera_tag);
    cam->add_component<engine::camera>();
    auto* root = game_object::create(ns_scene::scene_builders::CONTROLLER_NAME);
    root->set_active(false);
    // The background is attached while the root is still inactive, so the scene already has it
    // when it is switched on.
    root->add_component<scene_raid_nightcat>()->set_background(build_background());
    root->set_active(true);
    popup_layers::build();
    game_object::create("skill_obj_list")->add_component<ns_skill_obj::skill_obj_list>();
    game_object::create(ns_scene::scene_builders::BULLET_LIST_NAME)->add_component<ns_bullet::bullet_list>();
    ns_scene_game::scene_game_builder::build_battle_visuals();
    build_hud();
  });
}

}  // namespace ns_scene_raid_nightcat
