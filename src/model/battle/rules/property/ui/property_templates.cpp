/*
 * Builds the objects of the overview popup and of its row in code, and registers both builders
 * under their template keys. Each builder makes the boxes first, adds components to them, and
 * passes the finished widgets to the row or popup through set_widgets. The list in the popup names
 * the row's template by the same key that register_all uses.
 */
#include "src/model/battle/rules/property/ui/property_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/framework/widget/tab_abstract.h"
#include "src/model/battle/rules/property/ui/overview/property_overview.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
using namespace ns_property::overview;

// Builds one half of a row. Inside the 200-wide box the symbol spans x -95 to -45 and the text -35
// to 95, taking positions as box centres, so the two do not overlap.
property_item* make_side(game_object* in_row, const char* in_name, vec2 in_pos) {
  auto* obj = kit::make_box(in_row, in_name, in_pos, {200.0f, 70.0f});
  auto* side = obj->add_component<property_item>();
  auto* symbol_obj = kit::make_box(obj, "obj", {-70.0f, 0.0f}, {50.0f, 50.0f});
  auto* symbol = symbol_obj->add_component<ns_pic::property>();
  symbol->set_transform_obj(symbol_obj);
  side->set_widgets(kit::make_text(obj, "txt", {30.0f, 0.0f}, {130.0f, 60.0f}, kit::MIDDLE_LEFT), symbol);
  return side;
}

void build_item(game_object& root) {
  engine::ui::rect_transform::of(root).set_size_delta({620.0f, 80.0f});
  root.add_component<engine::ui::image>()->set_raycast_target(false);
  auto* row = root.add_component<item>();
  // With centred boxes the three columns span x -300 to -100, -100 to 100 and 110 to 310, which
  // just fits the row's width of 620 (310 to each side).
  row->set_widgets(make_side(&root, "property_attack", {-200.0f, 0.0f}),
                   make_side(&root, "property_defense", {0.0f, 0.0f}),
                   kit::make_text(&root, "txt_buff", {210.0f, 0.0f}, {200.0f, 70.0f}, kit::MIDDLE_LEFT));
}

void build_overview(game_object& root) {
  auto* window = kit::make_popup_window(root, {700.0f, 760.0f});
  auto* p = root.add_component<property_overview>();
  // The element tabs along the top.
  auto* contents = kit::make_box(&root, "contents", {0.0f, 0.0f}, {700.0f, 760.0f});
  auto* tabs = kit::make_box(contents, "tab", {0.0f, 320.0f}, {660.0f, 70.0f});
  // Same order as property_enum::index, WATER (0) to DARKNESS (5).
  const char* names[] = {"item_water", "item_fire", "item_land", "item_wind", "item_bright", "item_darkness"};
  for (int i = 0; i < 6; ++i) {
    // Centres run from -275 (i = 0) to 275 (i = 5) in steps of 110, so tabs 104 wide leave gaps of
    // 6 and stay inside the 660-wide box.
    auto* obj = kit::make_box(tabs, names[i], {-275.0f + 110.0f * static_cast<float>(i), 0.0f}, {104.0f, 60.0f});
    obj->add_component<engine::ui::image>();
    obj->add_component<engine::ui::button>();
    kit::make_text(obj, "txt", {0.0f, 0.0f}, {100.0f, 50.0f}, kit::CENTRED);
    kit::make_image(obj, "img_check", {0.0f, -26.0f}, {100.0f, 8.0f});
    obj->add_component<tab_abstract>();
  }
  // The sort choice.
  auto* sort_obj = kit::make_box(window, "sort_list", {240.0f, 250.0f}, {180.0f, 50.0f});
  sort_obj->add_component<engine::ui::image>();
  auto* dropdown = sort_obj->add_component<engine::ui::dropdown>();
  auto* sort = sort_obj->add_component<ns_property::sort_property>();
  sort->set_dropdown(dropdown);
  // The six rows (their box clear of the sort list's) and the help line.
  auto* rows = kit::make_list<list>(window, property_templates::PROPERTY_OVERVIEW_ITEM, {0.0f, -25.0f}, {640.0f, 490.0f});
  auto* help = kit::make_text(window, "txt_help", {0.0f, -320.0f}, {660.0f, 60.0f}, kit::CENTRED);
  // The cast gives the object the same class as the member function pointer, which belongs to the
  // popup base.
  kit::make_button(window, "btn_close", {300.0f, 340.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  p->set_widgets(rows, sort, help);
}

}  // namespace

void property_templates::register_all() {
  engine::templates::add(PROPERTY_OVERVIEW_ITEM, build_item);
  engine::templates::add(PROPERTY_OVERVIEW, build_overview);
}
