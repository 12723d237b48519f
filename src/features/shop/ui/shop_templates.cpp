/*
 * Builds the shop popup's object tree: the window, the shop_manage component, the row of tabs and,
 * under "contents", the pages made by the two tab template classes. The red dots come last for the
 * package page, because its period tabs are found by path and exist only once the pages are added.
 */
#include "src/features/shop/ui/shop_templates.h"

#include <utility>

#include "engine/core/game_object.h"
#include "src/features/shop/ui/manage/pick/pick_tab_templates.h"
#include "src/features/shop/ui/manage/shop_tab_templates.h"
#include "src/features/shop/ui/manage/shop_manage.h"
#include "src/services/app/popup/ui/popup_template_kit.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace manage = ns_shop::manage;
using tab = manage::shop_manage::type;

constexpr vec2 WINDOW = {1200.0f, 720.0f};
constexpr vec2 PAGE = {1160.0f, 600.0f};
constexpr vec2 PAGE_POS = {0.0f, -50.0f};

// Puts the alarm component on the host and gives it a new 16 by 16 image as its dot. Alarm must
// offer set_game_obj_alarm.
template <class Alarm>
void add_alarm(game_object* in_host, vec2 in_pos) {
  auto* dot = in_host->add_component<Alarm>();
  dot->set_game_obj_alarm(&kit::make_image(in_host, "img_alarm", in_pos, {16.0f, 16.0f})->game_obj());
}

}  // namespace

void shop_templates::build_manage(game_object& root) {
  auto* window = kit::make_popup_window(root, WINDOW);
  auto* p = root.add_component<manage::shop_manage>();
  auto* contents = kit::make_box(&root, "contents", {0.0f, 0.0f}, WINDOW);
  auto* tabs = kit::make_box(contents, "tab", {-70.0f, 310.0f}, {1040.0f, 64.0f});
  const char* names[] = {"item_pick",      "item_package", "item_special",     "item_item",
                         "item_starstone", "item_mileage", "item_santa_slime2"};
  // Tabs are 140 wide at a step of 148, leaving gaps of 8. Seven of them run from -444 to 444, so
  // the row is centred; another tab needs a new start.
  float x = -444.0f;
  for (const char* name : names) {
    game_object* t = kit::make_tab(tabs, name, {x, 0.0f}, {140.0f, 56.0f});
    // Compares pointers into names, not text, so the dots follow array positions 0 and 1.
    // Reordering the names moves them.
    if (name == names[0]) add_alarm<manage::tab_alarm_pick>(t, {60.0f, 20.0f});
    if (name == names[1]) add_alarm<manage::tab_alarm_package>(t, {60.0f, 20.0f});
    x += 148.0f;
  }

  pick_tab_templates::add_page(*contents);
  shop_tab_templates::add_pages(*contents);
  // The free packages' dots on the package page's period tabs.
  if (engine::transform* periods = contents->transform().find("part_package/tab")) {
    // Gives null for a tab that isn't found, and that tab then simply gets no dot.
    const auto dot_on = [periods](const char* in_name) {
      engine::transform* t = periods->find(in_name);
      return t ? &t->game_obj() : nullptr;
    };
    if (game_object* t = dot_on("item_daily")) add_alarm<manage::tab_alarm_package_daily>(t, {56.0f, 18.0f});
    if (game_object* t = dot_on("item_weekly")) add_alarm<manage::tab_alarm_package_weekly>(t, {56.0f, 18.0f});
    if (game_object* t = dot_on("item_monthly")) add_alarm<manage::tab_alarm_package_monthly>(t, {56.0f, 18.0f});
  }

  kit::make_button(window, "btn_close", {525.0f, 325.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {110.0f, 60.0f}, "X");
}
