// The lobby's templates: the window, the five tabs and their pages (the stage page with its deck
// panel and start button, the list pages, the rule page with its four sub-pages) and the rows of
// its lists.
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/features/pvp/ui/overview/part_lists.h"
#include "src/features/pvp/ui/overview/part_ranking.h"
#include "src/features/pvp/ui/overview/part_rule.h"
#include "src/features/pvp/ui/overview/part_stage.h"
#include "src/features/pvp/ui/overview/pvp_basic_overview.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/game/lang_mgr.h"

namespace ns_pvp_basic::overview {

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

// Positions here are offsets from the parent's centre, with y pointing up. A page is 600 high and
// sits 50 below the middle, so it spans -350 to 250 and leaves the strip above it to the tab bar,
// whose lower edge is at 330 - 32 = 298.
constexpr vec2 WINDOW = {1200.0f, 760.0f};
constexpr vec2 PAGE = {1160.0f, 600.0f};

// Each row key is used twice, by the list that makes rows from it and by register_templates(),
// which ties it to its builder. Going through the constant keeps the two equal.
constexpr const char* RANKING_ROW = "prefab/popup/pvp_basic/pvp_basic_ranking_item";
constexpr const char* HOF_ROW = "prefab/popup/pvp_basic/pvp_basic_hof_item";
constexpr const char* BATTLE_RESULT_ROW = "prefab/popup/pvp_basic/pvp_basic_battle_result_item";
constexpr const char* REWARD_ROW = "prefab/popup/pvp_basic/pvp_basic_reward_item";

// Rich text is switched on because the pages write coloured text into these lines, such as the
// attack count that part_stage turns red.
engine::ui::text* make_line(game_object* in_parent, const char* in_name, vec2 in_pos, vec2 in_size) {
  auto* txt = kit::make_text(in_parent, in_name, in_pos, in_size);
  txt->set_supports_rich_text(true);
  txt->set_alignment(engine::ui::text_anchor::middle_left);
  return txt;
}

game_object* make_page(game_object* in_content, const char* in_name) {
  return kit::make_box(in_content, in_name, {0.0f, -50.0f}, PAGE);
}

// A portrait: the armour's icon with the badge over its corner.
ns_pic::pic_hero* make_pic_hero(game_object* in_parent, vec2 in_pos, float in_size) {
  auto* box = kit::make_box(in_parent, "pic_hero", in_pos, {in_size, in_size});
  auto* pic = box->add_component<ns_pic::pic_hero>();
  pic->set_img_pic(kit::make_image(box, "img_pic", {0.0f, 0.0f}, {in_size, in_size}));
  // The badge scales with the portrait. For a size of 64 its centre lies at (22.4, -22.4) and its
  // side is 25.6, so it reaches 35.2 to the right and down, 3.2 past the portrait's edge at 32.
  auto* badge_box = kit::make_box(box, "badge", {in_size * 0.35f, -in_size * 0.35f}, {in_size * 0.4f, in_size * 0.4f});
  auto* badge = badge_box->add_component<ns_pic::badge>();
  badge->set_img(badge_box->add_component<engine::ui::image>());
  pic->set_badge_widget(badge);
  return pic;
}

// in_x is the centre of the first picture; the others follow at steps of 70, which leaves 10
// between pictures 60 wide. The parameter is a reference to an array of exactly three, so an array
// of another length does not compile.
void make_soldiers(game_object* in_parent, float in_x, engine::ui::image* (&out_imgs)[3]) {
  for (int i = 0; i < 3; ++i) {
    static constexpr const char* NAMES[] = {"img_soldier1", "img_soldier2", "img_soldier3"};
    out_imgs[i] = kit::make_image(in_parent, NAMES[i], {in_x + 70.0f * static_cast<float>(i), 0.0f}, {60.0f, 60.0f});
  }
}

// A ranked player's widgets on that box.
ranking::rank_widgets* make_rank_widgets(game_object* in_box, float in_width) {
  auto* w = in_box->add_component<ranking::rank_widgets>();
  ranking::rank_widgets::widgets parts;
  // Columns are measured from the left edge, so a wider box gains its room on the right. At a
  // width of 1000 the edge is -500: the rank is centred at -430, the portrait at -330, the name at
  // -150, the description at 80 and the first soldier at 220.
  const float left = -in_width / 2.0f;
  parts.txt_rank = make_line(in_box, "txt_rank", {left + 70.0f, 0.0f}, {120.0f, 40.0f});
  parts.pic_hero = make_pic_hero(in_box, {left + 170.0f, 0.0f}, 64.0f);
  parts.txt_name = make_line(in_box, "txt_name", {left + 350.0f, 0.0f}, {260.0f, 40.0f});
  parts.txt_desc = make_line(in_box, "txt_desc", {left + 580.0f, 0.0f}, {180.0f, 40.0f});
  make_soldiers(in_box, left + 720.0f, parts.img_soldier);
  w->set_widgets(parts);
  return w;
}

// The widgets sit on the row's root itself, beside the list item that fills them. The same helper
// builds the top three and the player's own record on the ranking page, so a change to its columns
// shows in all of them.
void build_ranking_row(game_object& root) {
  kit::make_row_root(root, {1000.0f, 80.0f});
  auto* row = root.add_component<ranking::item>();
  row->set_rank_item(make_rank_widgets(&root, 1000.0f));
}

void build_hof_row(game_object& root) {
  kit::make_row_root(root, {1000.0f, 80.0f});
  auto* row = root.add_component<hof::item>();
  hof::item::widgets w;
  w.txt_period = make_line(&root, "txt_period", {-390.0f, 0.0f}, {220.0f, 40.0f});
  w.pic_hero = make_pic_hero(&root, {-240.0f, 0.0f}, 64.0f);
  w.txt_name = make_line(&root, "txt_name", {-70.0f, 0.0f}, {260.0f, 40.0f});
  w.txt_score = make_line(&root, "txt_score", {130.0f, 0.0f}, {140.0f, 40.0f});
  w.txt_record = make_line(&root, "txt_record", {250.0f, 0.0f}, {120.0f, 40.0f});
  make_soldiers(&root, 340.0f, w.img_soldier);
  row->set_widgets(w);
}

// The columns touch without a gap: with these centres and widths they run -480 to -360, -360 to
// -240, -240 to 0, 0 to 300 and 300 to 500. Widening one means moving its neighbours, and the last
// already ends at the row's edge.
void build_battle_result_row(game_object& root) {
  kit::make_row_root(root, {1000.0f, 70.0f});
  auto* row = root.add_component<battle_result::item>();
  battle_result::item::widgets w;
  w.txt_result = make_line(&root, "txt_result", {-420.0f, 0.0f}, {120.0f, 40.0f});
  w.txt_attack_type = make_line(&root, "txt_attack_type", {-300.0f, 0.0f}, {120.0f, 40.0f});
  w.txt_score = make_line(&root, "txt_score", {-120.0f, 0.0f}, {240.0f, 40.0f});
  w.txt_enemy = make_line(&root, "txt_enemy", {150.0f, 0.0f}, {300.0f, 40.0f});
  w.txt_time = make_line(&root, "txt_time", {400.0f, 0.0f}, {200.0f, 40.0f});
  row->set_widgets(w);
}

// Two components share the root: the list item, which is handed its data by the list, and the
// reward_item, which holds the widgets. set_reward_item() links them; without it the item has no
// widgets to reach. Both the daily and the season list use this row.
void build_reward_row(game_object& root) {
  kit::make_row_root(root, {900.0f, 70.0f});
  auto* row = root.add_component<rule::item>();
  auto* reward = root.add_component<rule::reward_item>();
  reward->set_widgets(make_line(&root, "txt_rank", {-300.0f, 0.0f}, {280.0f, 40.0f}),
                      kit::make_image(&root, "img_reward", {40.0f, 0.0f}, {56.0f, 56.0f}),
                      make_line(&root, "txt_reward", {200.0f, 0.0f}, {240.0f, 40.0f}));
  row->set_reward_item(reward);
}

void make_stage_page(game_object* in_content, pvp_basic_overview* in_popup) {
  auto* page = make_page(in_content, "part_stage");
  auto* part = page->add_component<stage::part_stage>();
  stage::part_stage::widgets w;
  w.txt_time = make_line(page, "txt_time", {-300.0f, 250.0f}, {520.0f, 70.0f});
  w.txt_score = make_line(page, "txt_score", {-300.0f, 190.0f}, {520.0f, 40.0f});
  w.txt_attack_count = make_line(page, "txt_attack_count", {-300.0f, 150.0f}, {520.0f, 40.0f});
  w.txt_attack_count_help = make_line(page, "txt_attack_count_help", {-300.0f, 110.0f}, {520.0f, 40.0f});
  // part_stage::init() looks for this box and its two tabs by name. The tabs are 200 wide with
  // centres 220 apart, which leaves 20 between them.
  auto* tab = kit::make_box(page, "tab", {-330.0f, 60.0f}, {440.0f, 56.0f});
  kit::make_tab(tab, "item_attack", {-110.0f, 0.0f}, {200.0f, 52.0f});
  kit::make_tab(tab, "item_defense", {110.0f, 0.0f}, {200.0f, 52.0f});
  // The callback is kept by the deck panel, so it holds a ref to the page component and tests it
  // at each click instead of relying on a raw pointer: once the ref is empty, a click does
  // nothing.
  engine::ref<stage::part_stage> target(part);
  w.deck = ns_dungeon::overview::make_deck_panel(page, {0.0f, -140.0f}, [target] {
    if (target) target->onDeckCopyClick();
  });
  w.txt_deck_help = make_line(page, "txt_deck_help", {300.0f, 40.0f}, {520.0f, 70.0f});
  // Bound to the popup, not to the page, because the start and its lock belong to the popup. That
  // is why build() has to add the popup component before it makes this page.
  engine::ui::button* start = kit::make_button(page, "btn_enter", {420.0f, 200.0f}, in_popup,
                                               &pvp_basic_overview::onStartClick, {220.0f, 90.0f});
  // The label moves up by 18 to make room for the cost, which sits 20 below the middle of the same
  // button. Without a child named "Text" this step is skipped.
  if (engine::transform* label = start->game_obj().transform().find("Text")) {
    engine::ui::rect_transform::of(label->game_obj()).set_anchored_position({0.0f, 18.0f});
  }
  kit::set_label(start, lang_mgr::instance().get_text("START"));
  // The cost component sits on the start button's own object and is given that button's image
  // along with the icon and the amount. part_stage::set_btn_enter() fills it in later.
  auto* cost = start->game_obj().add_component<btn_buy>();
  cost->set_widgets(start->game_obj().get_component<engine::ui::image>(),
                    kit::make_image(&start->game_obj(), "img_cost", {-50.0f, -20.0f}, {28.0f, 28.0f}),
                    kit::make_text(&start->game_obj(), "txt_cost", {20.0f, -20.0f}, {120.0f, 30.0f}, kit::MIDDLE_LEFT));
  w.btn_enter = cost;
  w.txt_attack_ratio_help = make_line(page, "txt_attack_ratio_help", {300.0f, 110.0f}, {520.0f, 40.0f});
  // Has to come before part_stage::init(), which writes its fixed help texts only into widgets it
  // already holds.
  part->set_widgets(w);
}

void make_ranking_page(game_object* in_content) {
  auto* page = make_page(in_content, "part_ranking");
  auto* part = page->add_component<ranking::part_ranking>();
  ranking::part_ranking::widgets w;
  w.txt_title = make_line(page, "txt_title", {-300.0f, 270.0f}, {500.0f, 40.0f});
  w.txt_record = make_line(page, "txt_record", {300.0f, 270.0f}, {500.0f, 40.0f});
  static constexpr const char* PLACES[] = {"ranker_1st", "ranker_2nd", "ranker_3rd"};
  for (int i = 0; i < 3; ++i) {
    // The first three places stand apart from the list, at y 200, 130 and 60. Each box is 64 high,
    // so 6 remain between them, and index 0 is the first place.
    auto* box = kit::make_box(page, PLACES[i], {0.0f, 200.0f - 70.0f * static_cast<float>(i)}, {1000.0f, 64.0f});
    w.ranker[i] = make_rank_widgets(box, 1000.0f);
  }
  w.rows = kit::make_list<ranking::list>(page, RANKING_ROW, {0.0f, -110.0f}, {1000.0f, 260.0f});
  // The player's own line reuses the ranked player's widgets, in a box below the list, so it stays
  // in view while the rows scroll.
  w.my_record = make_rank_widgets(kit::make_box(page, "my_record", {0.0f, -270.0f}, {1000.0f, 64.0f}), 1000.0f);
  part->set_widgets(w);
}

void make_hof_page(game_object* in_content) {
  auto* page = make_page(in_content, "part_hof");
  page->add_component<hof::part_hall_of_fame>()->set_list(
      kit::make_list<hof::list>(page, HOF_ROW, {0.0f, 0.0f}, {1000.0f, 560.0f}));
}

void make_battle_result_page(game_object* in_content) {
  auto* page = make_page(in_content, "part_battle_result");
  auto* part = page->add_component<battle_result::part_battle_result>();
  part->set_widgets(make_line(page, "txt_title", {-300.0f, 270.0f}, {500.0f, 40.0f}),
                    make_line(page, "txt_record", {300.0f, 270.0f}, {500.0f, 40.0f}),
                    kit::make_list<battle_result::list>(page, BATTLE_RESULT_ROW, {0.0f, -30.0f}, {1000.0f, 500.0f}));
}

// The four tabs stand 220 apart and are 200 wide. Their names, like those of the sub-page boxes,
// are what part_rule's tabs and children are known by, so a rename has to be made on both sides.
void make_rule_page(game_object* in_content) {
  auto* page = make_page(in_content, "part_rule");
  page->add_component<rule::part_rule>();
  auto* tab = kit::make_box(page, "tab", {0.0f, 260.0f}, {880.0f, 56.0f});
  kit::make_tab(tab, "item_info", {-330.0f, 0.0f}, {200.0f, 52.0f});
  kit::make_tab(tab, "item_score", {-110.0f, 0.0f}, {200.0f, 52.0f});
  kit::make_tab(tab, "item_reward_daily", {110.0f, 0.0f}, {200.0f, 52.0f});
  kit::make_tab(tab, "item_reward", {330.0f, 0.0f}, {200.0f, 52.0f});
  // All four sub-pages take this same rectangle and would cover each other if two were shown at
  // once. It spans -280 to 220, which leaves 12 below the tab box, whose lower edge is at 260 - 28
  // = 232.
  constexpr vec2 SUB_POS = {0.0f, -30.0f};
  constexpr vec2 SUB = {1100.0f, 500.0f};
  auto* info = kit::make_box(page, "part_info", SUB_POS, SUB);
  info->add_component<rule::info::part_info>()->set_txt_desc(make_line(info, "txt_desc", {0.0f, 0.0f}, {1060.0f, 480.0f}));
  auto* score = kit::make_box(page, "part_score", SUB_POS, SUB);
  score->add_component<rule::score::part_score>()->set_txt_desc(make_line(score, "txt_desc", {0.0f, 0.0f}, {1060.0f, 480.0f}));
  // The two reward sub-pages differ only in the last argument of set_list(): true makes the list
  // ask for the daily standards, false for the season's. The list, the row and the size are the
  // same.
  auto* daily = kit::make_box(page, "part_reward_daily", SUB_POS, SUB);
  daily->add_component<rule::reward_daily::part_reward_daily>()->set_list(
      kit::make_list<rule::list>(daily, REWARD_ROW, {0.0f, 0.0f}, {900.0f, 480.0f}), true);
  auto* season = kit::make_box(page, "part_reward", SUB_POS, SUB);
  season->add_component<rule::reward::part_reward>()->set_list(
      kit::make_list<rule::list>(season, REWARD_ROW, {0.0f, 0.0f}, {900.0f, 480.0f}), false);
}

}  // namespace

