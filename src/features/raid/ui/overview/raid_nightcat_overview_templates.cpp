// The raid lobby's templates: the window with its three tabs and pages, the STAGE page's lines,
// deck panel and start button, the RULE page's sub-tabs, rule text and reward tables, and the
// reward row.
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/features/raid/ui/overview/raid_nightcat_overview.h"
#include "src/features/raid/ui/raid_ranking_page.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/game/lang_mgr.h"

namespace ns_raid_nightcat::overview {

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

// PAGE is 60 narrower and 160 lower than WINDOW, which leaves room for the tab row above the
// pages.
constexpr vec2 WINDOW = {1100.0f, 760.0f};
constexpr vec2 PAGE = {1040.0f, 600.0f};

// Shared by the STAGE lines, the rule text and the reward cells. Left alignment makes lines of
// equal position and width start at the same edge, as the four on the STAGE page do.
engine::ui::text* make_line(game_object* in_parent, const char* in_name, vec2 in_pos, vec2 in_size) {
  auto* txt = kit::make_text(in_parent, in_name, in_pos, in_size);
  txt->set_supports_rich_text(true);
  txt->set_alignment(engine::ui::text_anchor::middle_left);
  return txt;
}

// The page's two buttons have different targets: the start calls the popup, which owns the lock,
// while the deck copy calls the page, which redraws its own deck panel.
void make_stage(game_object* in_content, raid_nightcat_overview* in_popup) {
  auto* page = kit::make_box(in_content, "part_stage", {0.0f, -40.0f}, PAGE);
  auto* part = page->add_component<stage::part_stage>();
  stage::part_stage::widgets w;
  w.txt_time = make_line(page, "txt_time", {-200.0f, 250.0f}, {600.0f, 40.0f});
  w.txt_score = make_line(page, "txt_score", {-200.0f, 200.0f}, {600.0f, 40.0f});
  w.txt_hp = make_line(page, "txt_hp", {-200.0f, 150.0f}, {600.0f, 40.0f});
  w.txt_deck_help = make_line(page, "txt_deck_help", {-200.0f, 80.0f}, {600.0f, 40.0f});
  w.deck = ns_dungeon::overview::deck::build_panel(page, {0.0f, -130.0f});
  // The start button with the raid key's cost.
  engine::ui::button* start = kit::make_button(page, "btn_enter", {400.0f, 200.0f}, in_popup,
                                               &raid_nightcat_overview::onStartClick, {200.0f, 80.0f});
  kit::set_label(start, lang_mgr::instance().get_text("DUNGEON_ENTER"));
  // The cost display sits on the button's own object and uses that button's image as one of its
  // widgets. The page keeps it as btn_enter, through which set_cost() updates the price.
  auto* cost = start->game_obj().add_component<btn_buy>();
  cost->set_widgets(start->game_obj().get_component<engine::ui::image>(),
                    kit::make_image(&start->game_obj(), "img_cost", {-50.0f, -18.0f}, {28.0f, 28.0f}),
                    kit::make_text(&start->game_obj(), "txt_cost", {20.0f, -18.0f}, {120.0f, 30.0f}, kit::MIDDLE_LEFT));
  w.btn_enter = cost;
  // The copy button is a child of the deck panel, so its position is relative to the panel and it
  // moves along with it.
  kit::make_button(&w.deck->game_obj(), "btn_deck_copy", {390.0f, -75.0f}, part, &stage::part_stage::onDeckCopyClick,
                   {150.0f, 60.0f}, lang_mgr::instance().get_text("DUNGEON_DECK_COPY"));
  // Handed over last because set_widgets() takes the pointers as they are at this moment; a widget
  // created afterwards would stay null in the page.
  part->set_widgets(w);
}

// Serves both reward tables. in_name has to be the name under which part_rule::init() registers
// the page, and in_type picks the rows that make_list() fetches.
void make_reward_page(game_object* in_rule, const char* in_name, ns_raid::raid_enum::REWARD_TYPE in_type) {
  auto* page = kit::make_box(in_rule, in_name, {0.0f, -40.0f}, {1000.0f, 500.0f});
  auto* rows = kit::make_list<rule::list>(page, rule::list::ITEM_TEMPLATE, {0.0f, 0.0f}, {900.0f, 480.0f});
  page->add_component<rule::part_reward>()->set_widgets(in_type, rows);
}

void make_rule(game_object* in_content) {
  auto* page = kit::make_box(in_content, "part_rule", {0.0f, -40.0f}, PAGE);
  auto* tab = kit::make_box(page, "tab", {0.0f, 260.0f}, {660.0f, 56.0f});
  kit::make_tab(tab, "item_info", {-220.0f, 0.0f}, {200.0f, 50.0f});
  kit::make_tab(tab, "item_reward_fail", {0.0f, 0.0f}, {200.0f, 50.0f});
  kit::make_tab(tab, "item_reward_succ", {220.0f, 0.0f}, {200.0f, 50.0f});
  auto* info = kit::make_box(page, "part_info", {0.0f, -40.0f}, {1000.0f, 500.0f});
  auto* desc = make_line(info, "txt_desc", {0.0f, 0.0f}, {960.0f, 480.0f});
  auto* info_part = info->add_component<rule::part_info>();
  // The text has to be set before part_info::init() runs, since that method writes the rules once
  // and returns early without a text.
  info_part->set_txt_desc(desc);
  make_reward_page(page, "part_reward_fail", ns_raid::raid_enum::REWARD_TYPE::FAIL);
  make_reward_page(page, "part_reward_succ", ns_raid::raid_enum::REWARD_TYPE::SUCC);
  // The page registers its sub-tabs and sub-pages when it starts.
  page->add_component<rule::part_rule>();
}

// Two components share the row object: rule::item receives the list's data, and rule::reward_item
// draws it. Without the link made at the end, item::refresh() returns false and the row stays
// unfilled. The cells' y of -32 is half the row's height of 64.
void build_reward_item(game_object& in_root) {
  kit::make_row_root(in_root, {860.0f, 64.0f});
  auto* row = in_root.add_component<rule::item>();
  auto* cells = in_root.add_component<rule::reward_item>();
  cells->set_widgets(make_line(&in_root, "txt_rank", {-250.0f, -32.0f}, {340.0f, 50.0f}),
                     kit::make_image(&in_root, "img_reward", {60.0f, -32.0f}, {50.0f, 50.0f}),
                     make_line(&in_root, "txt_reward", {260.0f, -32.0f}, {300.0f, 50.0f}));
  row->set_reward_item(cells);
}

}  // namespace

