/*
 * Builds the widget tree of the collection overview popup in code. The popup component is created
 * early because the take and close buttons bind their clicks to it; the widgets are gathered in
 * one struct and handed over at the end.
 */
#include "src/features/collection/ui/collection_templates.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/features/collection/ui/overview/collection_overview.h"

void collection_templates::build_overview(engine::game_object& root) {
  using kit = popup_template_kit;
  namespace ov = ns_collection::overview;
  auto* window = kit::make_popup_window(root, {520.0f, 560.0f});
  auto* p = root.add_component<ov::collection_overview>();
  ov::collection_overview::widgets w;
  w.img_pic = kit::make_image(window, "img_pic", {0.0f, 150.0f}, {140.0f, 140.0f});
  w.txt_name = kit::make_text(window, "txt_name", {0.0f, 50.0f}, {460.0f, 44.0f}, kit::CENTRED);
  // This box and desc_double below have the same position and size, so they overlap when both are
  // visible.
  auto* single_obj = kit::make_box(window, "desc_single", {0.0f, -40.0f}, {460.0f, 110.0f});
  w.desc_single = single_obj->add_component<ov::desc_single>();
  w.desc_single->set_txt(kit::make_text(single_obj, "txt", {0.0f, 0.0f}, {460.0f, 110.0f}));
  auto* double_obj = kit::make_box(window, "desc_double", {0.0f, -40.0f}, {460.0f, 110.0f});
  w.desc_double = double_obj->add_component<ov::desc_double>();
  // Two columns of 220 centred at -120 and 120 span -230 to -10 and 10 to 230, filling the 460
  // wide box with a gap of 20.
  w.desc_double->set_widgets(kit::make_text(double_obj, "txt_current", {-120.0f, 0.0f}, {220.0f, 110.0f}),
                             kit::make_text(double_obj, "txt_next", {120.0f, 0.0f}, {220.0f, 110.0f}));
  w.btn_take = kit::make_button(window, "btn_take", {-150.0f, -210.0f}, p, &ov::collection_overview::onTakeClick);
  w.btn_levelup = kit::make_cost_hold(window, "btn_levelup", {0.0f, -210.0f});
  kit::make_button(window, "btn_close", {220.0f, 240.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  // Comes last, once the pointers set above are all filled in.
  p->set_widgets(w);
}
