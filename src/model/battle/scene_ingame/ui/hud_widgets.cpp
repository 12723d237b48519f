/*
 * Builds captions and gauges out of popup-kit parts; a gauge is a dark backing image with a fill
 * image and a caption as children, both wired into its gauge component.
 */
#include "src/model/battle/scene_ingame/ui/hud_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/widget/gauge.h"
#include "src/services/app/popup/ui/popup_template_kit.h"

namespace ns_scene_ingame {

namespace {
using kit = popup_template_kit;
}  // namespace

engine::ui::text* make_caption(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                               engine::vec2 in_size, int in_size_px, const std::string& in_text) {
  auto* txt = kit::make_text(in_parent, in_name, in_pos, in_size);
  txt->set_font_size(in_size_px);
  txt->set_alignment(engine::ui::text_anchor::middle_center);
  txt->set_text(in_text);
  return txt;
}

gauge* make_gauge(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos, engine::vec2 in_size,
                  engine::color in_fill) {
  auto* obj = kit::make_box(in_parent, in_name, in_pos, in_size);
  auto* back = obj->add_component<engine::ui::image>();
  back->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.6f));
  // Keeps the backing from catching pointer hits meant for controls beneath it.
  back->set_raycast_target(false);
  auto* fill = kit::make_image(obj, "img_gauge", {0.0f, 0.0f}, in_size);
  fill->set_color(in_fill);
  // The filled type makes the image draw only part of itself by fill amount, here along the
  // horizontal axis.
  fill->set_type(engine::ui::image_type::filled);
  fill->set_fill_method(engine::ui::fill_method::horizontal);
  auto* g = obj->add_component<gauge>();
  g->set_img_gauge(fill);
  // The label starts empty and keeps font size 18 whatever in_size is.
  g->set_txt(make_caption(obj, "txt", {0.0f, 0.0f}, in_size, 18, ""));
  return g;
}

}  // namespace ns_scene_ingame
