/*
 * Builds the hero manage popup and the rows of its level-up, growth and stat lists in code. Each
 * builder creates the objects first, adds the component that runs them, and then hands it the
 * widgets. build_manage puts the pages and the overview panel under one contents box, using the
 * object names that hero_manage::init_tab searches for. The lists refer to their rows by template
 * id, and register_all ties those ids to the row builders.
 */
#include "src/features/hero/ui/hero_templates.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/hero/ui/berserker/berserker_templates.h"
#include "src/features/hero/ui/goods_controller.h"
#include "src/features/hero/ui/growth/part_growth.h"
#include "src/features/hero/ui/hero_manage.h"
#include "src/features/hero/ui/hero_template_kit.h"
#include "src/features/hero/ui/levelup/part_levelup.h"
#include "src/features/hero/ui/overview/overview.h"
#include "src/features/hero/ui/overview/skill_equip_list.h"
#include "src/features/hero/ui/overview/skill_overview.h"
#include "src/features/hero/ui/overview/tab_alarm_growth.h"
#include "src/features/hero/ui/overview/tab_alarm_levelup.h"
#include "src/model/player/ui/player_templates.h"

namespace {

using namespace hero_template_kit;
namespace manage = ns_hero::manage;

void build_levelup_item(game_object& root) {
  kit::make_row_root(root, {540.0f, 120.0f});
  // The row component is added before the buttons because the max button below needs it as the
  // target of its click.
  auto* row = root.add_component<manage::levelup::item>();
  auto* pic = kit::make_image(&root, "img_pic", {-220.0f, 0.0f}, {80.0f, 80.0f});
  auto* title = kit::make_text(&root, "txt_title", {-60.0f, 38.0f}, {220.0f, 36.0f});
  auto* desc = kit::make_text(&root, "txt_desc", {-60.0f, -20.0f}, {220.0f, 72.0f});
  auto* btn_obj = kit::make_box(&root, "btn_levelup", {170.0f, 0.0f}, {180.0f, 90.0f});
  btn_obj->add_component<engine::ui::image>();
  // This button comes from a plain box with an image, not from make_hold, as it carries a cost
  // picture, a cost text and a title instead of one label.
  auto* btn = btn_obj->add_component<btn_buy_continuity>();
  btn->set_widgets(kit::make_image(btn_obj, "img_cost", {-60.0f, -18.0f}, {26.0f, 26.0f}),
                   kit::make_text(btn_obj, "txt_cost", {16.0f, -18.0f}, {130.0f, 30.0f}, kit::MIDDLE_LEFT));
  btn->set_txt_title(kit::make_text(btn_obj, "txt_title", {0.0f, 18.0f}, {170.0f, 30.0f}, kit::CENTRED));
  auto* max_btn = kit::make_button(&root, "btn_levelup_max", {170.0f, -80.0f}, row,
                                   &manage::levelup::item::onLevelupMaxClick, {180.0f, 60.0f}, "");
  // The cost display is a second component on the button's own object: the button passes the click
  // to the row, while btn_buy handles the price. The empty label leaves room for the title and
  // cost texts.
  auto* max_cost = max_btn->game_obj().add_component<btn_buy>();
  max_cost->set_widgets(max_btn->game_obj().get_component<engine::ui::image>(),
                        kit::make_image(&max_btn->game_obj(), "img_cost", {-60.0f, -14.0f}, {24.0f, 24.0f}),
                        kit::make_text(&max_btn->game_obj(), "txt_cost", {16.0f, -14.0f}, {130.0f, 26.0f}, kit::MIDDLE_LEFT));
  max_cost->set_txt_title(kit::make_text(&max_btn->game_obj(), "txt_title", {0.0f, 14.0f}, {170.0f, 26.0f}, kit::CENTRED));
  row->set_widgets(pic, title, desc, btn, max_cost);
}

void build_growth_item(game_object& root) {
  kit::make_row_root(root, {540.0f, 64.0f});
  auto* row = root.add_component<manage::growth::item>();
  auto* desc = kit::make_text(&root, "txt_desc", {-70.0f, 0.0f}, {360.0f, 60.0f});
  // The two buttons are 64 wide and centred at 150 and 225, so they cover 118 to 182 and 193 to
  // 257, clear of the text, which ends at 110.
  auto* sub = make_hold<btn_continuity>(&root, "btn_sub", {150.0f, 0.0f}, {64.0f, 52.0f}, "-");
  auto* add = make_hold<btn_continuity>(&root, "btn_add", {225.0f, 0.0f}, {64.0f, 52.0f}, "+");
  row->set_widgets(desc, sub, add);
}

void build_stat_item(game_object& root) {
  kit::make_row_root(root, {420.0f, 40.0f});
  auto* row = root.add_component<manage::overview::stat::item>();
  // Title and value are each 200 wide and meet in the middle of the row, which leaves 10 free at
  // either end of its 420.
  row->set_widgets(kit::make_text(&root, "txt_title", {-100.0f, 0.0f}, {200.0f, 36.0f}),
                   kit::make_text(&root, "txt_value", {100.0f, 0.0f}, {200.0f, 36.0f}));
}

void make_levelup_page(game_object* in_contents) {
  // The name is the key by which hero_manage::init_tab finds the page; under another name the tab
  // would have no page and set_part would show LEVELUP.
  auto* page = kit::make_box(in_contents, "part_levelup", {250.0f, -40.0f}, {560.0f, 600.0f});
  page->add_component<manage::levelup::part_levelup>()->set_list(
      kit::make_list<manage::levelup::list>(page, hero_templates::LEVELUP_ITEM, {0.0f, 0.0f}, {560.0f, 600.0f}));
}

void make_growth_page(game_object* in_contents) {
  auto* page = kit::make_box(in_contents, "part_growth", {250.0f, -40.0f}, {560.0f, 600.0f});
  auto* part = page->add_component<manage::growth::part_growth>();
  auto* point = kit::make_text(page, "txt_point", {-120.0f, 270.0f}, {300.0f, 40.0f});
  // The list is 460 high and centred at 10, so it runs from 240 down to -220. That keeps it below
  // the point text, whose lower edge is at 250, and above the buttons, whose top is at -242.
  auto* rows = kit::make_list<manage::growth::list>(page, hero_templates::GROWTH_ITEM, {0.0f, 10.0f}, {560.0f, 460.0f});
  using pg = manage::growth::part_growth;
  // Two different resets share this row of buttons: this one takes back pending points at once,
  // while btn_growth_reset asks first and then resets the growth lines themselves.
  kit::make_button(page, "btn_stat_reset", {-190.0f, -270.0f}, part, &pg::onResetClick, {160.0f, 56.0f}, "Reset");
  kit::make_button(page, "btn_confirm", {0.0f, -270.0f}, part, &pg::onConfirmClick, {160.0f, 56.0f}, "OK");
  auto* reset_btn =
      kit::make_button(page, "btn_growth_reset", {190.0f, -270.0f}, part, &pg::onGrowthResetClick, {160.0f, 56.0f}, "");
  // This is the button part_growth::init puts the star stone price on, so the part must receive it
  // through set_widgets.
  auto* reset_cost = reset_btn->game_obj().add_component<btn_buy>();
  reset_cost->set_widgets(reset_btn->game_obj().get_component<engine::ui::image>(),
                          kit::make_image(&reset_btn->game_obj(), "img_cost", {-50.0f, 0.0f}, {24.0f, 24.0f}),
                          kit::make_text(&reset_btn->game_obj(), "txt_cost", {16.0f, 0.0f}, {110.0f, 26.0f}, kit::MIDDLE_LEFT));
  part->set_widgets(point, rows, reset_cost);
}

// The AWAKENING page, and its tab (with its red dot) in the overview's tab strip.
manage::overview::overview* make_overview(game_object* in_contents) {
  // The panel covers x -530 to -50 in contents and the pages start at -30, so the two stand side
  // by side with a gap of 20.
  auto* panel = kit::make_box(in_contents, "overview", {-290.0f, -20.0f}, {480.0f, 680.0f});
  panel->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.25f));
  auto* name = kit::make_text(panel, "txt_name", {-80.0f, 300.0f}, {290.0f, 40.0f});
  auto* info = kit::make_text(panel, "txt_info", {0.0f, 200.0f}, {440.0f, 150.0f});
  auto* stat_obj = kit::make_box(panel, "stat_overview", {0.0f, -110.0f}, {440.0f, 420.0f});
  auto* stats = stat_obj->add_component<manage::overview::stat::stat_overview>();
  stats->set_list(kit::make_list<manage::overview::stat::list>(stat_obj, hero_templates::STAT_ITEM, {0.0f, 0.0f},
                                                               {440.0f, 400.0f}));
  // The detail button beside the name: the player's own profile.
  kit::make_button(panel, "btn_profile", {170.0f, 300.0f}, stats, &manage::overview::stat::stat_overview::onDetailClick,
                   {100.0f, 40.0f}, lang_mgr::instance().get_text("DETAIL"));
  // The skill tab's slots take the stat rows' place.
  auto* skill_obj = kit::make_box(panel, "skill_overview", {0.0f, -110.0f}, {440.0f, 420.0f});
  auto* skills = skill_obj->add_component<manage::overview::skill_overview>();
  auto* slots_obj = kit::make_box(skill_obj, "equip_list", {0.0f, 0.0f}, {440.0f, 140.0f});
  auto* slots = slots_obj->add_component<manage::overview::skill_equip_list>();
  // The slots get the id of their template here, not finished objects, so that id has to be
  // registered before they are created.
  slots->set_prefab_equip_item(hero_templates::SKILL_EQUIP_ITEM);
  skills->set_equip_list_widget(slots);
  // The tab strip sits over the pages, to the right of the panel.
  auto* tab = kit::make_box(panel, "tab", {540.0f, 310.0f}, {580.0f, 56.0f});
  // add_alarm reads the size from the finished tab to place the dot; for 108 by 56 that is an
  // offset of 44 and 18.
  add_alarm<manage::overview::tab_alarm_levelup>(kit::make_tab(tab, "item_levelup", tab_pos(0), TAB_SIZE));
  add_alarm<manage::overview::tab_alarm_growth>(kit::make_tab(tab, "item_growth", tab_pos(1), TAB_SIZE));
  // Slot numbers follow hero_manage::type, so skill takes slot 3, at x 114, and slots 2 and 4 stay
  // free for awakening and berserker.
  kit::make_tab(tab, "item_skill", tab_pos(3), TAB_SIZE);
  auto* p = panel->add_component<manage::overview::overview>();
  p->set_widgets(name, info, stats, skills);
  return p;
}

}  // namespace

