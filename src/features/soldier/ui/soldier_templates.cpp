/*
 * Builds the soldier screens in code: the cells of the three lists, the in-game strip and the
 * whole manage popup. Each builder makes its boxes, adds the components and then hands them their
 * widgets, so a component used as a click target has to exist before its button. Some links run
 * through object names instead of pointers, which makes those names part of the contract with the
 * popup and its tabs. The lists refer to their cells by template name, and register_all binds
 * these names to the cell builders.
 */
#include "src/features/soldier/ui/soldier_templates.h"

#include "engine/core/game_object.h"
#include "engine/render/sprites.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/services/app/ui/pic/property.h"
#include "src/framework/widget/star_item.h"
#include "src/framework/widget/star_list.h"
#include "src/framework/widget/tab_abstract.h"
#include "src/features/soldier/ui/ingame_list/soldier_ingame_list.h"
#include "src/features/soldier/ui/manage/manage/part_manage.h"
#include "src/features/soldier/ui/manage/overview/part_awakening.h"
#include "src/features/soldier/ui/manage/overview/part_info.h"
#include "src/features/soldier/ui/manage/overview/part_levelup.h"
#include "src/features/soldier/ui/manage/soldier_manage.h"
#include "src/model/player/ui/player_templates.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace manage = ns_soldier::manage;

// A soldier picture filling a box, its own button out of the way so that the cell takes the tap.
ns_pic::pic_soldier* make_pic(game_object* in_parent, vec2 in_pos, float in_size) {
  auto* box = kit::make_box(in_parent, "pic", in_pos, {in_size, in_size});
  ns_pic::pic_soldier* pic = player_templates::make_pic_soldier(box);
  // The picture is sized again on its own transform, so it fills the box whatever size
  // make_pic_soldier gave it.
  auto& rt = engine::ui::rect_transform::of(pic->game_obj());
  rt.set_size_delta({in_size, in_size});
  rt.set_anchored_position({0.0f, 0.0f});
  if (auto* hit = pic->game_obj().get_component<engine::ui::image>()) hit->set_raycast_target(false);
  return pic;
}

void build_item(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  // Anchors and pivot are all at the top left, so the cell's position is counted from that corner
  // of its parent.
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
  rt.set_size_delta({126.0f, 166.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.12f));
  auto* btn = root.add_component<engine::ui::button>();
  // Added before the equip buttons, which take the cell as their click target.
  auto* cell = root.add_component<manage::manage::item>();
  auto* pic = make_pic(&root, {0.0f, 20.0f}, 120.0f);
  // At 126 against the picture's 120 the highlight stands out 3 units on each side, and its low
  // alpha lets the picture show through.
  auto* select = kit::make_image(&root, "img_select", {0.0f, 20.0f}, {126.0f, 126.0f});
  select->set_color(engine::color(1.0f, 0.85f, 0.2f, 0.35f));
  auto* arrow = kit::make_image(&root, "img_arrow", {0.0f, 70.0f}, {30.0f, 24.0f});
  arrow->set_color(engine::color(0.2f, 1.0f, 0.4f, 1.0f));
  // Both buttons take the same place, so the cell has to show one at a time. Measured from the
  // centre, the picture spans -40 to 80 and a button -82 to -42, which leaves a gap of 2 between
  // them and 1 above the cell's lower edge at -83.
  auto* equip =
      kit::make_button(&root, "btn_equip", {0.0f, -62.0f}, cell, &manage::manage::item::onEquipClick, {120.0f, 40.0f});
  auto* unequip = kit::make_button(&root, "btn_unequip", {0.0f, -62.0f}, cell, &manage::manage::item::onUnequipClick,
                                   {120.0f, 40.0f});
  cell->set_widgets(btn, pic, select, arrow, equip, unequip);
}

