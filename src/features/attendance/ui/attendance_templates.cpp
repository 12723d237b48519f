#include "src/features/attendance/ui/attendance_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/features/attendance/ui/attendance_manage.h"
#include "src/features/attendance/ui/newbie_page.h"
#include "src/features/attendance/ui/normal_page.h"
#include "src/features/attendance/ui/slot.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace manage = ns_attendance::manage;

// The day pictures both lists hold: an ordinary day and a big day.
const std::vector<std::string> DAY_PICTURES = {"attendance_day", "attendance_day_big"};

// Small enough that the twenty normal days show at once, ten a line.
constexpr vec2 CELL = {100.0f, 180.0f};

template <class Alarm>
void add_alarm(game_object* in_tab) {
  auto* dot = in_tab->add_component<Alarm>();
  dot->set_game_obj_alarm(&kit::make_image(in_tab, "img_alarm", {90.0f, 22.0f}, {16.0f, 16.0f})->game_obj());
}

// A day's slot on a cell: day, picture, reward, the taken mark over it and the take button.
template <class Owner>
manage::slot* make_slot(game_object& in_cell, Owner* in_owner, void (Owner::*in_take)()) {
  auto* s = in_cell.add_component<manage::slot>();
  manage::slot::widgets w;
  w.txt_day = kit::make_text(&in_cell, "txt_day", {0.0f, 70.0f}, {96.0f, 28.0f}, kit::CENTRED);
  w.img_reward = kit::make_image(&in_cell, "img_reward", {0.0f, 15.0f}, {70.0f, 70.0f});
  w.txt_reward = kit::make_text(&in_cell, "txt_reward", {0.0f, -40.0f}, {98.0f, 28.0f}, kit::CENTRED);
  auto* complete = kit::make_image(&in_cell, "complete", {0.0f, 15.0f}, {90.0f, 90.0f});
  complete->set_color(engine::color(0.2f, 0.8f, 0.3f, 0.5f));
  w.complete = &complete->game_obj();
  w.btn_take = kit::make_button(&in_cell, "btn_take", {0.0f, -72.0f}, in_owner, in_take, {92.0f, 30.0f},
                                lang_mgr::instance().get_text("REWARD_TAKE"));
  // The label within the small button.
  if (engine::transform* label = w.btn_take->game_obj().transform().find("Text")) {
    engine::ui::rect_transform::of(label->game_obj()).set_size_delta({88.0f, 28.0f});
  }
  s->set_widgets(w);
  return s;
}

void make_cell_root(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
  rt.set_size_delta(CELL);
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.12f));
}

void build_normal_item(game_object& root) {
  make_cell_root(root);
  auto* cell = root.add_component<manage::normal::item>();
  cell->set_slot(make_slot(root, cell, &manage::normal::item::onTakeClick));
}

void make_normal_page(game_object* in_contents) {
  auto* page = kit::make_box(in_contents, "part_normal", {0.0f, -40.0f}, {1040.0f, 620.0f});
  auto* help = kit::make_text(page, "txt_help", {300.0f, 280.0f}, {400.0f, 40.0f});
  auto* cells = kit::make_list<manage::normal::list>(page, attendance_templates::NORMAL_ITEM, {0.0f, -40.0f},
                                                     {1000.0f, 400.0f});
  cells->sprite_items = DAY_PICTURES;
  page->add_component<manage::normal::part_normal>()->set_widgets(cells, help);
}

void make_newbie_page(game_object* in_contents) {
  auto* page = kit::make_box(in_contents, "part_newbie", {0.0f, -40.0f}, {1040.0f, 620.0f});
  auto* help = kit::make_text(page, "txt_help", {0.0f, 240.0f}, {900.0f, 80.0f});
  auto* list_obj = kit::make_box(page, "list", {0.0f, -40.0f}, {1000.0f, 400.0f});
  auto* days = list_obj->add_component<manage::newbie::list>();
  days->sprite_items = DAY_PICTURES;
  for (int i = 0; i < attendance_templates::NEWBIE_ITEMS; ++i) {
    // One line, the last day at the end.
    const float x = -390.0f + 130.0f * static_cast<float>(i);
    const float y = 0.0f;
    auto* cell_obj = kit::make_box(list_obj, ("item_" + std::to_string(i)).c_str(), {x, y}, CELL);
    cell_obj->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.12f));
    auto* day = cell_obj->add_component<manage::newbie::item>();
    day->set_slot(make_slot(*cell_obj, day, &manage::newbie::item::onClick));
    days->items.emplace_back(day);
  }
  page->add_component<manage::newbie::part_newbie>()->set_widgets(days, help);
}

}  // namespace

void attendance_templates::build_manage(game_object& root) {
  auto* window = kit::make_popup_window(root, {1100.0f, 760.0f});
  auto* p = root.add_component<manage::attendance_manage>();
  auto* contents = kit::make_box(&root, "contents", {0.0f, 0.0f}, {1100.0f, 760.0f});
  auto* tab = kit::make_box(contents, "tab", {-250.0f, 320.0f}, {480.0f, 64.0f});
  add_alarm<manage::tab_alarm_normal>(kit::make_tab(tab, "item_normal", {-110.0f, 0.0f}, {200.0f, 56.0f}));
  add_alarm<manage::tab_alarm_newbie>(kit::make_tab(tab, "item_newbie", {110.0f, 0.0f}, {200.0f, 56.0f}));
  make_normal_page(contents);
  make_newbie_page(contents);
  kit::make_button(window, "btn_close", {510.0f, 350.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

void attendance_templates::register_all() { engine::templates::add(NORMAL_ITEM, build_normal_item); }
