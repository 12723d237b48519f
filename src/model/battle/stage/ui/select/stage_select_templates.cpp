/*
 * Builds the popup's widget tree and the rows of its three lists in code. register_all files each
 * row builder under a key, and stage_select::build passes the same keys to the lists, so the rows
 * must be registered before a list makes its first one. Each builder adds the component, creates
 * its child widgets and hands them over through set_widgets. Level and chapter rows get a click
 * button from bind_click; reward rows do not.
 */
#include "src/model/battle/stage/ui/select/stage_select_templates.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/model/battle/stage/ui/select/stage_select.h"
#include "src/services/game/lang_mgr.h"
#include "src/model/player/ui/player_templates.h"

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;
namespace sel = ns_stage::select;

// The alpha of 0.5 keeps a row readable where the mark covers it.
constexpr engine::color SELECT_COLOR{1.0f, 0.8f, 0.2f, 0.5f};

engine::ui::text* make_label(game_object* in_parent, const char* in_name, vec2 in_pos, vec2 in_size, int in_px) {
  auto* txt = kit::make_text(in_parent, in_name, in_pos, in_size);
  txt->set_font_size(in_px);
  txt->set_alignment(engine::ui::text_anchor::middle_center);
  return txt;
}

// The row's own button, calling the row while it lives.
template <class Row>
void bind_click(game_object& in_root, Row* in_row) {
  engine::ref<Row> target(in_row);
  in_root.add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onClick();
  });
}

engine::ui::image* make_select_mark(game_object& in_root, vec2 in_size) {
  auto* mark = kit::make_image(&in_root, "img_select", {0.0f, 0.0f}, in_size);
  mark->set_color(SELECT_COLOR);
  // The mark is as large as the row, so it is kept out of hit testing and taps land on the row's
  // own image.
  mark->set_raycast_target(false);
  return mark;
}

// A cell of a grid list: the list lays its cells out from its top left corner, each cell by its
// own top left corner.
void grid_cell(game_object& root, vec2 in_size) {
  // With both anchors on the same point, the size delta is the cell's actual size; with stretched
  // anchors it would be added to the parent's size.
  auto& rt = engine::ui::rect_transform::of(root);
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
  rt.set_size_delta(in_size);
}

void build_level_item(game_object& root) {
  // The two labels just meet: the title at 22 with height 36 reaches down to 4, and the
  // description at -18 with height 44 reaches up to 4. Making either taller means moving it too.
  constexpr vec2 size{240.0f, 90.0f};
  engine::ui::rect_transform::of(root).set_size_delta(size);
  root.add_component<engine::ui::image>()->set_color(engine::color(0.2f, 0.2f, 0.3f, 1.0f));
  auto* row = root.add_component<sel::level::item>();
  row->set_widgets(make_label(&root, "txt_title", {0.0f, 22.0f}, {230.0f, 36.0f}, 22),
                   make_label(&root, "txt_desc", {0.0f, -18.0f}, {230.0f, 44.0f}, 16), make_select_mark(root, size));
  bind_click(root, row);
}

void build_chapter_item(game_object& root) {
  // Four cells take 472 of the chapter list's 480 width. A cell wider than 120 would no longer fit
  // four to a line.
  constexpr vec2 size{118.0f, 100.0f};
  grid_cell(root, size);
  root.add_component<engine::ui::image>()->set_color(engine::color(0.2f, 0.3f, 0.2f, 1.0f));
  auto* row = root.add_component<sel::chapter::item>();
  sel::chapter::item::widgets w;
  w.txt_title = make_label(&root, "txt_title", {0.0f, 36.0f}, {112.0f, 24.0f}, 16);
  w.img_vorun = kit::make_image(&root, "img_vorun", {0.0f, 2.0f}, {50.0f, 44.0f});
  w.img_vorun->set_raycast_target(false);
  auto* complete = kit::make_image(&root, "obj_complete", {40.0f, 20.0f}, {24.0f, 24.0f});
  complete->set_color(engine::color(0.3f, 0.9f, 0.3f, 1.0f));
  complete->set_raycast_target(false);
  // The row gets the game object of the check mark, not its image.
  w.obj_complete = &complete->game_obj();
  w.img_select = make_select_mark(root, size);
  w.txt_chapter = make_label(&root, "txt_chapter", {0.0f, -36.0f}, {112.0f, 24.0f}, 14);
  row->set_widgets(w);
  bind_click(root, row);
}

