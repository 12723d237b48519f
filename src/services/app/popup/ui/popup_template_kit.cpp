/*
 * Assembles popup and widget objects in layers: make_box creates and places an object, make_text
 * and make_image add a component to such a box, and the larger builders combine these. Child names
 * matter, since set_label and the sized make_button find a label by the name "Text" that
 * make_label gives it. make_background, make_hit_area and make_row_root instead work on an object
 * the caller already has.
 */
#include "src/services/app/popup/ui/popup_template_kit.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/framework/widget/tab_abstract.h"

engine::game_object* popup_template_kit::make_box(engine::game_object* in_parent, const char* in_name,
                                                  engine::vec2 in_pos, engine::vec2 in_size) {
  auto* obj = engine::game_object::create(in_name, in_parent);
  auto& rt = engine::ui::rect_transform::of(*obj);
  // Both anchors meet at the parent's centre, so the size delta is the box's own size and the
  // position is an offset from that centre.
  rt.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.set_size_delta(in_size);
  rt.set_anchored_position(in_pos);
  return obj;
}

engine::ui::text* popup_template_kit::make_text(engine::game_object* in_parent, const char* in_name,
                                                engine::vec2 in_pos, engine::vec2 in_size,
                                                engine::ui::text_anchor in_alignment) {
  auto* t = make_box(in_parent, in_name, in_pos, in_size)->add_component<engine::ui::text>();
  // Keeps the text from taking the pointer hit meant for the button or tab beneath it.
  t->set_raycast_target(false);
  t->set_alignment(in_alignment);
  return t;
}

engine::ui::text* popup_template_kit::make_label(engine::game_object& in_button) {
  // The label is sized from the button as it is now: 160 x 60 gives 150 x 50. A later resize of
  // the button has to resize the label too, as the sized make_button does.
  return make_text(&in_button, "Text", {0.0f, 0.0f}, label_size(engine::ui::rect_transform::of(in_button).size_delta()),
                   CENTRED);
}

engine::ui::image* popup_template_kit::make_image(engine::game_object* in_parent, const char* in_name,
                                                  engine::vec2 in_pos, engine::vec2 in_size) {
  auto* img = make_box(in_parent, in_name, in_pos, in_size)->add_component<engine::ui::image>();
  img->set_raycast_target(false);
  return img;
}

void popup_template_kit::make_background(engine::game_object& in_root, float in_alpha) {
  auto& rt = engine::ui::rect_transform::of(in_root);
  // Anchors at opposite corners with a zero size delta make the root fill its parent exactly,
  // whatever the parent's size.
  rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.set_size_delta({0.0f, 0.0f});
  in_root.add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, in_alpha));
  in_root.add_component<engine::ui::canvas_group>();
}

engine::game_object* popup_template_kit::make_popup_window(engine::game_object& in_root, engine::vec2 in_size) {
  make_background(in_root, 0.6f);
  auto* window = make_box(&in_root, "window", {0.0f, 0.0f}, in_size);
  window->add_component<engine::ui::image>();
  return window;
}

void popup_template_kit::set_label(engine::ui::button* in_btn, const std::string& in_text) {
  // Without a child "Text", or without a text component on it, the call changes nothing; in_btn
  // itself must not be null.
  if (engine::transform* label = in_btn->game_obj().transform().find("Text")) {
    if (auto* txt = label->game_obj().get_component<engine::ui::text>()) txt->set_text(in_text);
  }
}

engine::game_object* popup_template_kit::make_tab(engine::game_object* in_parent, const char* in_name,
                                                  engine::vec2 in_pos, engine::vec2 in_size) {
  auto* obj = make_box(in_parent, in_name, in_pos, in_size);
  obj->add_component<engine::ui::image>();
  obj->add_component<engine::ui::button>();
  make_text(obj, "txt", {0.0f, 0.0f}, {in_size.x - 8.0f, in_size.y - 10.0f}, CENTRED);
  // Half the height down and 4 back up puts the 8-high mark flush with the bottom edge: in a tab
  // 60 high it is centred at -26 and spans -30 to -22.
  make_image(obj, "img_check", {0.0f, -in_size.y / 2.0f + 4.0f}, {in_size.x - 4.0f, 8.0f});
  obj->add_component<tab_abstract>();
  return obj;
}

btn_buy_continuity* popup_template_kit::make_cost_hold(engine::game_object* in_parent, const char* in_name,
                                                       engine::vec2 in_pos) {
  auto* obj = make_box(in_parent, in_name, in_pos, {220.0f, 64.0f});
  obj->add_component<engine::ui::image>();
  auto* btn = obj->add_component<btn_buy_continuity>();
  btn->set_widgets(make_image(obj, "img_cost", {-80.0f, -12.0f}, {28.0f, 28.0f}),
                   make_text(obj, "txt_cost", {20.0f, -12.0f}, {160.0f, 30.0f}, MIDDLE_LEFT));
  btn->set_txt_title(make_text(obj, "txt_title", {0.0f, 14.0f}, {200.0f, 30.0f}, CENTRED));
  return btn;
}

engine::ui::image* popup_template_kit::make_hit_area(engine::game_object& in_obj) {
  auto* hit = in_obj.add_component<engine::ui::image>();
  // Alpha 0 hides the image, but its raycast target is left alone, unlike in make_image, so it
  // still takes hits.
  hit->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.0f));
  return hit;
}

void popup_template_kit::make_row_root(engine::game_object& in_root, engine::vec2 in_size) {
  auto& rt = engine::ui::rect_transform::of(in_root);
  rt.set_anchors({0.5f, 1.0f}, {0.5f, 1.0f});
  // With anchors and pivot at the top, a row's y is measured from the list's top to the row's own
  // top edge: at y -100 the row starts 100 below the list's top.
  rt.set_pivot({0.5f, 1.0f});
  rt.set_size_delta(in_size);
  in_root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.1f));
}
