/*
 * Builds the object trees of the trophy screens in code: the cells of two grids and the roots of
 * four popups. Each builder adds the screen's component, creates the children through
 * popup_template_kit and hands their pointers to the component's setters. register_all enters just
 * the two cell builders in engine::templates, under the same constants the pages pass to their
 * lists. Positions are offsets from the parent's centre with y pointing up, and no state is kept
 * between calls.
 */
#include "src/features/trophy/ui/trophy_templates.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/sprites.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/services/app/ui/pic/pic_collection.h"
#include "src/services/app/ui/pic/pic_trophy.h"
#include "src/framework/widget/count_card.h"
#include "src/framework/widget/star_list.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/trophy/ui/manage/collection/part_collection.h"
#include "src/features/trophy/ui/manage/tab_alarm.h"
#include "src/features/trophy/ui/manage/trophy/part_trophy.h"
#include "src/features/trophy/ui/manage/trophy_manage.h"
#include "src/features/trophy/ui/overview/trophy_overview.h"
#include "src/features/trophy/ui/overview/trophy_overview_have.h"
#include "src/features/trophy/ui/refund/trophy_refund.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace manage = ns_trophy::manage;
namespace ov = ns_trophy::overview;

// Alarm picks which tab's alarm component controls the dot. On a tab of 200 by 56 the position
// {80, 22} lies near the upper right corner.
template <class Alarm>
void add_alarm(game_object* in_tab) {
  auto* dot = in_tab->add_component<Alarm>();
  dot->set_game_obj_alarm(&kit::make_image(in_tab, "img_alarm", {80.0f, 22.0f}, {16.0f, 16.0f})->game_obj());
}

// A button of that size labelled with the text of that key.
template <class T>
engine::ui::button* make_action(game_object* in_parent, const char* in_name, vec2 in_pos, T* in_owner,
                                void (T::*in_handler)(), vec2 in_size, const char* in_lang) {
  // T is deduced from both the owner and the handler, so the owner pointer must have exactly the
  // class that the handler belongs to.
  return kit::make_button(in_parent, in_name, in_pos, in_owner, in_handler, in_size,
                          lang_mgr::instance().get_text(in_lang));
}

void make_close(game_object* in_window, ns_popup::popup* in_popup, vec2 in_pos) {
  // Taking the base pointer lets every popup here share the one handler, as a derived pointer
  // converts on the call.
  kit::make_button(in_window, "btn_close", in_pos, in_popup, &ns_popup::popup::onCloseClick);
}

// The picture's own button, unused here: the cell takes the tap.
engine::ui::button* make_pic_button(game_object* in_obj) {
  // With the raycast target off, this image lets the tap through to the cell behind it; left on,
  // it would cover the cell's own button.
  in_obj->add_component<engine::ui::image>()->set_raycast_target(false);
  return in_obj->add_component<engine::ui::button>();
}

// The trophy picture of a cell: image, level, cards, stars, name and ability.
ns_pic::pic_trophy* make_pic_trophy(game_object* in_parent) {
  // 150 by 200 inside a cell of 156 by 206 leaves a margin of 3 on each side.
  auto* obj = kit::make_box(in_parent, "pic", {0.0f, 0.0f}, {150.0f, 200.0f});
  auto* pic = obj->add_component<ns_pic::pic_trophy>();
  pic->set_btn(make_pic_button(obj));
  pic->set_img_pic(kit::make_image(obj, "img_pic", {0.0f, 30.0f}, {110.0f, 110.0f}));
  pic->set_txt_lv(kit::make_text(obj, "txt_lv", {-40.0f, 90.0f}, {70.0f, 24.0f}, kit::CENTRED));
  auto* card = kit::make_box(obj, "count_card", {40.0f, 90.0f}, {70.0f, 24.0f})->add_component<ns_pic::count_card>();
  card->set_txt(kit::make_text(&card->game_obj(), "txt", {0.0f, 0.0f}, {70.0f, 24.0f}, kit::CENTRED));
  pic->set_count_card(card);
  auto* stars = kit::make_box(obj, "star_list", {0.0f, -35.0f}, {150.0f, 24.0f})->add_component<ns_pic::star_list>();
  stars->set_sprite_normal(engine::sprites::get("star"));
  // The five centres fall at -56, -28, 0, 28 and 56, so the row is centred; stars 24 wide at steps
  // of 28 leave gaps of 4.
  for (int i = 0; i < 5; ++i) {
    auto* s = kit::make_box(&stars->game_obj(), "star", {-56.0f + 28.0f * static_cast<float>(i), 0.0f}, {24.0f, 24.0f})
                  ->add_component<ns_pic::star_item>();
    s->set_img(s->game_obj().add_component<engine::ui::image>());
    stars->add_item(s);
  }
  pic->set_star_list(stars);
  pic->set_txt_name(kit::make_text(obj, "txt_name", {0.0f, -62.0f}, {150.0f, 26.0f}, kit::CENTRED));
  pic->set_txt_desc(kit::make_text(obj, "txt_desc", {0.0f, -88.0f}, {150.0f, 26.0f}, kit::CENTRED));
  return pic;
}

