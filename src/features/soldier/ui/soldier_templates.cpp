#include "src/features/soldier/ui/soldier_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/app/popup/ui/popup_template_kit.h"
#include "src/app/widget/tab_abstract.h"
#include "src/features/soldier/ui/manage/manage/part_manage.h"
#include "src/features/soldier/ui/manage/soldier_manage.h"
#include "src/player/ui/player_templates.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace manage = ns_soldier::manage;

template <class T>
engine::ui::button* make_action(game_object* in_parent, const char* in_name, vec2 in_pos, T* in_owner,
                                void (T::*in_handler)(), vec2 in_size) {
  auto* btn = kit::make_button(in_parent, in_name, in_pos, in_owner, in_handler);
  engine::ui::rect_transform::of(btn->game_obj()).set_size_delta(in_size);
  return btn;
}

// A soldier picture filling a box, its own button out of the way so that the cell takes the tap.
ns_pic::pic_soldier* make_pic(game_object* in_parent, vec2 in_pos, float in_size) {
  auto* box = kit::make_box(in_parent, "pic", in_pos, {in_size, in_size});
  ns_pic::pic_soldier* pic = player_templates::make_pic_soldier(box);
  auto& rt = engine::ui::rect_transform::of(pic->game_obj());
  rt.set_size_delta({in_size, in_size});
  rt.set_anchored_position({0.0f, 0.0f});
  if (auto* hit = pic->game_obj().get_component<engine::ui::image>()) hit->set_raycast_target(false);
  return pic;
}

void build_item(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
  rt.set_size_delta({126.0f, 166.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.12f));
  auto* btn = root.add_component<engine::ui::button>();
  auto* cell = root.add_component<manage::manage::item>();
  auto* pic = make_pic(&root, {0.0f, 20.0f}, 120.0f);
  auto* select = kit::make_image(&root, "img_select", {0.0f, 20.0f}, {126.0f, 126.0f});
  select->set_color(engine::color(1.0f, 0.85f, 0.2f, 0.35f));
  auto* arrow = kit::make_image(&root, "img_arrow", {0.0f, 70.0f}, {30.0f, 24.0f});
  arrow->set_color(engine::color(0.2f, 1.0f, 0.4f, 1.0f));
  auto* equip = make_action(&root, "btn_equip", {0.0f, -62.0f}, cell, &manage::manage::item::onEquipClick,
                            {120.0f, 40.0f});
  auto* unequip = make_action(&root, "btn_unequip", {0.0f, -62.0f}, cell, &manage::manage::item::onUnequipClick,
                              {120.0f, 40.0f});
  cell->set_widgets(btn, pic, select, arrow, equip, unequip);
}

void build_party_item(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  rt.set_anchors({0.0f, 0.5f}, {0.0f, 0.5f});
  rt.set_pivot({0.0f, 0.5f});
  rt.set_size_delta({140.0f, 160.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.12f));
  auto* btn = root.add_component<engine::ui::button>();
  auto* slot = root.add_component<manage::party::item>();
  auto* pic = make_pic(&root, {0.0f, 0.0f}, 130.0f);
  auto* empty = kit::make_text(&root, "txt_empty", {0.0f, 0.0f}, {130.0f, 40.0f});
  empty->set_text("-");
  auto* arrow = kit::make_image(&root, "img_arrow", {0.0f, 70.0f}, {30.0f, 24.0f});
  arrow->set_color(engine::color(0.2f, 1.0f, 0.4f, 1.0f));
  slot->set_widgets(btn, pic, empty, arrow);
}

manage::party::party* make_party(game_object* in_contents) {
  auto* panel = kit::make_box(in_contents, "party", {-290.0f, -20.0f}, {480.0f, 680.0f});
  panel->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.25f));
  auto* help = kit::make_text(panel, "txt_help", {0.0f, 280.0f}, {440.0f, 60.0f});
  auto* list_obj = kit::make_box(panel, "list", {0.0f, 120.0f}, {440.0f, 170.0f});
  auto* proto = engine::templates::instantiate(soldier_templates::PARTY_ITEM, list_obj);
  auto* slots = list_obj->add_component<manage::party::list>();
  if (proto) slots->templates.emplace_back(proto);
  auto* buff = kit::make_text(panel, "txt_party_buff", {0.0f, -120.0f}, {440.0f, 200.0f});
  auto* p = panel->add_component<manage::party::party>();
  p->set_widgets(slots, help, buff);
  return p;
}

