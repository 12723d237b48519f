/*
 * Builds the equipment screen's object tree in code. build_manage() creates the window and the
 * popup component, then the tabs and the three grid pages on the left and, through
 * make_overview(), the panel with its four pages on the right. Each page helper makes a box, adds
 * the component that runs it and hands over its widgets through set_widgets(). A component that
 * receives clicks has to exist before its buttons, because make_button() takes the target pointer.
 */
#include "src/features/equipment/ui/equipment_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/services/app/ui/pic/property.h"
#include "src/features/equipment/ui/manage/equipment_manage.h"
#include "src/features/equipment/ui/manage/goods_controller.h"
#include "src/features/equipment/ui/manage/overview/awakening/part_awakening.h"
#include "src/features/equipment/ui/manage/overview/compose/part_compose.h"
#include "src/features/equipment/ui/manage/overview/property/part_property.h"
#include "src/features/equipment/ui/manage/overview/reinforcement/part_reinforcement.h"
#include "src/features/equipment/ui/manage/tab_alarm_acc.h"
#include "src/features/equipment/ui/manage/tab_alarm_weapon.h"
#include "src/model/player/ui/player_templates.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace manage = ns_equipment::manage;
namespace ov = ns_equipment::manage::overview;

// Alarm can be a component whose set_game_obj_alarm() accepts an object pointer. It goes on the
// tab itself and the 16 by 16 mark is a child object, so the mark can be switched off without
// touching the tab.
template <class Alarm>
void add_alarm(game_object* in_tab) {
  auto* alarm = in_tab->add_component<Alarm>();
  alarm->set_game_obj_alarm(&kit::make_image(in_tab, "img_alarm", {60.0f, 22.0f}, {16.0f, 16.0f})->game_obj());
}

// The ability texts, help line and a button slot shared by the reinforcement and awakening pages.
struct ability_page {
  // These fields are filled by position in make_ability_texts(), so their order here must match
  // the order of its initialisers.
  engine::ui::text* equip;
  engine::ui::text* have;
  engine::ui::text* help;
};

ability_page make_ability_texts(game_object* in_page) {
  return {kit::make_text(in_page, "txt_ability_equip", {0.0f, 120.0f}, {440.0f, 110.0f}),
          kit::make_text(in_page, "txt_ability_have", {0.0f, 10.0f}, {440.0f, 110.0f}),
          kit::make_text(in_page, "txt_help", {0.0f, -70.0f}, {440.0f, 40.0f})};
}

void make_reinforcement(game_object* in_panel) {
  auto* page = kit::make_box(in_panel, "part_reinforcement", {0.0f, -160.0f}, {460.0f, 300.0f});
  const ability_page texts = make_ability_texts(page);
  texts.help->set_text("Awaken the item to reinforce it further.");
  auto* btn = kit::make_cost_hold(page, "btn_reinforcement", {0.0f, -120.0f});
  // set_widgets() is given have before equip, the reverse of the struct's order. All are text
  // pointers, so a mix-up would compile without complaint.
  page->add_component<ov::reinforcement::part_reinforcement>()->set_widgets(texts.have, texts.equip, texts.help, btn);
}

void make_awakening(game_object* in_panel) {
  auto* page = kit::make_box(in_panel, "part_awakening", {0.0f, -160.0f}, {460.0f, 300.0f});
  const ability_page texts = make_ability_texts(page);
  // Added before the button here, since the button's click is bound to part; the reinforcement
  // page binds no click to its component and can add it last.
  auto* part = page->add_component<ov::awakening::part_awakening>();
  auto* btn = kit::make_button(page, "btn_awakening", {0.0f, -120.0f}, part,
                               &ov::awakening::part_awakening::onAwakeningClick, {220.0f, 64.0f});
  auto* cost = btn->game_obj().add_component<ov::awakening::btn_awakening>();
  cost->set_txt_cost(kit::make_text(&btn->game_obj(), "txt_cost", {0.0f, -14.0f}, {200.0f, 30.0f}, kit::CENTRED));
  part->set_widgets(texts.have, texts.equip, texts.help, cost);
}