// A grid cell: the cell takes the tap; the pictures draw only.
void make_cell_root(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  // Anchors and pivot both sit at the top left corner, so a cell's position runs from the parent's
  // top left corner to its own.
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
  rt.set_size_delta({156.0f, 206.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.12f));
}

void build_trophy_item(game_object& root) {
  make_cell_root(root);
  auto* btn = root.add_component<engine::ui::button>();
  auto* cell = root.add_component<manage::trophy::item>();
  // No handler is attached to the button here; reacting to the tap is left to the item that
  // receives it.
  cell->set_widgets(btn, make_pic_trophy(&root));
}

// Uses the same frame as the trophy cell, but the count is a plain text and there is no star row,
// so name and description sit higher, at -50 and -80 instead of -62 and -88.
void build_collection_item(game_object& root) {
  make_cell_root(root);
  auto* btn = root.add_component<engine::ui::button>();
  auto* cell = root.add_component<manage::collection::item>();
  auto* obj = kit::make_box(&root, "pic", {0.0f, 0.0f}, {150.0f, 200.0f});
  auto* pic = obj->add_component<ns_pic::pic_collection>();
  pic->set_btn(make_pic_button(obj));
  pic->set_img_pic(kit::make_image(obj, "img_pic", {0.0f, 30.0f}, {110.0f, 110.0f}));
  pic->set_txt_lv(kit::make_text(obj, "txt_lv", {-40.0f, 90.0f}, {70.0f, 24.0f}, kit::CENTRED));
  pic->set_txt_count(kit::make_text(obj, "txt_count", {40.0f, 90.0f}, {70.0f, 24.0f}, kit::CENTRED));
  pic->set_txt_name(kit::make_text(obj, "txt_name", {0.0f, -50.0f}, {150.0f, 26.0f}, kit::CENTRED));
  pic->set_txt_desc(kit::make_text(obj, "txt_desc", {0.0f, -80.0f}, {150.0f, 26.0f}, kit::CENTRED));
  cell->set_widgets(btn, pic);
}

void make_trophy_page(game_object* in_contents) {
  // 600 high and centred at -40, the page spans -340 to 260 within the contents, which keeps it
  // below the tab row that starts at 288.
  auto* page = kit::make_box(in_contents, "part_trophy", {0.0f, -40.0f}, {1040.0f, 600.0f});
  auto* sort_obj = kit::make_box(page, "sort_list", {380.0f, 270.0f}, {220.0f, 50.0f});
  sort_obj->add_component<engine::ui::image>();
  auto* dropdown = sort_obj->add_component<engine::ui::dropdown>();
  auto* sort = sort_obj->add_component<ns_trophy::sort_trophy>();
  // The sort component works on the dropdown of its own object; the link is made before the page
  // part receives the sort.
  sort->set_dropdown(dropdown);
  auto* cells = kit::make_list<manage::trophy::list>(page, trophy_templates::TROPHY_MANAGE_ITEM, {0.0f, -30.0f},
                                                     {1000.0f, 520.0f});
  auto* part = page->add_component<manage::trophy::part_trophy>();
  part->set_widgets(cells, sort);
  // Comes after the part is added, because the part is the owner of the click handler. The button
  // ends at x 240 and the sort box starts at 270.
  make_action(page, "btn_levelup_all", {140.0f, 270.0f}, part, &manage::trophy::part_trophy::onLevelupAllClick,
              {200.0f, 50.0f}, "LEVELUP_ALL");
}

void make_collection_page(game_object* in_contents) {
  auto* page = kit::make_box(in_contents, "part_collection", {0.0f, -40.0f}, {1040.0f, 600.0f});
  auto* total = kit::make_text(page, "txt_total", {-180.0f, 270.0f}, {640.0f, 50.0f});
  auto* cells = kit::make_list<manage::collection::list>(page, trophy_templates::COLLECTION_MANAGE_ITEM, {0.0f, -30.0f},
                                                         {1000.0f, 520.0f});
  auto* part = page->add_component<manage::collection::part_collection>();
  part->set_widgets(total, cells);
  // Without a sort box on this page, the button takes the place at the right, clear of the total
  // text that ends at x 140.
  make_action(page, "btn_levelup_all", {380.0f, 270.0f}, part, &manage::collection::part_collection::onLevelupAllClick,
              {200.0f, 50.0f}, "LEVELUP_ALL");
}

// The picture, name and cap lines the two overviews share.
struct overview_texts {
  engine::ui::image* pic;
  engine::ui::text* name;
  engine::ui::text* lv_max;
};

// The lines leave a band around y -40 free, between the name's lower edge at 28 and the cap's
// upper edge at -122, where each overview puts its own ability widgets. Changing a position here
// moves it in both popups.
overview_texts make_overview_texts(game_object* in_window) {
  return {kit::make_image(in_window, "img_pic", {0.0f, 150.0f}, {140.0f, 140.0f}),
          kit::make_text(in_window, "txt_name", {0.0f, 50.0f}, {460.0f, 44.0f}, kit::CENTRED),
          kit::make_text(in_window, "txt_lv_max", {0.0f, -140.0f}, {460.0f, 36.0f}, kit::CENTRED)};
}

}  // namespace