void build_party_item(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  // Anchored at the middle of the left edge, as suits a cell in a horizontal row.
  rt.set_anchors({0.0f, 0.5f}, {0.0f, 0.5f});
  rt.set_pivot({0.0f, 0.5f});
  rt.set_size_delta({140.0f, 160.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.12f));
  auto* btn = root.add_component<engine::ui::button>();
  auto* slot = root.add_component<manage::party::item>();
  auto* pic = make_pic(&root, {0.0f, 0.0f}, 130.0f);
  auto* empty = kit::make_text(&root, "txt_empty", {0.0f, 0.0f}, {130.0f, 40.0f}, kit::CENTRED);
  // The slot only shows or hides this text and never writes it, so the dash set here is what an
  // empty slot displays.
  empty->set_text("-");
  auto* arrow = kit::make_image(&root, "img_arrow", {0.0f, 70.0f}, {30.0f, 24.0f});
  arrow->set_color(engine::color(0.2f, 1.0f, 0.4f, 1.0f));
  slot->set_widgets(btn, pic, empty, arrow);
}

manage::party::party* make_party(game_object* in_contents) {
  // The overview panel has the same position and size, so the two fill the same area of the popup.
  auto* panel = kit::make_box(in_contents, "party", {-290.0f, -20.0f}, {480.0f, 680.0f});
  panel->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.25f));
  auto* help = kit::make_text(panel, "txt_help", {0.0f, 280.0f}, {440.0f, 60.0f});
  // Three slots of 140 take 420 of the 440 units, so a whole party fits without scrolling as long
  // as the spacing adds no more than 20.
  auto* slots =
      kit::make_list<manage::party::list>(panel, soldier_templates::PARTY_ITEM, {0.0f, 120.0f}, {440.0f, 170.0f});
  auto* buff = kit::make_text(panel, "txt_party_buff", {0.0f, -120.0f}, {440.0f, 200.0f});
  auto* p = panel->add_component<manage::party::party>();
  // party::awake checks these three for null, so they must be set before the panel wakes.
  p->set_widgets(slots, help, buff);
  // The saved parties: save this party into a slot, or load one into it.
  using party_t = manage::party::party;
  kit::make_button(panel, "btn_save", {-110.0f, -290.0f}, p, &party_t::onSaveClick, {180.0f, 60.0f},
                   lang_mgr::instance().get_text("SAVE"));
  kit::make_button(panel, "btn_load", {110.0f, -290.0f}, p, &party_t::onLoadClick, {180.0f, 60.0f},
                   lang_mgr::instance().get_text("LOAD"));
  return p;
}

ns_pic::star_list* make_stars(game_object* in_parent, vec2 in_pos) {
  auto* stars = kit::make_box(in_parent, "star", in_pos, {150.0f, 30.0f})->add_component<ns_pic::star_list>();
  stars->set_sprite_normal(engine::sprites::get("star"));
  // The five stars are centred on the box: i from 0 to 4 gives x of -60, -30, 0, 30 and 60. At 28
  // wide they leave gaps of 2 and span -74 to 74, inside the 150 of the box. A different count
  // needs a new start value to stay centred.
  for (int i = 0; i < 5; ++i) {
    auto* s =
        kit::make_box(&stars->game_obj(), "star_item", {-60.0f + 30.0f * static_cast<float>(i), 0.0f}, {28.0f, 28.0f})
            ->add_component<ns_pic::star_item>();
    s->set_img(s->game_obj().add_component<engine::ui::image>());
    stars->add_item(s);
  }
  return stars;
}

ns_pic::property* make_property(game_object* in_parent, vec2 in_pos) {
  auto* obj = kit::make_box(in_parent, "property", in_pos, {40.0f, 40.0f});
  auto* p = obj->add_component<ns_pic::property>();
  // The component is given the very box it sits on as its transform object.
  p->set_transform_obj(obj);
  return p;
}