manage::overview::overview* make_overview(game_object* in_contents) {
  auto* panel = kit::make_box(in_contents, "overview", {-290.0f, -20.0f}, {480.0f, 680.0f});
  panel->add_component<engine::ui::image>()->set_color(engine::color(0.05f, 0.05f, 0.1f, 0.9f));
  auto* pic = kit::make_image(panel, "img_pic", {-140.0f, 170.0f}, {140.0f, 140.0f});
  auto* name = kit::make_text(panel, "txt_name", {0.0f, 280.0f}, {440.0f, 40.0f});
  auto* info = kit::make_text(panel, "txt_info", {70.0f, 170.0f}, {280.0f, 140.0f});
  auto* p = panel->add_component<manage::overview::overview>();
  make_action(panel, "btn_close", {190.0f, 310.0f}, p, &manage::overview::overview::onCloseClick, {60.0f, 50.0f});
  p->set_widgets(pic, name, info);
  return p;
}

void make_page(game_object* in_contents) {
  auto* page = kit::make_box(in_contents, "part_manage", {250.0f, -40.0f}, {560.0f, 600.0f});
  auto* sort_obj = kit::make_box(page, "sort_list", {170.0f, 270.0f}, {200.0f, 50.0f});
  sort_obj->add_component<engine::ui::image>();
  auto* dropdown = sort_obj->add_component<engine::ui::dropdown>();
  auto* sort = sort_obj->add_component<ns_soldier::sort_soldier>();
  sort->set_dropdown(dropdown);
  auto* list_obj = kit::make_box(page, "list", {0.0f, -30.0f}, {540.0f, 520.0f});
  auto* proto = engine::templates::instantiate(soldier_templates::MANAGE_ITEM, list_obj);
  auto* cells = list_obj->add_component<manage::manage::list>();
  if (proto) cells->templates.emplace_back(proto);
  page->add_component<manage::manage::part_manage>()->set_widgets(cells, sort);
}

}  // namespace

void soldier_templates::build_manage(game_object& root) {
  auto* window = kit::make_popup_window(root, {1120.0f, 760.0f});
  auto* p = root.add_component<manage::soldier_manage>();
  auto* contents = kit::make_box(&root, "contents", {0.0f, 0.0f}, {1120.0f, 760.0f});
  // The contents' own surface: a tap there leaves the deploy modes.
  auto* surface = kit::make_box(contents, "contents_bg", {0.0f, 0.0f}, {1120.0f, 760.0f});
  surface->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.0f));
  auto* surface_btn = surface->add_component<engine::ui::button>();
  engine::ref<manage::soldier_manage> self(p);
  surface_btn->on_click().add([self] {
    if (self) self->onContentsClick();
  });
  auto* tab = kit::make_box(contents, "tab", {100.0f, 320.0f}, {300.0f, 64.0f});
  auto* tab_obj = kit::make_box(tab, "item_manage", {0.0f, 0.0f}, {170.0f, 56.0f});
  tab_obj->add_component<engine::ui::image>();
  tab_obj->add_component<engine::ui::button>();
  kit::make_text(tab_obj, "txt", {0.0f, 0.0f}, {160.0f, 46.0f});
  kit::make_image(tab_obj, "img_check", {0.0f, -24.0f}, {166.0f, 8.0f});
  tab_obj->add_component<tab_abstract>();
  make_page(contents);
  auto* party = make_party(contents);
  auto* overview = make_overview(contents);
  auto* control_obj = kit::make_box(contents, "controller", {0.0f, 0.0f}, {1.0f, 1.0f});
  auto* control = control_obj->add_component<manage::controller>();
  control->set_widgets(overview, party);
  p->set_controller(control);
  kit::make_button(window, "btn_close", {520.0f, 350.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
}

void soldier_templates::register_all() {
  engine::templates::add(MANAGE_ITEM, build_item);
  engine::templates::add(PARTY_ITEM, build_party_item);
}