void build_reward_item(game_object& root) {
  // Two cells take 240 of the reward list's 250 width, so the grid has room for two to a line.
  constexpr vec2 size{120.0f, 120.0f};
  grid_cell(root, size);
  // The row itself takes no taps, so its image is not a raycast target; only the collection card
  // below gets a button here.
  root.add_component<engine::ui::image>()->set_raycast_target(false);
  auto* row = root.add_component<sel::reward::item>();
  // Gold and stones.
  auto* goods_obj = kit::make_box(&root, "pic_goods", {0.0f, 0.0f}, {110.0f, 110.0f});
  // Starts inactive; item::set_pic shows it when the reward is of type GOODS.
  goods_obj->set_active(false);
  auto* goods = goods_obj->add_component<ns_pic::pic_goods>();
  goods->set_img_pic(kit::make_image(goods_obj, "img_pic", {0.0f, 10.0f}, {80.0f, 80.0f}));
  goods->set_txt_name(make_label(goods_obj, "txt_name", {0.0f, -45.0f}, {110.0f, 20.0f}, 14));
  // The chapter's collection card.
  auto* card_obj = kit::make_box(&root, "pic_collection", {0.0f, 0.0f}, {110.0f, 110.0f});
  card_obj->set_active(false);
  auto* card = card_obj->add_component<ns_pic::pic_collection>();
  // Fully transparent, this image draws nothing but gives the card's button an area to be hit on.
  card_obj->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.0f));
  card->set_btn(card_obj->add_component<engine::ui::button>());
  card->set_is_overview(true);
  card->set_img_pic(kit::make_image(card_obj, "img_pic", {0.0f, 10.0f}, {80.0f, 80.0f}));
  card->set_txt_name(make_label(card_obj, "txt_name", {0.0f, -45.0f}, {110.0f, 20.0f}, 14));
  card->set_txt_desc(make_label(card_obj, "txt_desc", {0.0f, -60.0f}, {110.0f, 20.0f}, 12));
  card->set_txt_lv(make_label(card_obj, "txt_lv", {0.0f, 45.0f}, {110.0f, 20.0f}, 12));
  card->set_txt_count(make_label(card_obj, "txt_count", {30.0f, -30.0f}, {50.0f, 20.0f}, 12));
  // A weapon or an accessory.
  ns_pic::pic_equipment* equipment = player_templates::make_pic_equipment(&root);
  // Scaling shrinks the whole equipment picture with its children, which a smaller size delta on
  // the root alone would not do for their text.
  equipment->game_obj().transform().set_local_scale({0.55f, 0.55f, 1.0f});
  engine::ui::rect_transform::of(equipment->game_obj()).set_anchored_position({0.0f, 0.0f});  // inside its cell
  row->set_widgets(card, goods, equipment);
}

}  // namespace

void stage_select_templates::register_all() {
  // Each key must lead to the builder that adds the row component its list works with, such as
  // level::item for the level list.
  engine::templates::add(LEVEL_ITEM, build_level_item);
  engine::templates::add(CHAPTER_ITEM, build_chapter_item);
  engine::templates::add(REWARD_ITEM, build_reward_item);
}