void trophy_templates::build_manage(game_object& root) {
  auto* window = kit::make_popup_window(root, {1120.0f, 760.0f});
  auto* p = root.add_component<manage::trophy_manage>();
  // This box has the window's size but hangs under the root, so the tabs and pages are children of
  // the contents while the close button belongs to the window.
  auto* contents = kit::make_box(&root, "contents", {0.0f, 0.0f}, {1120.0f, 760.0f});
  auto* tab = kit::make_box(contents, "tab", {-300.0f, 320.0f}, {480.0f, 64.0f});
  // Tabs 200 wide at -110 and 110 leave a gap of 20 between them.
  add_alarm<manage::tab_alarm_trophy>(kit::make_tab(tab, "item_trophy", {-110.0f, 0.0f}, {200.0f, 56.0f}));
  add_alarm<manage::tab_alarm_collection>(kit::make_tab(tab, "item_collection", {110.0f, 0.0f}, {200.0f, 56.0f}));
  make_trophy_page(contents);
  make_collection_page(contents);
  make_close(window, p, {520.0f, 350.0f});
}

void trophy_templates::build_overview(game_object& root) {
  using plain = ov::trophy_overview;
  auto* window = kit::make_popup_window(root, {520.0f, 520.0f});
  // Added before the buttons are made, since they need the popup as their owner.
  auto* p = root.add_component<plain>();
  const overview_texts t = make_overview_texts(window);
  plain::widgets w;
  w.img_pic = t.pic;
  w.txt_name = t.name;
  w.txt_lv_max = t.lv_max;
  w.txt_ability = kit::make_text(window, "txt_ability", {0.0f, -40.0f}, {460.0f, 110.0f});
  w.btn_take = make_action(window, "btn_take", {0.0f, -210.0f}, p, &plain::onTakeClick, {200.0f, 60.0f}, "CONFIRM");
  make_close(window, p, {220.0f, 220.0f});
  // Until this call the popup's widget references are null, so it belongs at the end, once every
  // field of w is filled.
  p->set_widgets(w);
}

void trophy_templates::build_overview_have(game_object& root) {
  using have = ov::trophy_overview_have;
  auto* window = kit::make_popup_window(root, {520.0f, 560.0f});
  auto* p = root.add_component<have>();
  const overview_texts t = make_overview_texts(window);
  have::widgets w;
  w.img_pic = t.pic;
  w.txt_name = t.name;
  w.txt_lv_max = t.lv_max;
  auto* single_obj = kit::make_box(window, "desc_single", {0.0f, -40.0f}, {460.0f, 110.0f});
  w.desc_single = single_obj->add_component<ov::desc_single>();
  w.desc_single->set_txt(kit::make_text(single_obj, "txt", {0.0f, 0.0f}, {460.0f, 110.0f}));
  // Lies exactly over desc_single, so only one of the two should be visible at a time. The 460
  // width splits into two columns of 220 with a gap of 20: current on the left, next on the right.
  auto* double_obj = kit::make_box(window, "desc_double", {0.0f, -40.0f}, {460.0f, 110.0f});
  w.desc_double = double_obj->add_component<ov::desc_double>();
  w.desc_double->set_widgets(kit::make_text(double_obj, "txt_current", {-120.0f, 0.0f}, {220.0f, 110.0f}),
                             kit::make_text(double_obj, "txt_next", {120.0f, 0.0f}, {220.0f, 110.0f}));
  // trophy_overview_have::init hides this button, which leaves the level-up button alone at the
  // bottom.
  w.btn_take = make_action(window, "btn_take", {-120.0f, -230.0f}, p, &have::onTakeClick, {200.0f, 60.0f}, "CONFIRM");
  // No handler is passed here; trophy_overview_have::add_event subscribes to the button's touch
  // event.
  w.btn_levelup = kit::make_cost_hold(window, "btn_levelup", {0.0f, -210.0f});
  make_close(window, p, {220.0f, 240.0f});
  p->set_widgets(w);
}

void trophy_templates::build_refund(game_object& root) {
  auto* window = kit::make_popup_window(root, {520.0f, 340.0f});
  auto* p = root.add_component<ns_trophy::refund::trophy_refund>();
  // The title is fixed at build time, while the description below stays without text until
  // set_desc fills it.
  kit::make_text(window, "txt_title", {0.0f, 120.0f}, {460.0f, 44.0f}, kit::CENTRED)
      ->set_text(lang_mgr::instance().get_text("TROPHY"));
  p->set_txt_desc(kit::make_text(window, "txt_desc", {0.0f, 10.0f}, {460.0f, 120.0f}));
  // The cast is needed because onCloseClick belongs to the base popup: with the derived pointer, T
  // would be deduced as two different classes and the call would not compile.
  make_action(window, "btn_ok", {0.0f, -120.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick,
              {200.0f, 60.0f}, "CONFIRM");
}

void trophy_templates::register_all() {
  engine::templates::add(TROPHY_MANAGE_ITEM, build_trophy_item);
  engine::templates::add(COLLECTION_MANAGE_ITEM, build_collection_item);
}