ov::equipment_obj* make_counter(game_object* in_parent, const char* in_name, vec2 in_pos) {
  auto* obj = kit::make_box(in_parent, in_name, in_pos, {130.0f, 160.0f});
  auto* counter = obj->add_component<ov::equipment_obj>();
  auto* pic_obj = kit::make_box(obj, "pic", {0.0f, 20.0f}, {110.0f, 110.0f});
  ns_pic::pic_equipment* pic = player_templates::make_pic_equipment(pic_obj);
  // Whatever size and place make_pic_equipment() gave the picture, both are overridden so that it
  // fills the 110 by 110 box.
  engine::ui::rect_transform::of(pic->game_obj()).set_size_delta({110.0f, 110.0f});
  engine::ui::rect_transform::of(pic->game_obj()).set_anchored_position({0.0f, 0.0f});
  counter->set_widgets(pic, kit::make_text(obj, "txt_count", {0.0f, -62.0f}, {130.0f, 30.0f}, kit::CENTRED));
  return counter;
}

ov::count_input* make_count_input(game_object* in_parent) {
  auto* obj = kit::make_box(in_parent, "count_input", {0.0f, -40.0f}, {440.0f, 50.0f});
  auto* input = obj->add_component<ov::count_input>();
  input->set_txt_count(kit::make_text(obj, "txt_count", {0.0f, 0.0f}, {100.0f, 44.0f}, kit::CENTRED));
  // The buttons mirror each other around the number: x is -180 and -100 on one side, 100 and 180
  // on the other. Neighbours are 80 apart and 70 wide, which leaves a gap of 10.
  kit::make_button(obj, "btn_min", {-180.0f, 0.0f}, input, &ov::count_input::onMinClick, {70.0f, 44.0f});
  kit::make_button(obj, "btn_sub", {-100.0f, 0.0f}, input, &ov::count_input::onSubClick, {70.0f, 44.0f});
  kit::make_button(obj, "btn_add", {100.0f, 0.0f}, input, &ov::count_input::onAddClick, {70.0f, 44.0f});
  kit::make_button(obj, "btn_max", {180.0f, 0.0f}, input, &ov::count_input::onMaxClick, {70.0f, 44.0f});
  return input;
}

void make_compose(game_object* in_panel) {
  auto* page = kit::make_box(in_panel, "part_compose", {0.0f, -160.0f}, {460.0f, 300.0f});
  auto* part = page->add_component<ov::compose::part_compose>();
  ov::compose::part_compose::widgets w;
  // The widgets hang under contents while part sits on page, so hiding contents leaves the
  // component's own object active.
  w.contents = kit::make_box(page, "contents", {0.0f, 0.0f}, {460.0f, 300.0f});
  w.obj_from = make_counter(w.contents, "obj_from", {-120.0f, 70.0f});
  w.obj_to = make_counter(w.contents, "obj_to", {120.0f, 70.0f});
  // The counters stand 240 apart and are 130 wide, leaving 110 between them for this 60 wide
  // arrow.
  kit::make_text(w.contents, "txt_arrow", {0.0f, 70.0f}, {60.0f, 40.0f}, kit::CENTRED)->set_text("->");
  w.count = make_count_input(w.contents);
  using pc = ov::compose::part_compose;
  w.btn_compose = kit::make_button(w.contents, "btn_compose", {-120.0f, -110.0f}, part, &pc::onComposeClick);
  w.btn_compose_all = kit::make_button(w.contents, "btn_compose_all", {60.0f, -110.0f}, part, &pc::onComposeAllClick);
  w.btn_lock = kit::make_button(w.contents, "btn_lock", {190.0f, -110.0f}, part, &pc::onLockClick, {80.0f, 60.0f});
  // Same place and size as the lock button, so the two cover each other if both are active; part
  // receives both pointers.
  w.btn_unlock =
      kit::make_button(w.contents, "btn_unlock", {190.0f, -110.0f}, part, &pc::onUnlockClick, {80.0f, 60.0f});
  part->set_widgets(w);
}

void make_property(game_object* in_panel) {
  auto* page = kit::make_box(in_panel, "part_property", {0.0f, -160.0f}, {460.0f, 300.0f});
  auto* part = page->add_component<ov::property::part_property>();
  auto* contents = kit::make_box(page, "contents", {0.0f, 0.0f}, {460.0f, 300.0f});
  auto* symbol_obj = kit::make_box(contents, "property", {0.0f, 80.0f}, {80.0f, 80.0f});
  auto* symbol = symbol_obj->add_component<ns_pic::property>();
  symbol->set_transform_obj(symbol_obj);
  auto* txt = kit::make_text(contents, "txt_property", {0.0f, 10.0f}, {400.0f, 40.0f}, kit::CENTRED);
  using pp = ov::property::part_property;
  auto* change_btn =
      kit::make_button(contents, "btn_change", {-110.0f, -100.0f}, part, &pp::onChangeClick, {200.0f, 64.0f});
  // btn_buy is layered on an existing button: the click stays bound to onChangeClick, and btn_buy
  // gets the image on the button's own object plus a new cost icon and cost text.
  auto* change = change_btn->game_obj().add_component<btn_buy>();
  change->set_widgets(change_btn->game_obj().get_component<engine::ui::image>(),
                      kit::make_image(&change_btn->game_obj(), "img_cost", {-70.0f, -14.0f}, {26.0f, 26.0f}),
                      kit::make_text(&change_btn->game_obj(), "txt_cost", {20.0f, -14.0f}, {150.0f, 28.0f}, kit::MIDDLE_LEFT));
  kit::make_button(contents, "btn_strong_weak", {110.0f, -100.0f}, part, &pp::onStrongWeakClick, {200.0f, 64.0f});
  part->set_widgets(contents, symbol, txt, change);
}

