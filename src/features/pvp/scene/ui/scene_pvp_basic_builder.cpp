/*
 * Registers a function that puts the PVP_BASIC scene together in code: camera, controller with its
 * background, popup layers, battle lists and visuals, and last the HUD. The HUD is one canvas root
 * whose captions, count-down, hero panels and button are made by small helpers and handed to their
 * components through setters. Objects are activated after this wiring, because components read
 * their widgets when they wake.
 */
#include "src/framework/core/screen_root.h"
#include "src/features/pvp/scene/ui/scene_pvp_basic_builder.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/features/dungeon/scene/ui/remain_time.h"
#include "src/features/dungeon/ui/scene/scene_dungeon_builder.h"
#include "src/features/pvp/scene/scene_pvp_basic.h"
#include "src/features/pvp/scene/ui/hero_view_pvp.h"
#include "src/features/pvp/scene/ui/hud.h"
#include "src/model/battle/objects/bullet/ui/bullet_list.h"
#include "src/model/battle/objects/skill_obj/skill_obj_list.h"
#include "src/model/battle/scene_game/ui/scene_game_builder.h"
#include "src/model/battle/scene_ingame/ui/hud_widgets.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/services/app/scene/util_scene_info.h"
#include "src/services/game/lang_mgr.h"

namespace ns_scene_pvp_basic {

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
using team_type = ns_team::team_enum::team_type;

using ns_scene_ingame::make_caption;

// A bar of that size: a dark back, a fill image of that colour and a label over it.
template <class Gauge>
Gauge* make_bar(game_object* in_parent, const char* in_name, vec2 in_pos, vec2 in_size, engine::color in_fill) {
  // Works for any component that has set_img_gauge() and set_txt(); here that is the plain gauge
  // for hit points and hero_gauge for the berserker bar.
  auto* obj = kit::make_box(in_parent, in_name, in_pos, in_size);
  auto* back = obj->add_component<engine::ui::image>();
  back->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.6f));
  // The back is only decoration and must not catch taps.
  back->set_raycast_target(false);
  auto* g = obj->add_component<Gauge>();
  auto* fill = kit::make_image(obj, "img_gauge", {0.0f, 0.0f}, in_size);
  fill->set_color(in_fill);
  // Filled horizontally, the image can show a part of its width, which is how a ratio becomes a
  // bar; the order of these calls follows from that, the type before its method.
  fill->set_type(engine::ui::image_type::filled);
  fill->set_fill_method(engine::ui::fill_method::horizontal);
  g->set_img_gauge(fill);
  g->set_txt(make_caption(obj, "txt", {0.0f, 0.0f}, in_size, 18, ""));
  return g;
}

// One side's panel: picture (with the badge at its corner), level and name, hit points and
// berserker gauge.
void build_hero_view(game_object* in_root, const char* in_name, vec2 in_pos, team_type in_team) {
  auto* obj = kit::make_box(in_root, in_name, in_pos, {380.0f, 110.0f});
  // Kept inactive while it is wired: hero_view_pvp::awake() checks the widgets and draws the side
  // at once, so it must not run before the team and all widgets are set.
  obj->set_active(false);
  auto* view = obj->add_component<hero_view_pvp>();
  view->set_team(in_team);
  // Mirrors the panel. For the player the picture sits at x -150 and the texts and bars at +40;
  // for the opponent they sit at +150 and -40. Measured from centres, the player's picture spans
  // -190 to -110 and the bars -100 to 180, so both fit the 380 wide box with a gap of 10.
  const float side = in_team == team_type::MY_TEAM ? -1.0f : 1.0f;
  auto* pic = kit::make_box(obj, "btn_pic", {side * 150.0f, 0.0f}, {80.0f, 80.0f});
  pic->add_component<engine::ui::image>()->set_color(in_team == team_type::MY_TEAM ? engine::color(0.3f, 0.5f, 0.8f, 1.0f)
                                                                                   : engine::color(0.8f, 0.3f, 0.3f, 1.0f));
  // The click handler holds a ref instead of the raw pointer and tests it before the call.
  engine::ref<hero_view_pvp> target(view);
  pic->add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onPicClick();
  });
  // A child of the picture, so it moves with it. Its far edge lies 28 + 15 = 43 from the picture's
  // centre, 3 past the picture's own edge at 40.
  auto* badge_obj = kit::make_box(pic, "badge", {28.0f, -28.0f}, {30.0f, 30.0f});
  auto* badge = badge_obj->add_component<ns_pic::badge>();
  badge->set_img(badge_obj->add_component<engine::ui::image>());
  view->set_badge_widget(badge);
  view->set_txt_info(make_caption(obj, "txt_info", {-side * 40.0f, 34.0f}, {280.0f, 30.0f}, 20, ""));
  view->set_hp_gauge_widget(
      make_bar<gauge>(obj, "hp_gauge", {-side * 40.0f, 2.0f}, {280.0f, 26.0f}, engine::color(0.8f, 0.2f, 0.2f, 1.0f)));
  view->set_berserker_gauge_widget(make_bar<ns_scene_ingame::hero_gauge>(
      obj, "berserker_gauge", {-side * 40.0f, -30.0f}, {280.0f, 22.0f}, engine::color(0.8f, 0.3f, 0.7f, 1.0f)));
  // Only now may the view wake, with its side and widgets in place.
  obj->set_active(true);
}