namespace ns_stage::select {

void stage_select::build(engine::game_object& in_root) {
  const lang_mgr& l = lang_mgr::instance();
  auto* window = kit::make_popup_window(in_root, {1120.0f, 660.0f});
  // Added before the buttons, because the close and select buttons are both bound to this object.
  auto* p = in_root.add_component<stage_select>();
  make_label(window, "txt_title", {0.0f, 290.0f}, {600.0f, 50.0f}, 30)->set_text(l.get_text("STAGE_SELECT_TITLE"));
  // onCloseClick belongs to the base class, so the pointer is cast to give object and member
  // function the same class.
  kit::make_button(window, "btn_close", {480.0f, 290.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  // Collects the parts as they are built. The three columns share a window that spans -560 to 560:
  // levels take -545 to -295, chapters -260 to 220 and rewards 270 to 530, so widening one means
  // shifting its neighbours.
  widgets w;

  // The levels down the left side.
  auto* level_obj = kit::make_box(window, "level", {-420.0f, 10.0f}, {250.0f, 480.0f});
  w.level = level_obj->add_component<level::part_level>();
  auto* level_list =
      kit::make_list<level::list>(level_obj, stage_select_templates::LEVEL_ITEM, {0.0f, 0.0f}, {250.0f, 480.0f});
  w.level->set_list(level_list);

  // The chapters of the chosen level in the middle, four to a line.
  auto* chapter_obj = kit::make_box(window, "chapter", {-20.0f, 10.0f}, {480.0f, 480.0f});
  w.chapter = chapter_obj->add_component<chapter::part_chapter>();
  auto* chapter_list =
      kit::make_list<chapter::list>(chapter_obj, stage_select_templates::CHAPTER_ITEM, {0.0f, 0.0f}, {480.0f, 480.0f});
  w.chapter->set_list(chapter_list);

  // The chapter's rewards on the right.
  auto* reward_obj = kit::make_box(window, "reward", {400.0f, 60.0f}, {260.0f, 380.0f});
  w.reward = reward_obj->add_component<reward::part_reward>();
  // The title covers 145 to 185 within the box, and the list below it, at -20 with height 320,
  // ends at 140, which leaves a gap of 5.
  auto* reward_title = make_label(reward_obj, "txt_title", {0.0f, 165.0f}, {260.0f, 40.0f}, 18);
  auto* reward_list =
      kit::make_list<reward::list>(reward_obj, stage_select_templates::REWARD_ITEM, {0.0f, -20.0f}, {250.0f, 320.0f});
  w.reward->set_widgets(reward_title, reward_list);

  // The stage counter and the select button under the rewards.
  auto* input_obj = kit::make_box(window, "stage_input", {400.0f, -180.0f}, {260.0f, 60.0f});
  // The counter spans -210 to -150, between the reward box that ends at -130 and the select button
  // that starts at -230.
  w.input = input_obj->add_component<stage_input>();
  // Makes a button without a handler, since stage_input::init subscribes to its event_touch. At
  // 100 to either side and 56 wide, the buttons reach in to 72, just clear of the label's edge at
  // 70.
  auto make_hold = [&](const char* in_name, float in_x, const char* in_label) {
    auto* obj = kit::make_box(input_obj, in_name, {in_x, 0.0f}, {56.0f, 56.0f});
    obj->add_component<engine::ui::image>()->set_color(engine::color(0.3f, 0.3f, 0.5f, 1.0f));
    make_label(obj, "Text", {0.0f, 0.0f}, {50.0f, 50.0f}, 28)->set_text(in_label);
    return obj->add_component<btn_continuity>();
  };
  btn_continuity* sub = make_hold("btn_sub", -100.0f, "-");
  btn_continuity* add = make_hold("btn_add", 100.0f, "+");
  w.input->set_widgets(make_label(input_obj, "txt", {0.0f, 0.0f}, {140.0f, 50.0f}, 22), sub, add);
  auto* select = kit::make_button(window, "btn_select", {400.0f, -260.0f}, p, &stage_select::onSelectClick);
  engine::ui::rect_transform::of(select->game_obj()).set_size_delta({300.0f, 60.0f});
  // Sits on the same object as the click button and gives refresh_btn_select something to write
  // the label through.
  w.btn_select = select->game_obj().add_component<btn_common>();
  // Comes last because set_widgets copies the pointers out of w; one filled in afterwards would
  // never reach the popup.
  p->set_widgets(w);
}

}  // namespace ns_stage::select