ov::overview* make_overview(game_object* in_window) {
  auto* panel = kit::make_box(in_window, "overview", {270.0f, -20.0f}, {480.0f, 680.0f});
  panel->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.25f));
  auto* img = kit::make_image(panel, "img_pic", {-150.0f, 250.0f}, {140.0f, 140.0f});
  auto* name = kit::make_text(panel, "txt_name", {70.0f, 300.0f}, {300.0f, 40.0f});
  auto* info = kit::make_text(panel, "txt_info", {70.0f, 210.0f}, {300.0f, 140.0f});
  auto* tab = kit::make_box(panel, "tab", {0.0f, 110.0f}, {460.0f, 56.0f});
  const char* tabs[] = {"item_reinforcement", "item_awakening", "item_compose", "item_property"};
  // Tabs 110 wide at a step of 115 give x = -172.5, -57.5, 57.5 and 172.5: symmetrical about the
  // strip's origin, 5 apart and 455 wide in all, within its 460. The bound must match the length
  // of tabs.
  for (int i = 0; i < 4; ++i)
    kit::make_tab(tab, tabs[i], {-172.5f + 115.0f * static_cast<float>(i), 0.0f}, {110.0f, 50.0f});
  // The four pages are built at the same position and size, so they lie on top of each other until
  // all but one are hidden.
  make_reinforcement(panel);
  make_awakening(panel);
  make_compose(panel);
  make_property(panel);
  auto* p = panel->add_component<ov::overview>();
  auto* take = kit::make_button(panel, "btn_take", {150.0f, 250.0f}, p, &ov::overview::onTakeClick, {120.0f, 50.0f});
  p->set_widgets(img, name, info, take);
  return p;
}

}  // namespace

void equipment_templates::build_manage(game_object& root) {
  auto* window = kit::make_popup_window(root, {1120.0f, 760.0f});
  auto* p = root.add_component<manage::equipment_manage>();
  // contents hangs from root, not from window, though it has the window's size; the overview,
  // goods bar and close button go under window instead.
  auto* contents = kit::make_box(&root, "contents", {0.0f, 0.0f}, {1120.0f, 760.0f});
  auto* tab = kit::make_box(contents, "tab", {-270.0f, 300.0f}, {540.0f, 64.0f});
  add_alarm<manage::tab_alarm_weapon>(kit::make_tab(tab, "item_weapon", {-180.0f, 0.0f}, {170.0f, 56.0f}));
  add_alarm<manage::tab_alarm_acc>(kit::make_tab(tab, "item_acc", {0.0f, 0.0f}, {170.0f, 56.0f}));
  kit::make_tab(tab, "item_armor", {180.0f, 0.0f}, {170.0f, 56.0f});
  // The three grid pages take the same area, so just one can be seen properly at a time.
  build_parts_page(contents, "part_weapon");
  build_parts_page(contents, "part_acc");
  build_armor_page(contents);
  p->set_overview(make_overview(window));
  // The goods bar above the window.
  auto* goods_obj = kit::make_box(window, "goods", {300.0f, 350.0f}, {500.0f, 50.0f});
  // If the bar cannot be instantiated or has no controller, the rest of the screen is still built,
  // and goods_controller is added only when there is a bar to drive.
  if (auto* bar_obj = engine::templates::instantiate(player_templates::GOODS_BAR, goods_obj)) {
    if (auto* bar = bar_obj->get_component<ns_goods::controller>()) {
      bar->set_is_use_visible_event(false);
      goods_obj->add_component<manage::goods_controller>()->set_controller(bar);
    }
  }
  // The cast makes the target's type match the handler, which is named through the base class.
  kit::make_button(window, "btn_close", {520.0f, 350.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
}