// Builds the tree that init() later searches by name: "contents", then "content", then "tab" with
// the pages beside it. If either of the first two is renamed, init() stops early and the lobby has
// neither tabs nor pages.
void pvp_basic_overview::build(game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, WINDOW);
  auto* p = in_root.add_component<pvp_basic_overview>();
  auto* contents = kit::make_box(&in_root, "contents", {0.0f, 0.0f}, WINDOW);
  auto* content = kit::make_box(contents, "content", {0.0f, 0.0f}, WINDOW);
  auto* tab = kit::make_box(content, "tab", {-100.0f, 330.0f}, {1000.0f, 64.0f});
  // These names repeat the tab column of the table that init() walks and have to stay equal to it.
  static constexpr const char* TABS[] = {"item_stage", "item_ranking", "item_battle_result", "item_hof", "item_rule"};
  // The centres run -400, -200, 0, 200 and 400. With tabs 190 wide, 10 remain between neighbours,
  // and the row just fits the box of 1000.
  for (int i = 0; i < 5; ++i) kit::make_tab(tab, TABS[i], {-400.0f + 200.0f * static_cast<float>(i), 0.0f}, {190.0f, 56.0f});
  make_stage_page(content, p);
  make_ranking_page(content);
  make_battle_result_page(content);
  make_hof_page(content);
  make_rule_page(content);
  // onCloseClick is a member of the base popup, so the pointer is cast to give the object and the
  // handler the same class.
  kit::make_button(window, "btn_close", {550.0f, 340.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick,
                   {80.0f, 60.0f}, "X");
}

// Has to run before a list makes its first row, since the lists know their rows only by these
// keys. The window's own build() is not among the entries added here.
void pvp_basic_overview::register_templates() {
  engine::templates::add(RANKING_ROW, build_ranking_row);
  engine::templates::add(HOF_ROW, build_hof_row);
  engine::templates::add(BATTLE_RESULT_ROW, build_battle_result_row);
  engine::templates::add(REWARD_ROW, build_reward_row);
}

}  // namespace ns_pvp_basic::overview
