/*
 * Builds the grid cells of the equipment screen and the pages that list them, and registers the
 * cell templates. Cells and pages are linked by path: a page gives its list a template path, and
 * register_all() binds that path to a builder. Both kinds of cell start from make_cell_root(),
 * which puts the button on the cell's root; the pictures inside then give up raycasts so that the
 * button gets the tap.
 */
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/pic/pic_armor.h"
#include "src/services/app/ui/pic/pic_equipment.h"
#include "src/features/equipment/ui/equipment_templates.h"
#include "src/features/equipment/ui/manage/armor/part_armor.h"
#include "src/features/equipment/ui/manage/parts/part_parts.h"
#include "src/model/player/ui/player_templates.h"

// The equipment screen's cells and the pages that list them; the screen itself is built in
// equipment_templates.cpp.

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace manage = ns_equipment::manage;

// A grid cell's root, laid out from its top-left corner as the grid lays its cells, on a faint
// background; the button that takes the cell's tap.
engine::ui::button* make_cell_root(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  // Both anchors are the same point, so the size stays fixed instead of stretching with the
  // parent. With the pivot in the same corner, the cell's position is that of its top-left corner.
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
  rt.set_size_delta({126.0f, 166.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.12f));
  return root.add_component<engine::ui::button>();
}

}  // namespace

void equipment_templates::build_manage_item(game_object& root) {
  auto* btn = make_cell_root(root);
  auto* cell = root.add_component<manage::parts::item>();
  auto* pic_obj = kit::make_box(&root, "pic", {0.0f, 20.0f}, {120.0f, 120.0f});
  ns_pic::pic_equipment* pic = player_templates::make_pic_equipment(pic_obj);
  engine::ui::rect_transform::of(pic->game_obj()).set_size_delta({120.0f, 120.0f});
  engine::ui::rect_transform::of(pic->game_obj()).set_anchored_position({0.0f, 0.0f});
  // The cell takes the tap: the picture's own button stays out of the way.
  if (auto* hit = pic->game_obj().get_component<engine::ui::image>()) hit->set_raycast_target(false);
  auto* select = kit::make_image(&root, "img_select", {0.0f, 20.0f}, {126.0f, 126.0f});
  select->set_color(engine::color(1.0f, 0.85f, 0.2f, 0.35f));
  // Equip and unequip occupy the same spot and would overlap if shown together. Each is bound to a
  // handler of the cell, which also receives both pointers.
  auto* equip =
      kit::make_button(&root, "btn_equip", {0.0f, -62.0f}, cell, &manage::parts::item::onEquipClick, {120.0f, 40.0f});
  auto* unequip = kit::make_button(&root, "btn_unequip", {0.0f, -62.0f}, cell, &manage::parts::item::onUnequipClick,
                                   {120.0f, 40.0f});
  cell->set_widgets(btn, pic, select, equip, unequip);
}

// Serves the weapon and the accessory grid alike; the pages differ here only in the object name
// given by in_name.
game_object* equipment_templates::build_parts_page(game_object* in_contents, const char* in_name) {
  auto* page_obj = kit::make_box(in_contents, in_name, {-270.0f, -40.0f}, {540.0f, 560.0f});
  auto* cells = kit::make_list<manage::parts::list>(page_obj, equipment_templates::EQUIPMENT_MANAGE_ITEM, {0.0f, 0.0f},
                                                    {540.0f, 560.0f});
  page_obj->add_component<manage::parts::part_parts>()->set_list(cells);
  return page_obj;
}

// An armour tile: the armour's picture on the hero's figure; the whole tile takes the tap.
void equipment_templates::build_manage_armor_item(game_object& root) {
  auto* btn = make_cell_root(root);
  auto* tile = root.add_component<manage::armor::item>();
  // The picture is 120 by 160 in a cell of 126 by 166, which leaves 6 spare in each direction.
  auto* pic_obj = kit::make_box(&root, "pic", {0.0f, 0.0f}, {120.0f, 160.0f});
  ns_pic::pic_armor* pic = player_templates::make_pic_armor(pic_obj);
  engine::ui::rect_transform::of(pic->game_obj()).set_size_delta({120.0f, 160.0f});
  engine::ui::rect_transform::of(pic->game_obj()).set_anchored_position({0.0f, 0.0f});
  pic->set_is_equip_visible(true);
  // Switched on explicitly, whatever state make_pic_armor() left the object in.
  pic->game_obj().set_active(true);
  if (auto* hit = pic->game_obj().get_component<engine::ui::image>()) hit->set_raycast_target(false);
  tile->set_widgets(btn, pic);
}

game_object* equipment_templates::build_armor_page(game_object* in_contents) {
  auto* page_obj = kit::make_box(in_contents, "part_armor", {-270.0f, -40.0f}, {540.0f, 560.0f});
  auto* tiles = kit::make_list<manage::armor::list>(page_obj, equipment_templates::EQUIPMENT_MANAGE_ARMOR_ITEM,
                                                    {0.0f, 0.0f}, {540.0f, 560.0f});
  page_obj->add_component<manage::armor::part_armor>()->set_list(tiles);
  return page_obj;
}

// Must run before a list asks for one of these paths. The property row's builder is defined in
// equipment_templates_armor.cpp, yet it is registered here with the two grid cells.
void equipment_templates::register_all() {
  engine::templates::add(EQUIPMENT_MANAGE_ARMOR_ITEM, build_manage_armor_item);
  engine::templates::add(EQUIPMENT_PROPERTY_CHANGE_ITEM, build_property_change_item);
  engine::templates::add(EQUIPMENT_MANAGE_ITEM, build_manage_item);
}
