// The awakening tab's templates: its tab with the red dot, the page with the stat rows, the
// awakening button and the awakening ability button, and the stat row; split from the rest of the
// hero manage popup's templates to keep each source quick to compile.
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/hero/ui/awakening/btn_awakening_ability.h"
#include "src/features/hero/ui/awakening/part_awakening.h"
#include "src/features/hero/ui/awakening/stat_item.h"
#include "src/features/hero/ui/awakening/stat_list.h"
#include "src/features/hero/ui/hero_template_kit.h"
#include "src/features/hero/ui/hero_templates.h"
#include "src/features/hero/ui/overview/tab_alarm_awakening.h"

namespace {

using namespace hero_template_kit;
namespace manage = ns_hero::manage;

// Three columns, 170 wide and centred at x -170, 0 and 170, cover -255 to 255 of the 520 wide
// root. The page's two column titles use the same x offsets 0 and 170 for the current and next
// values, so a change to a column here needs the same change there.
void build_awakening_stat_item(game_object& root) {
  kit::make_row_root(root, {520.0f, 44.0f});
  auto* row = root.add_component<manage::awakening::stat_item>();
  row->set_widgets(kit::make_text(&root, "txt_stat", {-170.0f, 0.0f}, {170.0f, 40.0f}, kit::MIDDLE_LEFT),
                   kit::make_text(&root, "txt_current", {0.0f, 0.0f}, {170.0f, 40.0f}, kit::CENTRED),
                   kit::make_text(&root, "txt_next", {170.0f, 0.0f}, {170.0f, 40.0f}, kit::CENTRED));
}

void make_awakening_page_impl(game_object* in_contents) {
  namespace aw = manage::awakening;
  // The tab hangs in the overview's strip while the page hangs in the contents, so the two are
  // built separately. When the strip is not found the tab is skipped and the page is still made.
  if (engine::transform* strip = in_contents->transform().find("overview/tab")) {
    add_alarm<manage::overview::tab_alarm_awakening>(
        kit::make_tab(&strip->game_obj(), "item_awakening", tab_pos(2), TAB_SIZE));
  }
  auto* page = kit::make_box(in_contents, "part_awakening", {250.0f, -40.0f}, {560.0f, 600.0f});
  // Added before the page's children because the awakening button below binds this component as
  // its click target; its own widgets are handed over at the end, once they exist.
  auto* part = page->add_component<aw::part_awakening>();
  auto* desc = kit::make_text(page, "txt_desc", {0.0f, 220.0f}, {520.0f, 120.0f});
  auto* stats_obj = kit::make_box(page, "stat_list", {0.0f, 20.0f}, {520.0f, 200.0f});
  auto* stats = stats_obj->add_component<aw::stat_list>();
  auto* rows = kit::make_box(stats_obj, "list", {0.0f, -30.0f}, {520.0f, 120.0f});
  // The stat list places its rows one under the other itself.
  stats->set_widgets(kit::make_text(stats_obj, "txt_current_title", {0.0f, 70.0f}, {170.0f, 40.0f}, kit::CENTRED),
                     kit::make_text(stats_obj, "txt_next_title", {170.0f, 70.0f}, {170.0f, 40.0f}, kit::CENTRED),
                     hero_templates::AWAKENING_STAT_ITEM, rows);
  // The caption is passed empty because the btn_buy on the same object gets a title text of its
  // own. That title sits at y 16 and the icon and cost at y -16, so the 30 high texts (1 to 31 and
  // -31 to -1) share the 80 high button without touching.
  auto* btn = kit::make_button(page, "btn_awakening", {-120.0f, -200.0f}, part, &aw::part_awakening::onAwakeningClick,
                               {220.0f, 80.0f}, "");
  auto* cost = btn->game_obj().add_component<btn_buy>();
  cost->set_widgets(btn->game_obj().get_component<engine::ui::image>(),
                    kit::make_image(&btn->game_obj(), "img_cost", {-70.0f, -16.0f}, {26.0f, 26.0f}),
                    kit::make_text(&btn->game_obj(), "txt_cost", {16.0f, -16.0f}, {150.0f, 30.0f}, kit::MIDDLE_LEFT));
  cost->set_txt_title(kit::make_text(&btn->game_obj(), "txt_title", {0.0f, 16.0f}, {200.0f, 30.0f}, kit::CENTRED));
  auto* ability_obj = kit::make_box(page, "btn_awakening_ability", {150.0f, -200.0f}, {220.0f, 80.0f});
  ability_obj->add_component<engine::ui::image>();
  auto* ability = ability_obj->add_component<aw::btn_awakening_ability>();
  kit::make_label(*ability_obj)
      ->set_text(lang_mgr::instance().get_text("AWAKENING_ABILITY"));
  // The dot covers x 92 to 108 and y 22 to 38, just inside the top right corner of the 220 by 80
  // button.
  auto* ability_dot = kit::make_image(ability_obj, "img_alarm", {100.0f, 30.0f}, {16.0f, 16.0f});
  ability_dot->set_color(engine::color(1.0f, 0.2f, 0.2f, 1.0f));
  ability->set_img_alarm(&ability_dot->game_obj());
  // The listener captures a ref and tests it before the call, so a click with an empty ref does
  // nothing.
  engine::ref<aw::btn_awakening_ability> ability_target(ability);
  ability_obj->add_component<engine::ui::button>()->on_click().add([ability_target] {
    if (ability_target) ability_target->onClick();
  });
  part->set_widgets(stats, cost, desc);
}

}  // namespace

void hero_templates::make_awakening_page(engine::game_object* in_contents) { make_awakening_page_impl(in_contents); }

// The page hands the same key to the stat list as its row template, so both sides must keep using
// this constant.
void hero_templates::register_awakening() { engine::templates::add(AWAKENING_STAT_ITEM, build_awakening_stat_item); }