// The nesting "contents" / "content" / "tab" and the item names are a contract with init(), which
// finds them by name. Renaming one here without changing it there leaves that tab or page
// unregistered.
void raid_nightcat_overview::build(game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, WINDOW);
  auto* p = in_root.add_component<raid_nightcat_overview>();
  auto* contents = kit::make_box(&in_root, "contents", {0.0f, 0.0f}, WINDOW);
  auto* content = kit::make_box(contents, "content", {0.0f, 0.0f}, WINDOW);
  auto* tab = kit::make_box(content, "tab", {-200.0f, 330.0f}, {660.0f, 64.0f});
  kit::make_tab(tab, "item_stage", {-220.0f, 0.0f}, {200.0f, 56.0f});
  kit::make_tab(tab, "item_ranking", {0.0f, 0.0f}, {200.0f, 56.0f});
  kit::make_tab(tab, "item_rule", {220.0f, 0.0f}, {200.0f, 56.0f});
  make_stage(content, p);
  ranking::part_ranking::make(content);
  make_rule(content);
  // The cast gives the target the same class as the member function, which belongs to the popup
  // base.
  kit::make_button(window, "btn_close", {500.0f, 350.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick,
                   {80.0f, 60.0f}, "X");
}

// Has to run before a reward list builds its rows, because the lists refer to their row template
// by name only.
void raid_nightcat_overview::register_templates() {
  engine::templates::add(rule::list::ITEM_TEMPLATE, build_reward_item);
  ranking::part_ranking::register_templates();
}

}  // namespace ns_raid_nightcat::overview
