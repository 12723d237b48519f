/*
 * Creates one overlay canvas and hangs an object for each popup layer under it. Name and tag come
 * from the same layer_tag call that popup_mgr::refresh_layer searches by, so the two agree.
 */
#include "src/services/app/popup/popup_layers.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/framework/core/screen_fit.h"

engine::game_object* popup_layers::build(engine::game_object* in_parent) {
  if (!engine::app::current()) return nullptr;
  auto* root = engine::game_object::create("popup_canvas", in_parent);
  engine::ui::rect_transform::of(*root);
  auto* cv = root->add_component<engine::ui::canvas>();
  cv->set_render_mode(engine::ui::render_mode::screen_space_overlay);
  cv->set_sorting_order(SORTING_ORDER);
  fit_to_screen(*root);
  root->add_component<engine::ui::graphic_raycaster>();
  using layer = ns_popup::popup_enum::layer;
  // The full-screen menus sit under the ordinary popups: a popup a menu opens draws over it.
  static constexpr layer DRAW_ORDER[] = {layer::RESULT,     layer::POPUP_SELECT, layer::POPUP_BTM, layer::POPUP_FULL,
                                         layer::POPUP,      layer::POPUP_COMMON, layer::NOTICE};
  // Siblings draw in the order they are created, so the array order decides which layer covers
  // which.
  for (const layer l : DRAW_ORDER) {
    const char* tag = ns_popup::popup_enum::layer_tag(l);
    auto* obj = engine::game_object::create(tag, root);
    obj->set_tag(tag);
    auto& rt = engine::ui::rect_transform::of(*obj);
    // Anchors at opposite corners with a zero size delta stretch the layer over the whole canvas
    // and keep it so when the canvas changes size.
    rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.set_size_delta({0.0f, 0.0f});
  }
  return root;
}
