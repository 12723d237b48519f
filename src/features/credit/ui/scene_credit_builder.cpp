/*
 * Registers a builder for the CREDIT scene and lays out what it shows. register_scene only stores
 * the builder under the scene's filename; the objects are created when the builder runs. It then
 * makes the camera, the controller with scene_credit, the popup layers and last the credits
 * canvas. On that canvas a full-screen button passes taps to hud, and the text lines are kept from
 * catching them.
 */
#include "src/features/credit/ui/scene_credit_builder.h"

#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/features/credit/scene_credit.h"
#include "src/features/credit/ui/hud.h"
#include "src/framework/core/screen_root.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/services/app/scene/util_scene_info.h"
#include "src/services/game/lang_mgr.h"

namespace ns_scene_credit {

namespace {

using kit = popup_template_kit;
using engine::game_object;

// The box is 16 units taller than the font size: 24 gives 40, which fits the 44 step between
// library lines.
engine::ui::text* line(game_object* in_parent, const std::string& in_name, float in_y, int in_px, const std::string& in_text) {
  auto* txt = kit::make_text(in_parent, in_name.c_str(), {0.0f, in_y}, {900.0f, static_cast<float>(in_px) + 16.0f});
  txt->set_font_size(in_px);
  txt->set_alignment(engine::ui::text_anchor::middle_center);
  txt->set_text(in_text);
  return txt;
}

void build_credits() {
  auto* root = make_screen_root(scene_credit_builder::CANVAS_NAME, 0);

  // The whole screen is the tap target.
  auto* tap = game_object::create(scene_credit_builder::TAP_NAME, root);
  auto& tap_rt = engine::ui::rect_transform::of(*tap);
  // Anchors at opposite corners with no extra size stretch the tap area over its parent at any
  // resolution.
  tap_rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
  tap_rt.set_size_delta({0.0f, 0.0f});
  tap->add_component<engine::ui::image>()->set_color(engine::color(0.05f, 0.05f, 0.1f, 1.0f));
  auto* h = tap->add_component<hud>();
  // The click handler holds a ref and tests it, so a tap after the hud is gone does nothing.
  engine::ref<hud> target(h);
  tap->add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onClick();
  });

  const lang_mgr& lang = lang_mgr::instance();
  float y = 300.0f;
  // The texts lie over the tap area; with raycasts left on they could take the tap instead of the
  // button.
  line(root, "txt_title", y, 56, std::string(scene_credit_builder::GAME_NAME))->set_raycast_target(false);
  y -= 90.0f;
  line(root, "txt_libraries", y, 28, lang.get_text("CREDIT_LIBRARIES"))->set_raycast_target(false);
  int i = 0;
  for (const scene_credit_builder::library& lib : scene_credit_builder::LIBRARIES) {
    // From 210 the nine libraries run from 166 down to -186. Two more would still clear the touch
    // line at -320, but a third would land at -318, on top of it.
    y -= 44.0f;
    line(root, "txt_library_" + std::to_string(i++), y, 24, std::string(lib.name) + " - " + std::string(lib.licence))
        ->set_raycast_target(false);
  }
  line(root, "txt_touch", -320.0f, 24, lang.get_text("CREDIT_TOUCH_TO_RETURN"))->set_raycast_target(false);
  root->set_active(true);
}

}  // namespace

void scene_credit_builder::register_scene(engine::app& in_app) {
  ns_scene::util_scene_info table;
  auto row = table.get_item(ns_scene::scene_enum::index::CREDIT);
  // Without a CREDIT row there is no filename to register under, so nothing is added.
  if (!row) return;
  in_app.scenes().add(row->filename(), [](engine::app&) {
    auto* cam = game_object::create("Main Camera");
    cam->set_tag(engine::camera::main_camera_tag);
    cam->add_component<engine::camera>();
    game_object::create(ns_scene::scene_builders::CONTROLLER_NAME)->add_component<scene_credit>();
    popup_layers::build();
    build_credits();
  });
}

}  // namespace ns_scene_credit
