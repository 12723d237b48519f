/*
 * Builds UI objects in code for popups and widgets. Texts, images and windows start from make_box,
 * which fixes size and position, and then receive their component. A popup window is placed inside
 * a root that has first been stretched and darkened.
 */
#include "src/app/popup/ui/popup_template_kit.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

engine::game_object* popup_template_kit::make_box(engine::game_object* in_parent, const char* in_name,
                                                  engine::vec2 in_pos, engine::vec2 in_size) {
  auto* obj = engine::game_object::create(in_name, in_parent);
  auto& rt = engine::ui::rect_transform::of(*obj);
  // Both anchors sit on one point, so the size delta below is the box's full size, whatever the
  // parent's size.
  rt.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.set_size_delta(in_size);
  rt.set_anchored_position(in_pos);
  return obj;
}

engine::ui::text* popup_template_kit::make_text(engine::game_object* in_parent, const char* in_name,
                                                engine::vec2 in_pos, engine::vec2 in_size) {
  auto* t = make_box(in_parent, in_name, in_pos, in_size)->add_component<engine::ui::text>();
  t->set_raycast_target(false);
  return t;
}

engine::ui::image* popup_template_kit::make_image(engine::game_object* in_parent, const char* in_name,
                                                  engine::vec2 in_pos, engine::vec2 in_size) {
  auto* img = make_box(in_parent, in_name, in_pos, in_size)->add_component<engine::ui::image>();
  img->set_raycast_target(false);
  return img;
}

// Anchors on opposite corners with a zero size delta make the root follow its parent's size. Alpha
// 0 is clear and 1 is solid black.
void popup_template_kit::make_background(engine::game_object& in_root, float in_alpha) {
  auto& rt = engine::ui::rect_transform::of(in_root);
  rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.set_size_delta({0.0f, 0.0f});
  in_root.add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, in_alpha));
  in_root.add_component<engine::ui::canvas_group>();
}

// Returns the window, not the root, so callers add their content inside it.
engine::game_object* popup_template_kit::make_popup_window(engine::game_object& in_root, engine::vec2 in_size) {
  make_background(in_root, 0.6f);
  auto* window = make_box(&in_root, "window", {0.0f, 0.0f}, in_size);
  window->add_component<engine::ui::image>();
  return window;
}
