/*
 * Assembles the tab button for the hero popup's tab strip and sets up the root of a list row.
 */
#include "src/features/hero/ui/hero_template_kit.h"

#include "src/app/widget/tab_abstract.h"

namespace hero_template_kit {

game_object* make_tab(game_object* in_parent, const char* in_name, vec2 in_pos, vec2 in_size) {
  auto* obj = kit::make_box(in_parent, in_name, in_pos, in_size);
  obj->add_component<engine::ui::image>();
  obj->add_component<engine::ui::button>();
  kit::make_text(obj, "txt", {0.0f, 0.0f}, {in_size.x - 8.0f, in_size.y - 10.0f});
  // The mark lies along the lower edge: a tab of 108 by 56 gets a strip of 104 by 8 at a y offset
  // of -24.
  kit::make_image(obj, "img_check", {0.0f, -in_size.y / 2.0f + 4.0f}, {in_size.x - 4.0f, 8.0f});
  obj->add_component<tab_abstract>();
  return obj;
}

void row_root(game_object& root, vec2 in_size) {
  auto& rt = engine::ui::rect_transform::of(root);
  // Both anchors and the pivot share the top centre, so the row hangs down from there and the size
  // delta is its full size.
  rt.set_anchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rt.set_pivot({0.5f, 1.0f});
  rt.set_size_delta(in_size);
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.1f));
}

}  // namespace hero_template_kit