// No pointers are handed to tab_abstract, so the names "txt" and "img_check" are the link this
// builder leaves to the label and the check mark. The tab in build_manage uses the same two names;
// change them together.
void make_tab(game_object* in_parent, const char* in_name, vec2 in_pos) {
  auto* obj = kit::make_box(in_parent, in_name, in_pos, {140.0f, 50.0f});
  obj->add_component<engine::ui::image>();
  obj->add_component<engine::ui::button>();
  kit::make_text(obj, "txt", {0.0f, 0.0f}, {130.0f, 40.0f}, kit::CENTRED);
  kit::make_image(obj, "img_check", {0.0f, -21.0f}, {136.0f, 8.0f});
  obj->add_component<tab_abstract>();
}

manage::overview::info* make_info(game_object* in_panel) {
  auto* block = kit::make_box(in_panel, "info", {0.0f, 200.0f}, {460.0f, 250.0f});
  auto* pic = kit::make_image(block, "img_pic", {-140.0f, -20.0f}, {140.0f, 140.0f});
  auto* name = kit::make_text(block, "txt_name", {0.0f, 90.0f}, {440.0f, 40.0f}, kit::CENTRED);
  // The text starts where the picture ends: the picture covers x from -210 to -70 and the text -70
  // to 210. Widening either makes them overlap.
  auto* info_text = kit::make_text(block, "txt_info", {70.0f, -20.0f}, {280.0f, 140.0f});
  auto* stars = make_stars(block, {-140.0f, -105.0f});
  auto* symbol = make_property(block, {-200.0f, 40.0f});
  auto* i = block->add_component<manage::overview::info>();
  i->set_widgets(pic, stars, name, info_text, symbol);
  return i;
}

namespace mo = manage::overview;

void make_info_page(game_object* in_panel) {
  // The info, level-up and awakening pages share this position and size, so they lie on top of
  // each other unless only one is active.
  auto* page = kit::make_box(in_panel, "part_info", {0.0f, -160.0f}, {460.0f, 340.0f});
  auto* have = kit::make_text(page, "txt_ability_have", {0.0f, 100.0f}, {440.0f, 120.0f});
  auto* box = kit::make_box(page, "skill_desc", {0.0f, -70.0f}, {440.0f, 180.0f});
  auto* desc = box->add_component<mo::skill_desc>();
  desc->set_txt_desc(kit::make_text(box, "txt_desc", {0.0f, 0.0f}, {440.0f, 180.0f}));
  page->add_component<mo::part_info>()->set_widgets(desc, have);
}

// The page's own button and the grow-all button have different targets: the first reports to the
// part, the second to the overview, which is why the overview is passed in.
void make_levelup_page(game_object* in_panel, mo::overview* in_overview) {
  auto* page = kit::make_box(in_panel, "part_levelup", {0.0f, -160.0f}, {460.0f, 340.0f});
  auto* part = page->add_component<mo::part_levelup>();
  auto* title = kit::make_text(page, "txt_title", {0.0f, 150.0f}, {440.0f, 36.0f}, kit::CENTRED);
  // The two columns cover x from -220 to -10 and from 10 to 220, leaving a gap of 20 between the
  // current and the next level.
  auto* current = kit::make_text(page, "txt_ability_current", {-115.0f, 70.0f}, {210.0f, 120.0f});
  auto* next = kit::make_text(page, "txt_ability_next", {115.0f, 70.0f}, {210.0f, 120.0f});
  auto* help = kit::make_text(page, "txt_help", {0.0f, -30.0f}, {440.0f, 40.0f});
  // Built by hand, without a click handler: part_levelup::init subscribes to the button's
  // event_touch and writes its title.
  auto* btn_obj = kit::make_box(page, "btn_levelup", {-110.0f, -120.0f}, {200.0f, 80.0f});
  btn_obj->add_component<engine::ui::image>();
  auto* btn = btn_obj->add_component<btn_buy_continuity>();
  btn->set_widgets(kit::make_image(btn_obj, "img_cost", {-70.0f, -16.0f}, {26.0f, 26.0f}),
                   kit::make_text(btn_obj, "txt_cost", {16.0f, -16.0f}, {150.0f, 30.0f}, kit::MIDDLE_LEFT));
  btn->set_txt_title(kit::make_text(btn_obj, "txt_title", {0.0f, 16.0f}, {190.0f, 30.0f}, kit::CENTRED));
  auto* all = kit::make_button(page, "btn_levelup_all", {110.0f, -120.0f}, in_overview, &mo::overview::onGrowAllClick,
                               {200.0f, 80.0f});
  // The part receives the grow-all button just to show or hide it; its click goes to the overview.
  part->set_widgets(title, current, next, help, btn, all);
}

