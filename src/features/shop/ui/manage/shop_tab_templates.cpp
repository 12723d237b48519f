/*
 * Builds in code the object trees of the shop's selling pages and of the rows their lists show.
 * register_all files one builder per row under a template key, while add_pages creates the pages
 * straight away, each with a list that knows its rows only by that key. Row builders share one
 * order: the root, the row component, the widgets gathered in a struct, and set_widgets last, when
 * the pointers are filled in. Pages follow a similar path: a hidden box, its list, then the page
 * component that receives the list.
 */
#include "src/features/shop/ui/manage/shop_tab_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/features/shop/ui/manage/item/part_item.h"
#include "src/features/event/ui/btn_event.h"
#include "src/features/shop/ui/manage/event/part_santa_slime2.h"
#include "src/features/shop/ui/manage/mileage/part_mileage.h"
#include "src/features/shop/ui/manage/package/part_package.h"
#include "src/features/shop/ui/manage/reward_templates.h"
#include "src/features/shop/ui/manage/special/part_special.h"
#include "src/features/shop/ui/manage/starstone/part_starstone.h"
#include "src/model/player/ui/player_templates.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy_brief.h"

namespace {

using engine::game_object;
using kit = popup_template_kit;
namespace manage = ns_shop::manage;

constexpr engine::vec2 kPageSize{1180.0f, 600.0f};
// Spacing aside, four rows of 260 fit whole in a list 1140 wide (1040), while two package rows of
// 520 take the same 1040. The row height of 460 stays within the list's 480.
constexpr engine::vec2 kRowSize{260.0f, 460.0f};
constexpr engine::vec2 kListSize{1140.0f, 480.0f};
// A package row holds the three-slot row of its rewards.
constexpr engine::vec2 kPackageRowSize{520.0f, 460.0f};

// A row of the pages' horizontal lists: hung from the list's left end (row 0 at the left, the next
// ones to its right), on the rows' faint background.
void make_column_root(game_object& in_root, engine::vec2 in_size) {
  kit::make_row_root(in_root, in_size);
  auto& rt = engine::ui::rect_transform::of(in_root);
  // Anchors and pivot are all the top left corner (x 0, y 1), so a row's anchored position is the
  // offset of its own top left corner from its parent's. This comes after make_row_root so that
  // these values are the ones that remain.
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
}

// The buy button at the foot of a product row; its click is the row's buy.
template <class Row>
btn_common* make_buy(game_object& in_row, Row* in_owner) {
  auto* btn = kit::make_button(&in_row, "btn_buy", {0.0f, -190.0f}, in_owner, &Row::onBuyClick, {220.0f, 64.0f});
  // The btn_common goes on the button's own object, so the row gets one component for the text and
  // look of what is clicked. The type of btn depends on Row, which is why the template keyword is
  // needed for the call to parse.
  return btn->game_obj().template add_component<btn_common>();
}

void build_starstone_item(game_object& root) {
  make_column_root(root, kRowSize);
  // The row component is added before the widgets because make_buy binds the button's click to
  // this very instance.
  auto* row = root.add_component<manage::starstone::item>();
  manage::starstone::item::widgets w;
  w.img_pic = kit::make_image(&root, "img_pic", {0.0f, 90.0f}, {180.0f, 180.0f});
  w.txt_title = kit::make_text(&root, "txt_title", {0.0f, 200.0f}, {240.0f, 40.0f}, kit::CENTRED);
  w.txt_desc = kit::make_text(&root, "txt_desc", {0.0f, -70.0f}, {240.0f, 150.0f});
  w.btn_buy = make_buy(root, row);
  w.event_x2 = kit::make_box(&root, "event_x2", {-90.0f, 190.0f}, {70.0f, 40.0f});
  // The label is a child of the event_x2 box, so the row can show or hide the whole badge through
  // that one object. Its text is fixed and needs no pointer in the widgets.
  kit::make_text(w.event_x2, "txt", {0.0f, 0.0f}, {70.0f, 40.0f}, kit::CENTRED)->set_text("x2");
  row->set_widgets(w);
}

void build_special_item(game_object& root) {
  make_column_root(root, kRowSize);
  auto* row = root.add_component<manage::special::item>();
  manage::special::item::widgets w;
  w.img_pic = kit::make_image(&root, "img_pic", {0.0f, 90.0f}, {180.0f, 180.0f});
  w.txt_title = kit::make_text(&root, "txt_title", {0.0f, 200.0f}, {240.0f, 40.0f}, kit::CENTRED);
  w.txt_desc = kit::make_text(&root, "txt_desc", {0.0f, -70.0f}, {240.0f, 150.0f});
  w.btn_buy = make_buy(root, row);
  row->set_widgets(w);
}

void build_package_item(game_object& root) {
  make_column_root(root, kPackageRowSize);
  auto* row = root.add_component<manage::package::item>();
  manage::package::item::widgets w;
  w.txt_title = kit::make_text(&root, "txt_title", {0.0f, 200.0f}, {480.0f, 40.0f}, kit::CENTRED);
  w.txt_desc = kit::make_text(&root, "txt_desc", {0.0f, -110.0f}, {480.0f, 100.0f});
  w.btn_buy = make_buy(root, row);
  w.btn_info = kit::make_button(&root, "btn_info", {220.0f, 200.0f}, row, &manage::package::item::onInfoClick,
                                {40.0f, 40.0f}, "?");
  // The layer prepares rows for one, two and three rewards. The widest takes 3 slots of 160, 480
  // in all, which fits the 520 wide row and equals the width of the title and description.
  w.rewards = reward_templates::make_reward_layer(&root, "reward_layer", {0.0f, 60.0f}, 3);
  row->set_widgets(w);
}

// The cost button at the foot of a goods-priced row: its picture and price; its click is the buy.
template <class Row>
btn_buy_brief* make_cost(game_object& in_row, Row* in_owner) {
  auto* btn = kit::make_button(&in_row, "btn_buy", {0.0f, -190.0f}, in_owner, &Row::onBuyClick, {220.0f, 64.0f});
  game_object& obj = btn->game_obj();
  auto* cost = obj.template add_component<btn_buy_brief>();
  // The first widget is the image already on the button's object, looked up rather than created;
  // the cost picture and price are new children of the button, so they move with it.
  cost->set_widgets(obj.template get_component<engine::ui::image>(),
                    kit::make_image(&obj, "img_cost", {-60.0f, 0.0f}, {40.0f, 40.0f}),
                    kit::make_text(&obj, "txt_cost", {20.0f, 0.0f}, {130.0f, 50.0f}, kit::MIDDLE_LEFT));
  return cost;
}

// A goods row of the mileage or event tab: picture or reward layer, title, reward lines, cost and
// info button.
template <class Row>
void build_goods_row(game_object& root) {
  make_column_root(root, kPackageRowSize);
  // Row has to offer a nested widgets struct with the fields filled below, the handlers onBuyClick
  // and onInfoClick, and set_widgets. A type lacking one of them fails to compile when
  // register_all names it.
  auto* row = root.add_component<Row>();
  typename Row::widgets w;
  // The picture and the reward layer stand at the same spot, so showing both at once would overlap
  // them; the layer starts hidden. It is prepared for at most 2 rewards here, against 3 in a
  // package row.
  w.img_pic = kit::make_image(&root, "img_pic", {0.0f, 60.0f}, {180.0f, 180.0f});
  w.rewards = reward_templates::make_reward_layer(&root, "reward_layer", {0.0f, 60.0f}, 2);
  w.txt_title = kit::make_text(&root, "txt_title", {0.0f, 200.0f}, {480.0f, 40.0f}, kit::CENTRED);
  w.txt_desc = kit::make_text(&root, "txt_desc", {0.0f, -110.0f}, {480.0f, 100.0f});
  // With rich text on, markup tags within the reward lines are applied instead of appearing as
  // characters.
  w.txt_desc->set_supports_rich_text(true);
  w.btn_buy = make_cost(root, row);
  w.btn_info = kit::make_button(&root, "btn_info", {220.0f, 200.0f}, row, &Row::onInfoClick, {40.0f, 40.0f}, "?");
  row->set_widgets(w);
}

void build_item_item(game_object& root) {
  make_column_root(root, kRowSize);
  auto* row = root.add_component<manage::item::item>();
  manage::item::item::widgets w;
  // Two layers share one place and size: this one carries the armour preview, layer_pic the
  // background and picture. Keeping each kind under its own parent lets the row switch between
  // them by toggling a single object.
  w.game_obj_layer_basic = kit::make_box(&root, "layer_basic", {0.0f, 60.0f}, {240.0f, 220.0f});
  w.pic_armor = player_templates::make_pic_armor(w.game_obj_layer_basic);
  w.game_obj_layer_pic = kit::make_box(&root, "layer_pic", {0.0f, 60.0f}, {240.0f, 220.0f});
  // The background is 220 square and the picture 180 at the same point, which leaves a border of
  // 20 on each side.
  w.img_pic_bg = kit::make_image(w.game_obj_layer_pic, "img_pic_bg", {0.0f, 0.0f}, {220.0f, 220.0f});
  w.img_pic = kit::make_image(w.game_obj_layer_pic, "img_pic", {0.0f, 0.0f}, {180.0f, 180.0f});
  w.txt_title = kit::make_text(&root, "txt_title", {0.0f, 200.0f}, {240.0f, 40.0f}, kit::CENTRED);
  w.txt_desc = kit::make_text(&root, "txt_desc", {0.0f, -90.0f}, {240.0f, 60.0f});
  // The key display is an instance of a template belonging to player_templates, which must be
  // registered by the time this builder runs. If no object comes back, the row is still completed
  // without it.
  game_object* key = engine::templates::instantiate(player_templates::GOODS_KEY, &root);
  if (key) {
    key->set_name("key");
    engine::ui::rect_transform::of(*key).set_anchored_position({0.0f, -140.0f});
    w.key = key->get_component<ns_goods::goods_key>();
  }
  w.btn_buy = make_cost(root, row);
  // The button stands at x 100 instead of 220 because this row is half as wide as the goods and
  // package rows, 260 against 520.
  w.btn_info = kit::make_button(&root, "btn_info", {100.0f, 200.0f}, row, &manage::item::item::onInfoClick,
                                {40.0f, 40.0f}, "?");
  row->set_widgets(w);
}

game_object* make_page(game_object& in_parent, const char* in_name) {
  // The name must equal the page_name in the table of shop_manage.cpp, since init_part finds pages
  // by name and passes over one it cannot find.
  game_object* page = kit::make_box(&in_parent, in_name, {0.0f, -40.0f}, kPageSize);
  // Hidden before the caller fills it, so the list and widgets added afterwards do not show until
  // the tab turns the page on.
  page->set_active(false);
  return page;
}

}  // namespace