hud* build_hud() {
  auto* root = make_screen_root(scene_pvp_basic_builder::CANVAS_NAME, scene_pvp_basic_builder::SORTING_ORDER);
  auto* h = root->add_component<hud>();

  const lang_mgr& l = lang_mgr::instance();
  h->set_txt_fps(make_caption(root, "txt_fps", {-620.0f, 320.0f}, {100.0f, 30.0f}, 18, ""));
  h->set_txt_test_mode(make_caption(root, "txt_test_mode", {-620.0f, 290.0f}, {100.0f, 30.0f}, 18, "TEST"));
  // The clear, start, win and lose captions share one spot, so two shown at once would overlap.
  h->set_txt_clear(make_caption(root, "txt_clear", {0.0f, 80.0f}, {600.0f, 80.0f}, 56, l.get_text("HUD_CLEAR")));
  auto* start = make_caption(root, "obj_start", {0.0f, 80.0f}, {600.0f, 80.0f}, 56, l.get_text("HUD_VS_START"));
  auto* win = make_caption(root, "obj_win", {0.0f, 80.0f}, {600.0f, 80.0f}, 64, l.get_text("HUD_WIN"));
  auto* lose = make_caption(root, "obj_lose", {0.0f, 80.0f}, {600.0f, 80.0f}, 64, l.get_text("HUD_LOSE"));
  // The hud takes the objects and not the texts, since it only switches their visibility.
  h->set_captions(&start->game_obj(), &win->game_obj(), &lose->game_obj());

  // The count-down at the top centre, between the two panels.
  auto* remain_obj = kit::make_box(root, "remain_time", {0.0f, 300.0f}, {200.0f, 60.0f});
  auto* remain = remain_obj->add_component<ns_scene_dungeon::remain_time>();
  remain->set_txt_value(make_caption(remain_obj, "txt_value", {0.0f, 0.0f}, {200.0f, 60.0f}, 40, ""));
  h->set_remain_time(remain);

  // Each panel is 380 wide around x 420 on its side, so it begins 230 from the middle, clear of
  // the count-down, which ends at 100.
  build_hero_view(root, "hero_view_my", {-420.0f, 290.0f}, team_type::MY_TEAM);
  build_hero_view(root, "hero_view_enemy", {420.0f, 290.0f}, team_type::ENEMY_TEAM);
  kit::make_button(root, "btn_giveup", {560.0f, -310.0f}, h, &hud::onGiveupClick, {160.0f, 60.0f},
                   l.get_text("HUD_GIVEUP"));
  // Comes last, after the hud has been given all its widgets.
  root->set_active(true);
  return h;
}

}  // namespace

void scene_pvp_basic_builder::register_scene(engine::app& in_app) {
  ns_scene::util_scene_info table;
  auto row = table.get_item(ns_scene::scene_enum::index::PVP_BASIC);
  // Without a row in the scene table there is no file name to register under, so nothing is added.
  if (!row) return;
  // The function captures nothing and builds the objects when the scene is made, not during
  // registration.
  in_app.scenes().add(row->filename(), [](engine::app&) {
    auto* cam = game_object::create("Main Camera");
    // The tag is what lets a search for the main camera find this one.
    cam->set_tag(engine::camera::main_camera_tag);
    cam->add_component<engine::camera>();
    auto* root = game_object::create(ns_scene::scene_builders::CONTROLLER_NAME);
    root->add_component<scene_pvp_basic>()->set_background(ns_scene_dungeon::scene_dungeon_builder::build_background());
    popup_layers::build();
    game_object::create("skill_obj_list")->add_component<ns_skill_obj::skill_obj_list>();
    game_object::create(ns_scene::scene_builders::BULLET_LIST_NAME)->add_component<ns_bullet::bullet_list>();
    ns_scene_game::scene_game_builder::build_battle_visuals();
    build_hud();
  });
}

}  // namespace ns_scene_pvp_basic