void make_awakening_page(game_object* in_panel, mo::overview* in_overview) {
  auto* page = kit::make_box(in_panel, "part_awakening", {0.0f, -160.0f}, {460.0f, 340.0f});
  auto* part = page->add_component<mo::part_awakening>();
  mo::part_awakening::widgets w;
  w.txt_title = kit::make_text(page, "txt_title", {0.0f, 150.0f}, {440.0f, 36.0f}, kit::CENTRED);
  auto* single_obj = kit::make_box(page, "desc_single", {0.0f, 60.0f}, {440.0f, 140.0f});
  w.single = single_obj->add_component<mo::desc_single>();
  w.single->set_txt(kit::make_text(single_obj, "txt", {0.0f, 0.0f}, {440.0f, 140.0f}));
  // Takes the same place as desc_single, so the page has to show one of the two at a time.
  auto* double_obj = kit::make_box(page, "desc_double", {0.0f, 60.0f}, {440.0f, 140.0f});
  w.twin = double_obj->add_component<mo::desc_double>();
  w.twin->set_widgets(kit::make_text(double_obj, "txt_current", {-115.0f, 0.0f}, {210.0f, 140.0f}),
                      kit::make_text(double_obj, "txt_next", {115.0f, 0.0f}, {210.0f, 140.0f}));
  w.txt_help = kit::make_text(page, "txt_help", {0.0f, -30.0f}, {440.0f, 40.0f});
  // The part is the click target here, so it is added to the page before this button is made.
  auto* btn = kit::make_button(page, "btn_awakening", {-110.0f, -120.0f}, part, &mo::part_awakening::onAwakeningClick,
                               {200.0f, 80.0f});
  // btn_buy joins the button on the same object and takes that object's image as its first widget.
  // This relies on make_button having put an image there.
  w.btn_awakening = btn->game_obj().add_component<btn_buy>();
  w.btn_awakening->set_widgets(btn->game_obj().get_component<engine::ui::image>(),
                               kit::make_image(&btn->game_obj(), "img_cost", {-70.0f, -16.0f}, {26.0f, 26.0f}),
                               kit::make_text(&btn->game_obj(), "txt_cost", {16.0f, -16.0f}, {150.0f, 30.0f}, kit::MIDDLE_LEFT));
  w.btn_awakening->set_txt_title(kit::make_text(&btn->game_obj(), "txt_title", {0.0f, 16.0f}, {190.0f, 30.0f}, kit::CENTRED));
  w.btn_awakening_all = kit::make_button(page, "btn_awakening_all", {110.0f, -120.0f}, in_overview,
                                         &mo::overview::onGrowAllClick, {200.0f, 80.0f});
  part->set_widgets(w);
}