game_object* shop_tab_templates::add_starstone(game_object& in_parent) {
  game_object* page = make_page(in_parent, "part_starstone");
  // The list is given only the row's template key. register_all has to have added that key before
  // the list creates its first row.
  auto* rows = kit::make_list<manage::starstone::list>(page, STARSTONE_ITEM, {0.0f, -20.0f}, kListSize);
  page->add_component<manage::starstone::part_starstone>()->set_list(rows);
  return page;
}

game_object* shop_tab_templates::add_special(game_object& in_parent) {
  game_object* page = make_page(in_parent, "part_special");
  auto* rows = kit::make_list<manage::special::list>(page, SPECIAL_ITEM, {0.0f, -20.0f}, kListSize);
  page->add_component<manage::special::part_special>()->set_list(rows);
  return page;
}

game_object* shop_tab_templates::add_package(game_object& in_parent) {
  game_object* page = make_page(in_parent, "part_package");
  // The four sub-tabs are 130 wide at steps of 140 (-210, -70, 70, 210), leaving gaps of 10.
  // Together they span 550 of the bar's 560, so a fifth would need a new layout.
  auto* tab = kit::make_box(page, "tab", {-300.0f, 260.0f}, {560.0f, 56.0f});
  kit::make_tab(tab, "item_daily", {-210.0f, 0.0f}, {130.0f, 50.0f});
  kit::make_tab(tab, "item_weekly", {-70.0f, 0.0f}, {130.0f, 50.0f});
  kit::make_tab(tab, "item_monthly", {70.0f, 0.0f}, {130.0f, 50.0f});
  kit::make_tab(tab, "item_normal", {210.0f, 0.0f}, {130.0f, 50.0f});
  auto* time = kit::make_text(page, "txt_time", {360.0f, 260.0f}, {420.0f, 40.0f});
  // This list is 20 shorter and placed 20 lower than those of the other pages, which leaves the
  // space above it to the sub-tabs and the time text. Its height of 460 is exactly that of a
  // package row.
  auto* rows = kit::make_list<manage::package::list>(page, PACKAGE_ITEM, {0.0f, -40.0f}, {1140.0f, 460.0f});
  page->add_component<manage::package::part_package>()->set_widgets(rows, time);
  return page;
}

