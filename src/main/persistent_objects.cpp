/*
 * Builds the process-wide service objects one root at a time, each through a single helper that
 * creates, wires and activates it before the next one begins. Components and resources are handed
 * over while the root is still inactive. The loading canvas is the largest tree: four child
 * objects whose components are gathered by one manager on the root. Nothing is remembered here
 * between calls; the built objects live on in the engine.
 */
#include "src/main/persistent_objects.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/app/loading/loading_obj_mgr.h"
#include "src/framework/loader/material_mgr.h"
#include "src/services/app/shell/resource_loader.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/framework/loader/shader_loader.h"
#include "src/services/app/sound/sound_loader.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/framework/tween/tween_alpha_ui_image.h"
#include "src/framework/tween/tween_alpha_ui_renderer.h"
#include "src/services/game/time_updater.h"
#include "src/services/game/timer.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/http_connect_best_redis.h"
#include "src/framework/core/screen_fit.h"

namespace {

// Made inactive, wired, then activated, as a template instance is: awake sees its references.
// Marked to survive scene loads at once: a scene load requested before the first frame happens
// ahead of every start call, so a service that marks itself in start would be gone by then.
template <class Wire>
engine::game_object* make_root(const char* in_name, Wire&& in_wire) {
  auto* obj = engine::game_object::create(in_name);
  obj->dont_destroy_on_load();
  obj->set_active(false);
  // The wiring runs right here, between the two activity switches, so whatever it adds or sets is
  // in place before the root goes live. A reference set after make_root returns would come too
  // late for awake.
  in_wire(*obj);
  obj->set_active(true);
  return obj;
}

// Children are built first and the manager last, because it takes pointers to parts of all four
// children and to the canvas itself.
void build_loading_canvas() {
  make_root("loading_obj_mgr", [](engine::game_object& root) {
    engine::ui::rect_transform::of(root);
    auto* canvas = root.add_component<engine::ui::canvas>();
    canvas->set_render_mode(engine::ui::render_mode::screen_space_camera);
    fit_to_screen(root);

    // The panel is saved hidden.
    auto* panel_obj = engine::game_object::create("loading", &root);
    // The panel's own flag is switched off, so activating the root at the end of make_root does
    // not show it; it stays hidden until something activates the panel itself.
    panel_obj->set_active(false);
    engine::ui::rect_transform::of(*panel_obj);
    panel_obj->add_component<engine::ui::canvas_group>();
    auto* panel_tween = panel_obj->add_component<ns_tween::tween_alpha_ui_renderer>();
    panel_tween->set_is_ping_pong(false);
    panel_tween->set_is_include_children(false);
    auto* panel = panel_obj->add_component<loading>();
    auto* txt_obj = engine::game_object::create("txt", panel_obj);
    engine::ui::rect_transform::of(*txt_obj);
    txt_obj->add_component<engine::ui::text>();

    auto* indicator_obj = engine::game_object::create("loading_indicator", &root);
    engine::ui::rect_transform::of(*indicator_obj);
    auto* indicator = indicator_obj->add_component<loading_indicator>();
    auto* contents = engine::game_object::create("contents", indicator_obj);
    engine::ui::rect_transform::of(*contents);
    contents->add_component<engine::ui::image>();
    indicator->set_contents(contents);

    auto* transition_obj = engine::game_object::create("loading_transition", &root);
    engine::ui::rect_transform::of(*transition_obj);
    auto* image = transition_obj->add_component<engine::ui::image>();
    // Unlike the panel, the transition object stays active, so a zero alpha is what keeps its
    // image from covering the screen at start.
    image->set_alpha(0.0f);
    auto* transition_tween = transition_obj->add_component<ns_tween::tween_alpha_ui_image>();
    transition_tween->set_is_ping_pong(false);
    transition_tween->set_is_include_children(false);
    auto* transition = transition_obj->add_component<loading_transition>();
    transition->set_up(1.0f, transition_tween);

    auto* debug_obj = engine::game_object::create("txt_debug", &root);
    engine::ui::rect_transform::of(*debug_obj);
    auto* txt_debug = debug_obj->add_component<engine::ui::text>();

    // The parts are matched by position, so this order has to follow the declaration of the parts
    // type.
    root.add_component<loading_obj_mgr>()->set_parts({panel, indicator, transition, canvas, txt_debug});
  });
}

}  // namespace

void persistent_objects::build() {
  // Without a running app nothing is built and nothing is reported, so a caller that comes too
  // early simply ends up with no services.
  if (!engine::app::current()) return;
  // Each call finishes activating its root before the next starts, so this sequence decides which
  // services are already live when a later one wakes. Moving a line changes that.
  make_root("time_updater", [](engine::game_object& o) { o.add_component<time_updater>(); });
  make_root("timer", [](engine::game_object& o) { o.add_component<ns_timer::timer>(); });
  make_root("resource_loader", [](engine::game_object& o) { o.add_component<ns_loader::resource_loader>(); });
  make_root("shader_loader", [](engine::game_object& o) {
    o.add_component<ns_loader::shader_loader>()->set_shader_skeleton_sprite(
        engine::shader::find(SHADER_SKELETON_SPRITE));
  });
  make_root("material_mgr", [](engine::game_object& o) {
    auto gray = std::make_shared<engine::material>("ui_gray", engine::shader::find("ui/gray"));
    auto intensity = std::make_shared<engine::material>("ui_intensity", engine::shader::find("ui/intensity"));
    // Only this material gets the parameter, and the name has to match the one its shader reads.
    intensity->set_float("intensity", 1.5f);
    // Both arguments have the same type, so swapping them would still compile and exchange the two
    // effects.
    o.add_component<lib_material::material_mgr>()->set_materials(gray, intensity);
  });
  build_loading_canvas();
  make_root("sound_mgr", [](engine::game_object& o) {
    auto* bgm_obj = engine::game_object::create("audio_bgm", &o);
    auto* bgm = bgm_obj->add_component<engine::audio_source>();
    // Only the music source loops. Music and effects have separate sources, so the loop setting of
    // one does not touch the other.
    bgm->set_loop(true);
    auto* effect_obj = engine::game_object::create("audio_effect", &o);
    auto* effect = effect_obj->add_component<engine::audio_source>();
    // The music source goes first; a swap would compile and send effects to the looping source.
    o.add_component<ns_sound::sound_mgr>()->set_sources(bgm, effect);
  });
  make_root("sound_loader", [](engine::game_object& o) { o.add_component<ns_sound::sound_loader>(); });
  // The pointer's way into every scene's buttons (the window's mouse and touches feed it).
  if (!engine::ui::event_system::current()) {
    // Made only when no event system is current. One that already exists is kept as it is, on its
    // own object, and is not marked here to survive scene loads.
    make_root("event_system", [](engine::game_object& o) { o.add_component<engine::ui::event_system>(); });
  }
  make_root("esc_input_checker",
            [](engine::game_object& o) { o.add_component<ns_input_checker::esc_input_checker>(); });
  make_root("scene_mgr", [](engine::game_object& o) { o.add_component<ns_scene::scene_mgr>(); });
  // The three packet clients are separate component types, each on its own root, so one can be
  // found or removed without touching the other two.
  make_root("http_connect_best", [](engine::game_object& o) { o.add_component<lib_network::http_connect_best>(); });
  make_root("http_connect_best_redis",
            [](engine::game_object& o) { o.add_component<lib_network::http_connect_best_redis>(); });
  make_root("http_connect_best_direct",
            [](engine::game_object& o) { o.add_component<lib_network::http_connect_best_direct>(); });
}