mo::overview* make_overview(game_object* in_contents) {
  auto* panel = kit::make_box(in_contents, "overview", {-290.0f, -20.0f}, {480.0f, 680.0f});
  panel->add_component<engine::ui::image>()->set_color(engine::color(0.05f, 0.05f, 0.1f, 0.9f));
  auto* info_block = make_info(panel);
  auto* tab = kit::make_box(panel, "tab", {0.0f, 45.0f}, {460.0f, 56.0f});
  // Tabs 140 wide at -150, 0 and 150 leave gaps of 10 and span -220 to 220 within the 460 of the
  // row. The item names pair with the page names: item_levelup with part_levelup, and so on.
  make_tab(tab, "item_info", {-150.0f, 0.0f});
  make_tab(tab, "item_levelup", {0.0f, 0.0f});
  make_tab(tab, "item_awakening", {150.0f, 0.0f});
  // The overview is made before its pages so that the grow-all buttons can name it; it finds
  // its tabs and pages when it wakes, after the whole template is wired.
  auto* p = panel->add_component<mo::overview>();
  p->set_overview_info(info_block);
  make_info_page(panel);
  make_levelup_page(panel, p);
  make_awakening_page(panel, p);
  kit::make_button(panel, "btn_close", {190.0f, 310.0f}, p, &mo::overview::onCloseClick, {60.0f, 50.0f});
  return p;
}

void make_page(game_object* in_contents) {
  // soldier_manage::init looks this page up by the name "part_manage". It covers x from -30 to
  // 530, while the party and overview panels cover -530 to -50, so a gap of 20 parts the two
  // halves and 30 stays free at each side of the 1120 wide popup.
  auto* page = kit::make_box(in_contents, "part_manage", {250.0f, -40.0f}, {560.0f, 600.0f});
  auto* sort_obj = kit::make_box(page, "sort_list", {170.0f, 270.0f}, {200.0f, 50.0f});
  sort_obj->add_component<engine::ui::image>();
  auto* dropdown = sort_obj->add_component<engine::ui::dropdown>();
  // The sorter and its dropdown live on the same object, and the page is given the sorter, not the
  // dropdown.
  auto* sort = sort_obj->add_component<ns_soldier::sort_soldier>();
  sort->set_dropdown(dropdown);
  // Four cells of 126 take 504 of the 540 units across, so a fifth does not fit.
  auto* cells =
      kit::make_list<manage::manage::list>(page, soldier_templates::MANAGE_ITEM, {0.0f, -30.0f}, {540.0f, 520.0f});
  page->add_component<manage::manage::part_manage>()->set_widgets(cells, sort);
}

void build_ingame_item(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  // Only the size is set; the horizontal layout group of the strip places these cells, unlike the
  // two other templates, which set their own anchors.
  rt.set_size_delta({90.0f, 110.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.35f));
  auto* btn = root.add_component<engine::ui::button>();
  auto* icon = root.add_component<ns_soldier::ingame_list::soldier_ingame_item>();
  ns_soldier::ingame_list::soldier_ingame_item::widgets w;
  w.img_pic = kit::make_image(&root, "img_pic", {0.0f, 10.0f}, {80.0f, 80.0f});
  // The picture and the gauge both cover the middle of the cell. With their raycasts off, a tap
  // there reaches the button on the root.
  w.img_pic->set_raycast_target(false);
  w.txt_lv = kit::make_text(&root, "txt_lv", {-20.0f, -42.0f}, {50.0f, 24.0f}, kit::CENTRED);
  w.txt_awakening = kit::make_text(&root, "txt_awakening", {25.0f, -42.0f}, {40.0f, 24.0f}, kit::CENTRED);
  w.star = make_stars(&root, {0.0f, 44.0f});
  w.property = make_property(&root, {-30.0f, 30.0f});
  auto* gauge_obj = kit::make_box(&root, "cooltime", {0.0f, 10.0f}, {80.0f, 80.0f});
  auto* gauge_img = gauge_obj->add_component<engine::ui::image>();
  gauge_img->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.5f));
  // A filled radial image can darken part of the circle, so the half transparent gauge shows the
  // cooldown as a sweep over the picture, which has the same place and size.
  gauge_img->set_type(engine::ui::image_type::filled);
  gauge_img->set_fill_method(engine::ui::fill_method::radial360);
  gauge_img->set_raycast_target(false);
  w.cooltime = gauge_obj->add_component<ns_soldier::ingame_list::skill_cooltime>();
  w.cooltime->set_img_gauge(gauge_img);
  icon->set_widgets(w);
  // Captured as a ref and tested on each click, so the handler does not depend on a raw pointer to
  // the item.
  engine::ref<ns_soldier::ingame_list::soldier_ingame_item> target(icon);
  btn->on_click().add([target] {
    if (target) target->onClick();
  });
}

}  // namespace