game_object* shop_tab_templates::add_mileage(game_object& in_parent) {
  game_object* page = make_page(in_parent, "part_mileage");
  auto* rows = kit::make_list<manage::mileage::list>(page, MILEAGE_ITEM, {0.0f, -20.0f}, kListSize);
  page->add_component<manage::mileage::part_mileage>()->set_list(rows);
  return page;
}

game_object* shop_tab_templates::add_item(game_object& in_parent) {
  game_object* page = make_page(in_parent, "part_item");
  auto* rows = kit::make_list<manage::item::list>(page, ITEM_ITEM, {0.0f, -20.0f}, kListSize);
  page->add_component<manage::item::part_item>()->set_list(rows);
  return page;
}

game_object* shop_tab_templates::add_santa_slime2(game_object& in_parent) {
  game_object* page = make_page(in_parent, "part_santa_slime2");
  auto* rows = kit::make_list<manage::santa_slime2::list>(page, SANTA_SLIME2_ITEM, {0.0f, -20.0f}, kListSize);
  page->add_component<manage::santa_slime2::part_santa_slime2>()->set_list(rows);
  // The event goods the player holds, what the rows are bought with.
  ns_event::count_santa_slime2::build(page, 440.0f, 270.0f);
  return page;
}

void shop_tab_templates::add_pages(game_object& in_contents) {
  // The order here affects only the order of the children, as the screen looks pages up by name.
  // Six pages are added for a table of seven tabs; part_pick is not among them.
  add_package(in_contents);
  add_special(in_contents);
  add_item(in_contents);
  add_starstone(in_contents);
  add_mileage(in_contents);
  add_santa_slime2(in_contents);
}

void shop_tab_templates::register_all() {
  // The keys are the same constants the pages pass to their lists, so the two cannot drift apart.
  // The mileage and event rows share one builder, instantiated once for each row type.
  engine::templates::add(STARSTONE_ITEM, build_starstone_item);
  engine::templates::add(SPECIAL_ITEM, build_special_item);
  engine::templates::add(PACKAGE_ITEM, build_package_item);
  engine::templates::add(MILEAGE_ITEM, build_goods_row<manage::mileage::item>);
  engine::templates::add(ITEM_ITEM, build_item_item);
  engine::templates::add(SANTA_SLIME2_ITEM, build_goods_row<manage::santa_slime2::item>);
}