void hero_templates::build_manage(game_object& root) {
  auto* window = kit::make_popup_window(root, {1120.0f, 760.0f});
  auto* p = root.add_component<manage::hero_manage>();
  // The overview panel and the pages go in this one box because hero_manage::init_tab starts its
  // search from an object named contents.
  auto* contents = kit::make_box(&root, "contents", {0.0f, 0.0f}, {1120.0f, 760.0f});
  p->set_overview(make_overview(contents));
  make_levelup_page(contents);
  make_growth_page(contents);
  make_awakening_page(contents);
  make_skill_page(contents);
  berserker_templates::make_page(contents);
  p->set_skill_brief(make_skill_brief(contents));
  p->set_berserker_brief(berserker_templates::make_brief(contents));
  // The goods bar keeps every counter's own place (up to the sixth), so it is drawn smaller to
  // stand beside the close button within the window.
  auto* goods_obj = kit::make_box(window, "goods", {60.0f, 350.0f}, {500.0f, 50.0f});
  // Scaling the holder shrinks the whole bar with it: the 500 wide box is drawn 400 wide, from
  // -140 to 260, while the close button starts at 400.
  goods_obj->transform().set_local_scale({0.8f, 0.8f, 1.0f});
  // If the bar cannot be instantiated or has no controller, the popup is still built, with no
  // goods_controller attached.
  if (auto* bar_obj = engine::templates::instantiate(player_templates::GOODS_BAR, goods_obj)) {
    if (auto* bar = bar_obj->get_component<ns_goods::controller>()) {
      // The bar's own visibility event is switched off before the popup's goods_controller takes
      // the bar over.
      bar->set_is_use_visible_event(false);
      goods_obj->add_component<manage::goods_controller>()->set_controller(bar);
    }
  }
  // The cast gives the target the type that declares onCloseClick, so object and handler agree on
  // the class.
  kit::make_button(window, "btn_close", {475.0f, 345.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {150.0f, 50.0f});
}

void hero_templates::register_all() {
  // The ids must be the ones the pages pass to make_list, or a list would ask for a row that has
  // no builder. Only the functions are handed over here; the rows are built later, on request.
  engine::templates::add(LEVELUP_ITEM, build_levelup_item);
  engine::templates::add(GROWTH_ITEM, build_growth_item);
  engine::templates::add(STAT_ITEM, build_stat_item);
  register_awakening();
  register_skill();
}