game_object* soldier_templates::build_ingame_list(game_object* in_parent, vec2 in_pos) {
  // The strip is as high as a cell, 110, and three cells of 90 take 270 of its 300 units.
  auto* obj = kit::make_box(in_parent, "soldier_ingame_list", in_pos, {300.0f, 110.0f});
  obj->add_component<engine::ui::horizontal_layout_group>();
  auto* list = obj->add_component<ns_soldier::ingame_list::soldier_ingame_list>();
  // No cells are made here; the list just learns which template and which team to use.
  list->set_item_template(INGAME_ITEM);
  list->set_team(ns_team::team_enum::team_type::MY_TEAM);
  return obj;
}

void soldier_templates::build_manage(game_object& root) {
  auto* window = kit::make_popup_window(root, {1120.0f, 760.0f});
  // The popup component is added early because the surface, the controller link and the close
  // button below all need it.
  auto* p = root.add_component<manage::soldier_manage>();
  auto* contents = kit::make_box(&root, "contents", {0.0f, 0.0f}, {1120.0f, 760.0f});
  // The contents' own surface: a tap there leaves the deploy modes.
  auto* surface = kit::make_box(contents, "contents_bg", {0.0f, 0.0f}, {1120.0f, 760.0f});
  // Alpha 0 keeps the surface unseen while still giving the button an area to tap. It is the first
  // child of the contents, so the tab, the page and the panels made after it lie above it and take
  // their own taps.
  surface->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.0f));
  auto* surface_btn = surface->add_component<engine::ui::button>();
  engine::ref<manage::soldier_manage> self(p);
  surface_btn->on_click().add([self] {
    if (self) self->onContentsClick();
  });
  auto* tab = kit::make_box(contents, "tab", {100.0f, 320.0f}, {300.0f, 64.0f});
  // The names "tab" and "item_manage" are the ones soldier_manage::init searches for; without them
  // the popup gets no tab.
  auto* tab_obj = kit::make_box(tab, "item_manage", {0.0f, 0.0f}, {170.0f, 56.0f});
  tab_obj->add_component<engine::ui::image>();
  tab_obj->add_component<engine::ui::button>();
  kit::make_text(tab_obj, "txt", {0.0f, 0.0f}, {160.0f, 46.0f}, kit::CENTRED);
  kit::make_image(tab_obj, "img_check", {0.0f, -24.0f}, {166.0f, 8.0f});
  tab_obj->add_component<tab_abstract>();
  make_page(contents);
  auto* party = make_party(contents);
  // Made after the party panel, so it lies above it in the area they share.
  auto* overview = make_overview(contents);
  // The box has no image and no real size; it is there to carry the controller, which needs both
  // panels to exist first.
  auto* control_obj = kit::make_box(contents, "controller", {0.0f, 0.0f}, {1.0f, 1.0f});
  auto* control = control_obj->add_component<manage::controller>();
  control->set_widgets(overview, party);
  // soldier_manage::init checks the controller for null, so it has to be set before the popup
  // initialises.
  p->set_controller(control);
  // onCloseClick is named through the popup base class, and the cast gives make_button a target of
  // that same type.
  kit::make_button(window, "btn_close", {520.0f, 350.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
}

// Must run before a list asks for its cells: make_page uses MANAGE_ITEM, make_party PARTY_ITEM and
// build_ingame_list INGAME_ITEM. The popup and the strip are not registered here; their builders
// are called directly.
void soldier_templates::register_all() {
  engine::templates::add(MANAGE_ITEM, build_item);
  engine::templates::add(PARTY_ITEM, build_party_item);
  engine::templates::add(INGAME_ITEM, build_ingame_item);
}
