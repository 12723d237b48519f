/*
 * Builds the berserker screens as object trees in code: the grid cell, the tab with its page, and
 * the brief panel with its buttons. register_all ties ITEM to build_item, and make_page
 * instantiates ITEM to give the list its cell template, so registration has to come before the
 * page is made. Each maker creates the objects first and then hands the widgets to the component
 * that drives them, through set_widgets or set_list.
 */
#include "src/features/hero/ui/berserker/berserker_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/pic/pic_berserker.h"
#include "src/framework/widget/tab_abstract.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/hero/ui/berserker/berserker_brief.h"
#include "src/features/hero/ui/berserker/part_berserker.h"
#include "src/features/hero/ui/hero_template_kit.h"

// The parts are placed from in_size, measured from the centre of the box. For the cell's 160 by
// 180, the unit box sits at y 80 and is 160 by 150, the equip mark is at (68, 78) and the level
// text at y -78. The caller supplies the button, which the picture uses but does not create.
ns_pic::pic_berserker* hero_template_kit::make_pic_berserker(game_object* in_parent, vec2 in_pos, vec2 in_size,
                                                            engine::ui::button* in_btn) {
  auto* obj = kit::make_box(in_parent, "pic", in_pos, in_size);
  auto* pic = obj->add_component<ns_pic::pic_berserker>();
  pic->set_btn(in_btn);
  pic->set_use_btn(true);
  pic->set_obj_layer(kit::make_box(obj, "obj_layer", {0.0f, 0.0f}, in_size));
  pic->set_transform_unit(kit::make_box(obj, "unit", {0.0f, in_size.y / 2.0f - 10.0f}, {in_size.x, in_size.y - 30.0f}));
  pic->set_obj_equip(
      &kit::make_image(obj, "obj_equip", {in_size.x / 2.0f - 12.0f, in_size.y / 2.0f - 12.0f}, {20.0f, 20.0f})
           ->game_obj());
  pic->set_txt_lv(kit::make_text(obj, "txt_lv", {0.0f, -in_size.y / 2.0f + 12.0f}, {in_size.x, 24.0f}, kit::CENTRED));
  pic->set_txt_help(kit::make_text(obj, "txt_help", {0.0f, 0.0f}, {in_size.x, 24.0f}, kit::CENTRED));
  pic->set_is_equip_visible(true);
  return pic;
}

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace manage = ns_hero::manage;
namespace bz = ns_hero::manage::berserker;

void build_item(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  // Both anchors are the same point, so the cell keeps its fixed 170 by 190 instead of stretching
  // with its parent.
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
  rt.set_size_delta({170.0f, 190.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.12f));
  auto* btn = root.add_component<engine::ui::button>();
  auto* cell = root.add_component<bz::item>();
  auto* pic = hero_template_kit::make_pic_berserker(&root, {0.0f, 0.0f}, {160.0f, 180.0f}, btn);
  auto* select = kit::make_image(&root, "img_select", {0.0f, 0.0f}, {170.0f, 190.0f});
  select->set_color(engine::color(1.0f, 0.85f, 0.2f, 0.35f));
  // The frame is as large as the cell itself and is decoration only, so it is kept out of raycasts
  // and takes no taps.
  select->set_raycast_target(false);
  cell->set_widgets(pic, select);
  // The handler holds a ref instead of a bare pointer and tests it at each tap, so nothing is
  // called once the ref reads empty.
  engine::ref<bz::item> target(cell);
  btn->on_click().add([target] {
    if (target) target->onClick();
  });
}

// Puts a btn_buy on top of a plain button on the same object: the button delivers the tap to
// in_handler, while btn_buy draws title and cost. In the height of 60 the title sits at y 14 and
// the icon and cost at y -14. The btn_buy is returned, so the brief works with the cost display
// and not with the bare button.
btn_buy* make_cost_button(game_object* in_parent, const char* in_name, vec2 in_pos, manage::berserker_brief* in_brief,
                          void (manage::berserker_brief::*in_handler)(), const std::string& in_title) {
  auto* b = kit::make_button(in_parent, in_name, in_pos, in_brief, in_handler);
  engine::ui::rect_transform::of(b->game_obj()).set_size_delta({180.0f, 60.0f});
  auto* cost = b->game_obj().add_component<btn_buy>();
  cost->set_widgets(b->game_obj().get_component<engine::ui::image>(),
                    kit::make_image(&b->game_obj(), "img_cost", {-60.0f, -14.0f}, {24.0f, 24.0f}),
                    kit::make_text(&b->game_obj(), "txt_cost", {16.0f, -14.0f}, {130.0f, 26.0f}, kit::MIDDLE_LEFT));
  cost->set_txt_title(kit::make_text(&b->game_obj(), "txt_title", {0.0f, 14.0f}, {170.0f, 26.0f}, kit::CENTRED));
  cost->set_title(in_title);
  return cost;
}

}  // namespace

