/*
 * Builds the object tree of the mission popup and its two kinds of row in code, through
 * popup_template_kit. Two kinds of wiring join it to the UI classes: mission_manage finds the
 * contents, tabs and pages by name, while rows and pages receive their widgets as pointers through
 * setters. Renaming an object that is looked up by name therefore needs the same change in
 * mission_manage. register_all adds the row builders under the same keys that build_manage hands
 * to the lists.
 */
#include "src/features/mission/ui/mission_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/features/mission/ui/daily_page.h"
#include "src/features/mission/ui/mission_manage.h"
#include "src/features/mission/ui/mission_page.h"
#include "src/services/app/popup/ui/popup_template_kit.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace manage = ns_mission::manage;

// Puts the alarm component on the tab object itself and gives it a small image as its dot. The
// Alarm class supplies the count and the event the dot depends on, so each tab needs its own.
template <class Alarm>
void add_alarm(game_object* in_tab) {
  auto* dot = in_tab->add_component<Alarm>();
  dot->set_game_obj_alarm(&kit::make_image(in_tab, "img_alarm", {90.0f, 22.0f}, {16.0f, 16.0f})->game_obj());
}

// The take button (its click is the row's take) and the progress text, at a row's right end.
template <class Row>
std::pair<manage::btn_take*, manage::mission_progress*> make_take_end(game_object& in_row, Row* in_owner) {
  // Row only has to offer onTakeClick, which lets the daily and the repeatable row share this
  // helper.
  auto* take_btn = kit::make_button(&in_row, "btn_take", {300.0f, 0.0f}, in_owner, &Row::onTakeClick, {180.0f, 70.0f});
  game_object& take_obj = take_btn->game_obj();
  auto* take = take_obj.add_component<manage::btn_take>();
  take->set_widgets(kit::make_image(&take_obj, "img_cost", {-50.0f, 0.0f}, {40.0f, 40.0f}),
                    kit::make_text(&take_obj, "txt_cost", {20.0f, 0.0f}, {100.0f, 40.0f}, kit::MIDDLE_LEFT));
  // The progress box has the same position and size as btn_take, because the two stand in for each
  // other: item::set_state of the repeatable row hides one when it shows the other.
  auto* progress_obj = kit::make_box(&in_row, "progress", {300.0f, 0.0f}, {180.0f, 70.0f});
  auto* progress = progress_obj->add_component<manage::mission_progress>();
  progress->set_txt(kit::make_text(progress_obj, "txt", {0.0f, 0.0f}, {180.0f, 50.0f}, kit::CENTRED));
  return {take, progress};
}

void build_daily_item(game_object& root) {
  kit::make_row_root(root, {800.0f, 100.0f});
  // The row component is added before its widgets are made, since make_take_end needs it as the
  // owner of the button's click.
  auto* row = root.add_component<manage::daily::item>();
  manage::daily::item::widgets w;
  w.txt_title = kit::make_text(&root, "txt_title", {-120.0f, 20.0f}, {500.0f, 40.0f});
  w.txt_reward = kit::make_text(&root, "txt_reward", {-120.0f, -24.0f}, {500.0f, 36.0f});
  std::tie(w.take, w.progress) = make_take_end(root, row);
  row->set_widgets(w);
}

void build_mission_item(game_object& root) {
  kit::make_row_root(root, {800.0f, 100.0f});
  auto* row = root.add_component<manage::mission::item>();
  manage::mission::item::widgets w;
  // The repeatable row also has a level text on the left, so its title and reward are 420 wide
  // instead of the daily row's 500 and sit further right, at -80 instead of -120.
  w.txt_lv = kit::make_text(&root, "txt_lv", {-340.0f, 0.0f}, {100.0f, 40.0f}, kit::CENTRED);
  w.txt_title = kit::make_text(&root, "txt_title", {-80.0f, 20.0f}, {420.0f, 40.0f});
  w.txt_reward = kit::make_text(&root, "txt_reward", {-80.0f, -24.0f}, {420.0f, 36.0f});
  std::tie(w.take, w.progress) = make_take_end(root, row);
  row->set_widgets(w);
}

}  // namespace

void mission_templates::build_manage(game_object& root) {
  auto* window = kit::make_popup_window(root, {900.0f, 720.0f});
  auto* p = root.add_component<manage::mission_manage>();
  auto* contents = kit::make_box(&root, "contents", {0.0f, 0.0f}, {900.0f, 720.0f});
  auto* tab = kit::make_box(contents, "tab", {-200.0f, 300.0f}, {480.0f, 64.0f});
  add_alarm<manage::tab_alarm_mission_daily>(kit::make_tab(tab, "item_mission_daily", {-110.0f, 0.0f}, {200.0f, 56.0f}));
  add_alarm<manage::tab_alarm_mission>(kit::make_tab(tab, "item_mission", {110.0f, 0.0f}, {200.0f, 56.0f}));

  // Both pages get the same position and size, as they share one area and the current tab decides
  // between them.
  auto* daily_page = kit::make_box(contents, "part_mission_daily", {0.0f, -40.0f}, {860.0f, 580.0f});
  auto* help = kit::make_text(daily_page, "txt_help", {250.0f, 260.0f}, {320.0f, 40.0f});
  // DAILY_ITEM is the key under which register_all adds the row builder, so that registration has
  // to come before the list creates a row.
  auto* daily_rows = kit::make_list<manage::daily::list>(daily_page, DAILY_ITEM, {0.0f, -30.0f}, {820.0f, 500.0f});
  daily_page->add_component<manage::daily::part_mission_daily>()->set_widgets(daily_rows, help);

  auto* mission_page = kit::make_box(contents, "part_mission", {0.0f, -40.0f}, {860.0f, 580.0f});
  auto* mission_rows = kit::make_list<manage::mission::list>(mission_page, MISSION_ITEM, {0.0f, -30.0f}, {820.0f, 500.0f});
  mission_page->add_component<manage::mission::part_mission>()->set_list(mission_rows);

  // The cast gives the owner the same class as the member function pointer beside it, which
  // belongs to the base popup.
  kit::make_button(window, "btn_close", {410.0f, 330.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

void mission_templates::register_all() {
  engine::templates::add(DAILY_ITEM, build_daily_item);
  engine::templates::add(MISSION_ITEM, build_mission_item);
}
