/*
 * Builds the language popup and the button template its menu copies. The two meet only through the
 * ITEM_TEMPLATE path: register_templates files build_item under it, and build hands the same path
 * to the menu. The registration has to come before the menu starts, or the menu finds no template
 * and makes no buttons.
 */
#include "src/features/lang_select/ui/lang_select.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/features/lang_select/ui/item.h"
#include "src/features/lang_select/ui/menu.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"

namespace ns_lang_select {

namespace {

// Sets a size but no position, since the copies are placed by the layout group that build puts on
// the list.
void build_item(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto& rt = engine::ui::rect_transform::of(in_root);
  rt.set_size_delta({360.0f, 64.0f});
  auto* img = in_root.add_component<engine::ui::image>();
  auto* button = in_root.add_component<item>();
  item::widgets w;
  w.img_btn = img;
  w.txt_name = kit::make_text(&in_root, "txt_name", {0.0f, 0.0f}, {340.0f, 56.0f}, kit::CENTRED);
  w.sprite_normal = engine::sprites::get("btn_lang_normal");
  w.sprite_select = engine::sprites::get("btn_lang_select");
  button->set_widgets(w);
  // The click handler tests this reference, so a click after the item is gone does nothing.
  engine::ref<item> target(button);
  in_root.add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target.get()->onClick();
  });
}

}  // namespace

void lang_select::register_templates() { engine::templates::add(ITEM_TEMPLATE, build_item); }

void lang_select::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {440.0f, 520.0f});
  auto* p = in_root.add_component<lang_select>();
  kit::make_text(window, "txt_title", {0.0f, 220.0f}, {380.0f, 50.0f}, kit::CENTRED)
      ->set_text(lang_mgr::instance().get_text("LANG_SELECT"));
  auto* list = kit::make_box(window, "menu", {0.0f, -30.0f}, {380.0f, 400.0f});
  list->add_component<engine::ui::vertical_layout_group>();
  list->add_component<menu>()->set_item_template(ITEM_TEMPLATE);
  // The cast to the base is needed so that the object matches onCloseClick, a member of popup.
  kit::make_button(window, "btn_close", {190.0f, 230.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {56.0f, 56.0f});
}

}  // namespace ns_lang_select