void berserker_templates::make_page(game_object* in_contents) {
  if (engine::transform* strip = in_contents->transform().find("overview/tab")) {
    // Slot 4 agrees with the part number that goods_controller::refresh takes for the berserker
    // tab; the two have to change together. Without the strip the tab is skipped, but the page is
    // still built.
    kit::make_tab(&strip->game_obj(), "item_berserker", hero_template_kit::tab_pos(4), hero_template_kit::TAB_SIZE);
  }
  auto* page = kit::make_box(in_contents, "part_berserker", {250.0f, -40.0f}, {560.0f, 600.0f});
  auto* list_obj = kit::make_box(page, "list", {0.0f, 0.0f}, {540.0f, 580.0f});
  auto* proto = engine::templates::instantiate(ITEM, list_obj);
  auto* cells = list_obj->add_component<bz::list>();
  // A null proto leaves the list without a template, while the page and its components are still
  // put together.
  if (proto) cells->templates.emplace_back(proto);
  page->add_component<bz::part_berserker>()->set_list(cells);
}

manage::berserker_brief* berserker_templates::make_brief(game_object* in_contents) {
  auto* panel = kit::make_box(in_contents, "berserker_brief", {-290.0f, -40.0f}, {440.0f, 620.0f});
  panel->add_component<engine::ui::image>()->set_color(engine::color(0.1f, 0.1f, 0.2f, 0.95f));
  // The brief has to exist before its widgets, because each button below is bound to it as the
  // target of its handler. The widgets are gathered in w and handed over in one go at the end.
  auto* brief = panel->add_component<manage::berserker_brief>();
  using bb = manage::berserker_brief;
  bb::widgets w;
  w.transform_unit = kit::make_box(panel, "transform_unit", {-110.0f, 280.0f}, {180.0f, 200.0f});
  w.txt_name = kit::make_text(panel, "txt_name", {90.0f, 250.0f}, {240.0f, 40.0f});
  w.txt_desc_title = kit::make_text(panel, "txt_desc_title", {-100.0f, 60.0f}, {200.0f, 160.0f});
  w.txt_desc = kit::make_text(panel, "txt_desc", {100.0f, 60.0f}, {200.0f, 160.0f});
  w.txt_ability = kit::make_text(panel, "txt_ability", {0.0f, -60.0f}, {400.0f, 80.0f});
  w.btn_buy = make_cost_button(panel, "btn_buy", {-100.0f, -160.0f}, brief, &bb::onBuyClick, lang_mgr::instance().get_text("BUY"));
  // Shares its position with btn_buy, so the brief must show no more than one of the two at a
  // time. Reset stands beside them: with widths of 180 centred at -100 and 100, a gap of 20
  // remains.
  w.btn_levelup = make_cost_button(panel, "btn_levelup", {-100.0f, -160.0f}, brief, &bb::onLevelupClick, lang_mgr::instance().get_text("LEVELUP"));
  w.btn_reset = make_cost_button(panel, "btn_reset", {100.0f, -160.0f}, brief, &bb::onResetClick, lang_mgr::instance().get_text("RESET"));
  w.btn_equip = kit::make_button(panel, "btn_equip", {0.0f, -240.0f}, brief, &bb::onEquipClick);
  engine::ui::rect_transform::of(w.btn_equip->game_obj()).set_size_delta({180.0f, 60.0f});
  // The caption is set only when the button has a child named "Text" that carries a text
  // component; otherwise this step is skipped.
  if (engine::transform* label = w.btn_equip->game_obj().transform().find("Text")) {
    if (auto* txt = label->game_obj().get_component<engine::ui::text>()) txt->set_text(lang_mgr::instance().get_text("EQUIP"));
  }
  // Not part of w: the close button needs nothing but its handler, so the brief is given no
  // pointer to it.
  auto* close = kit::make_button(panel, "btn_close", {190.0f, 280.0f}, brief, &bb::onCloseClick);
  engine::ui::rect_transform::of(close->game_obj()).set_size_delta({50.0f, 50.0f});
  brief->set_widgets(w);
  return brief;
}

void berserker_templates::register_all() { engine::templates::add(ITEM, build_item); }
