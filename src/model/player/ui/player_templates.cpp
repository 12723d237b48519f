/*
 * Builds the object trees of the reward popups, the goods help, the goods bar, the slots and the
 * drops in code, and registers a builder for each under its template path. A builder receives the
 * root object, adds children and components to it, then wires the widget pointers into the
 * component that drives them. The picture helpers serve two callers: the single result popup here,
 * and other views through the static methods of player_templates. Positions are offsets from the
 * parent's centre, with y pointing up, and the pieces are placed by fixed numbers, so resizing a
 * box means recalculating its children.
 */
#include "src/model/player/ui/player_templates.h"

#include <string>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/framework/tween/tween_alpha.h"
#include "src/framework/tween/tween_value.h"
#include "src/services/app/ui/btn/btn_common.h"
#include "src/services/app/ui/pic/pic_armor.h"
#include "src/services/app/ui/pic/pic_equipment.h"
#include "src/services/app/ui/pic/pic_soldier.h"
#include "src/services/app/ui/pic/property.h"
#include "src/framework/widget/count_card.h"
#include "src/framework/widget/star_item.h"
#include "src/framework/widget/star_list.h"
#include "src/model/battle/stage/ui/reward_drop_list.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/layer_enum.h"
#include "src/model/player/ui/goods/controller.h"
#include "src/model/player/ui/goods/goods_berserker_stone.h"
#include "src/model/player/ui/goods/goods_blackball.h"
#include "src/model/player/ui/goods/goods_dark_slime.h"
#include "src/model/player/ui/goods/goods_equipment_stone.h"
#include "src/model/player/ui/goods/goods_gold.h"
#include "src/model/player/ui/goods/goods_hero_stone.h"
#include "src/model/player/ui/goods/goods_key.h"
#include "src/model/player/ui/goods/goods_key_dungeon_dwarf.h"
#include "src/model/player/ui/goods/goods_key_dungeon_flame.h"
#include "src/model/player/ui/goods/goods_key_dungeon_gate.h"
#include "src/model/player/ui/goods/goods_key_dungeon_vorun.h"
#include "src/model/player/ui/goods/goods_key_pvp_basic.h"
#include "src/model/player/ui/goods/goods_lucky_bag.h"
#include "src/model/player/ui/goods/goods_mileage.h"
#include "src/model/player/ui/goods/goods_pumpkin.h"
#include "src/model/player/ui/goods/goods_santa_slime.h"
#include "src/model/player/ui/goods/goods_skill_stone.h"
#include "src/model/player/ui/goods/goods_starstone.h"
#include "src/model/player/ui/goods/slot.h"
#include "src/model/player/ui/goods/slot2.h"
#include "src/model/player/ui/goods/slot3.h"
#include "src/model/player/ui/goods_help/goods_help.h"
#include "src/model/player/ui/reward_obj/reward_obj_blackball.h"
#include "src/model/player/ui/reward_obj/reward_obj_dark_slime.h"
#include "src/model/player/ui/reward_obj/reward_obj_lucky_bag.h"
#include "src/model/player/ui/reward_obj/reward_obj_normal.h"
#include "src/model/player/ui/reward_obj/reward_obj_pumpkin.h"
#include "src/model/player/ui/reward_obj/reward_obj_santa_slime.h"
#include "src/model/player/ui/take_result/item.h"
#include "src/model/player/ui/take_result/list.h"
#include "src/model/player/ui/take_result/reward_take_result.h"
#include "src/model/player/ui/take_result/reward_take_result_single.h"
#include "src/model/player/util_str.h"

namespace {

using engine::game_object;
using engine::vec2;

using kit = popup_template_kit;

// The popup's close button at the window's upper right.
void make_close_button(game_object* window, ns_popup::popup* owner, vec2 pos) {
  // The owner is taken as the base popup, so each popup class built here can pass itself. The
  // position depends on the window: in the 640 x 560 one, {260, 240} lies 60 px in from the right
  // edge and 40 px below the top.
  kit::make_button(window, "btn_close", pos, owner, &ns_popup::popup::onCloseClick);
}

ns_pic::star_list* make_stars(game_object* parent) {
  auto* stars = kit::make_box(parent, "star_list", {0.0f, -70.0f}, {150.0f, 30.0f})->add_component<ns_pic::star_list>();
  stars->set_sprite_normal(engine::sprites::get("star"));
  for (int i = 0; i < 5; ++i) {
    // The five centres fall at -60, -30, 0, 30 and 60. With stars 28 px wide the row runs from -74
    // to 74, just inside the 150 px box; a sixth star would need a wider box and a new starting
    // offset.
    auto* s = kit::make_box(&stars->game_obj(), "star", {-60.0f + 30.0f * static_cast<float>(i), 0.0f}, {28.0f, 28.0f})
                  ->add_component<ns_pic::star_item>();
    s->set_img(s->game_obj().add_component<engine::ui::image>());
    // Added from left to right, so the order in the list matches the order on the screen.
    stars->add_item(s);
  }
  return stars;
}

ns_pic::count_card* make_count(game_object* parent) {
  // Upper right of a 200 px picture: the card covers x from 10 to 90, clear of the property mark,
  // which covers -90 to -50 at the same height.
  auto* card = kit::make_box(parent, "count_card", {50.0f, 70.0f}, {80.0f, 30.0f})->add_component<ns_pic::count_card>();
  card->set_txt(kit::make_text(&card->game_obj(), "txt", {0.0f, 0.0f}, {80.0f, 30.0f}, kit::CENTRED));
  return card;
}

ns_pic::property* make_property(game_object* parent) {
  auto* obj = kit::make_box(parent, "property", {-70.0f, 70.0f}, {40.0f, 40.0f});
  auto* p = obj->add_component<ns_pic::property>();
  // The transform handed over is the box the component itself sits on, not a child of it.
  p->set_transform_obj(obj);
  return p;
}

engine::ui::button* make_pic_button(game_object* obj) {
  // Alpha 0 gives the button a surface over the whole picture without drawing anything on top of
  // it.
  obj->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.0f));
  return obj->add_component<engine::ui::button>();
}

// The item pictures the single result shows, hidden until the reward's type asks for one.
ns_pic::pic_soldier* make_pic_soldier(game_object* parent) {
  auto* obj = kit::make_box(parent, "pic_soldier", {0.0f, 40.0f}, {200.0f, 200.0f});
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_soldier>();
  pic->set_btn(make_pic_button(obj));
  // The unit's box covers y from -100 to 60, so it stands on the lower edge of the 200 px picture
  // and leaves the space above it for the level text and the marks.
  pic->set_transform_unit(kit::make_box(obj, "unit", {0.0f, -20.0f}, {160.0f, 160.0f}));
  pic->set_obj_equip(kit::make_box(obj, "obj_equip", {70.0f, -70.0f}, {30.0f, 30.0f}));
  pic->set_txt_lv(kit::make_text(obj, "txt_lv", {0.0f, 90.0f}, {200.0f, 30.0f}, kit::CENTRED));
  pic->set_count_card(make_count(obj));
  pic->set_property_widget(make_property(obj));
  pic->set_star_list(make_stars(obj));
  return pic;
}

ns_pic::pic_equipment* make_pic_equipment_in(game_object* parent) {
  auto* obj = kit::make_box(parent, "pic_equipment", {0.0f, 40.0f}, {200.0f, 200.0f});
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_equipment>();
  pic->set_btn(make_pic_button(obj));
  // Equipment is drawn as a flat image, where the soldier and the armour get a plain box to hold a
  // unit.
  pic->set_img_pic(kit::make_image(obj, "img_pic", {0.0f, 0.0f}, {160.0f, 160.0f}));
  pic->set_obj_equip(kit::make_box(obj, "obj_equip", {70.0f, -70.0f}, {30.0f, 30.0f}));
  pic->set_txt_lv(kit::make_text(obj, "txt_lv", {0.0f, 90.0f}, {200.0f, 30.0f}, kit::CENTRED));
  pic->set_txt_grade(kit::make_text(obj, "txt_grade", {-80.0f, 90.0f}, {40.0f, 30.0f}, kit::CENTRED));
  pic->set_count_card(make_count(obj));
  pic->set_property_widget(make_property(obj));
  pic->set_star_list(make_stars(obj));
  // Lower left, mirroring the equipped mark at {70, -70}, so both can show at once.
  pic->set_img_lock(kit::make_image(obj, "img_lock", {-70.0f, -70.0f}, {30.0f, 30.0f}));
  return pic;
}

ns_pic::pic_armor* make_pic_armor_in(game_object* parent) {
  auto* obj = kit::make_box(parent, "pic_armor", {0.0f, 40.0f}, {200.0f, 200.0f});
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_armor>();
  pic->set_btn(make_pic_button(obj));
  pic->set_obj_equip(kit::make_box(obj, "obj_equip", {70.0f, -70.0f}, {30.0f, 30.0f}));
  pic->set_txt_lv(kit::make_text(obj, "txt_lv", {0.0f, 90.0f}, {200.0f, 30.0f}, kit::CENTRED));
  // Centred 90 px below the middle, opposite the level text 90 px above it. An armour carries no
  // stars, cards or property mark, so the lower part is free for this line.
  pic->set_txt_help(kit::make_text(obj, "txt_help", {0.0f, -90.0f}, {200.0f, 30.0f}, kit::CENTRED));
  pic->set_transform_unit(kit::make_box(obj, "unit", {0.0f, -20.0f}, {160.0f, 160.0f}));
  // As large as the whole picture, unlike the small corner marks, so it covers the unit's box
  // completely.
  pic->set_obj_layer(kit::make_box(obj, "obj_layer", {0.0f, 0.0f}, {200.0f, 200.0f}));
  return pic;
}

// --- reward results ---

void build_reward_take_result_item(game_object& root) {
  engine::ui::rect_transform::of(root).set_size_delta({560.0f, 80.0f});
  // The row's background takes no taps, so they pass through to what lies behind the row.
  root.add_component<engine::ui::image>()->set_raycast_target(false);
  auto* row = root.add_component<ns_reward::take_result::item>();
  // The picture covers x from -265 to -195 and the text -180 to 260, which leaves a gap of 15 px
  // and keeps both inside the 560 px row.
  row->set_widgets(kit::make_image(&root, "img_reward", {-230.0f, 0.0f}, {70.0f, 70.0f}),
                   kit::make_text(&root, "txt", {40.0f, 0.0f}, {440.0f, 70.0f}, kit::MIDDLE_LEFT));
}

void build_reward_take_result(game_object& root) {
  auto* window = kit::make_popup_window(root, {640.0f, 560.0f});
  auto* p = root.add_component<ns_reward::take_result::reward_take_result>();
  // The list is given the row's template path rather than a built row. Its 580 px width leaves
  // room for the 560 px rows, and its 400 px height holds five rows of 80 px, spacing aside.
  auto* rows = kit::make_list<ns_reward::take_result::list>(window, player_templates::REWARD_TAKE_RESULT_ITEM,
                                                            {0.0f, 20.0f}, {580.0f, 400.0f});
  auto* help = kit::make_text(window, "txt_help", {0.0f, -220.0f}, {600.0f, 40.0f}, kit::CENTRED);
  make_close_button(window, p, {260.0f, 240.0f});
  p->set_widgets(rows, help);
}

void build_reward_take_result_single(game_object& root) {
  auto* window = kit::make_popup_window(root, {560.0f, 520.0f});
  auto* p = root.add_component<ns_reward::take_result::reward_take_result_single>();
  ns_reward::take_result::reward_take_result_single::widgets w;
  // This image and the three item pictures share the centre {0, 40} and the size 200 x 200, so
  // whichever is shown fills the same place. The item pictures start inactive and this one does
  // not; moving one means moving all four.
  w.img_reward = kit::make_image(window, "img_reward", {0.0f, 40.0f}, {200.0f, 200.0f});
  w.pic_soldier = make_pic_soldier(window);
  w.pic_equipment = make_pic_equipment_in(window);
  w.pic_armor = make_pic_armor_in(window);
  w.txt_reward = kit::make_text(window, "txt_reward", {0.0f, -120.0f}, {520.0f, 50.0f}, kit::CENTRED);
  w.txt_help = kit::make_text(window, "txt_help", {0.0f, -190.0f}, {520.0f, 40.0f}, kit::CENTRED);
  make_close_button(window, p, {220.0f, 220.0f});
  p->set_widgets(w);
}

// --- goods help ---

void build_goods_help(game_object& root) {
  auto* window = kit::make_popup_window(root, {600.0f, 440.0f});
  auto* p = root.add_component<ns_goods::help::goods_help>();
  ns_goods::help::goods_help::widgets w;
  w.txt_title = kit::make_text(window, "txt_title", {0.0f, 180.0f}, {520.0f, 50.0f}, kit::CENTRED);
  w.img_pic = kit::make_image(window, "img_pic", {0.0f, 80.0f}, {120.0f, 120.0f});
  w.txt_desc = kit::make_text(window, "txt_desc", {0.0f, -40.0f}, {540.0f, 110.0f});
  auto* action = kit::make_button(window, "btn_action", {0.0f, -160.0f}, p, &ns_goods::help::goods_help::onActionClick);
  // make_button has already wired the tap to onActionClick. btn_common joins the same object
  // because goods_help::set_btn writes the label through it.
  w.btn_action = action->game_obj().add_component<btn_common>();
  make_close_button(window, p, {260.0f, 180.0f});
  // The pointers are copied out of w at this call, so each field has to be filled before it. A
  // field left null makes the matching setter of goods_help return false.
  p->set_widgets(w);
}

// --- the goods bar ---

using goods = ns_goods::goods_enum::goods_type;

// A counter of the bar: the goods' picture, its amount text and a tap on the whole counter.
template <class Counter>
void make_counter(game_object* in_bar, ns_goods::controller* in_controller, goods in_type, int in_slot) {
  // The remainder wraps the row after eight counters: slot 0 is at x -600, slot 7 at 590, and slot
  // 8 back at -600 on the same height. Counters eight slots apart therefore start at the same
  // place.
  game_object* obj =
      kit::make_box(in_bar, Counter::TAG, {-600.0f + 170.0f * static_cast<float>(in_slot % 8), 0.0f}, {160.0f, 50.0f});
  obj->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.5f));
  auto* btn = obj->add_component<engine::ui::button>();
  auto* counter = obj->add_component<Counter>();
  counter->set_goods_type(in_type);
  // Named after its picture, so the stand-in drawn without art says which goods it counts.
  const std::string sprite = ns_goods::util_str::pic_name(in_type);
  // A goods without a picture name gets an image called "img_goods" and no sprite, so the counter
  // keeps its layout.
  auto* pic = kit::make_image(obj, sprite.empty() ? "img_goods" : sprite.c_str(), {-55.0f, 0.0f}, {44.0f, 44.0f});
  if (!sprite.empty()) pic->set_sprite(engine::sprites::get(sprite));
  auto* txt = kit::make_text(obj, "txt", {22.0f, 0.0f}, {110.0f, 44.0f}, kit::MIDDLE_LEFT);
  counter->set_txt(txt);
  // Decided at compile time, because set_tween is asked only of counters derived from
  // goods_normal. With a plain if, a counter class lacking that method would not compile.
  if constexpr (std::is_base_of_v<ns_goods::goods_normal, Counter>) {
    auto* tween = txt->game_obj().add_component<ns_tween::tween_value>();
    tween->set_txt(txt);
    tween->set_use_comma(true);
    counter->set_tween(tween);
  }
  // The handler keeps a ref and tests it at each tap, so a tap that comes after the counter is
  // gone does nothing; a captured raw pointer would dangle.
  engine::ref<Counter> target(counter);
  btn->on_click().add([target] {
    if (target) target->onClick();
  });
  // Comes last, so the bar receives a counter whose type, text and, where it has one, tween are
  // already set.
  in_controller->add_item(counter);
}

void build_goods_bar(game_object& root) {
  auto& rt = engine::ui::rect_transform::of(root);
  // Both anchors sit at the parent's top centre. The offset of -30 is half the 60 px height, so
  // with a centred pivot the bar's upper edge meets the parent's.
  rt.set_anchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rt.set_size_delta({1360.0f, 60.0f});
  rt.set_anchored_position({0.0f, -30.0f});
  auto* bar = root.add_component<ns_goods::controller>();
  // Counts up with each call below, so a counter inserted in the middle shifts the place of all
  // those after it.
  int slot = 0;
  make_counter<ns_goods::goods_gold>(&root, bar, goods::GOLD, slot++);
  make_counter<ns_goods::goods_starstone>(&root, bar, goods::STAR_STONE, slot++);
  make_counter<ns_goods::goods_equipment_stone>(&root, bar, goods::EQUIPMENT_STONE, slot++);
  make_counter<ns_goods::goods_hero_stone>(&root, bar, goods::HERO_STONE, slot++);
  make_counter<ns_goods::goods_skill_stone>(&root, bar, goods::SKILL_STONE, slot++);
  make_counter<ns_goods::goods_berserker_stone>(&root, bar, goods::BERSERKER_STONE, slot++);
  make_counter<ns_goods::goods_mileage>(&root, bar, goods::MILEAGE, slot++);
  make_counter<ns_goods::goods_key_dungeon_dwarf>(&root, bar, goods::KEY_DUNGEON_DWARF, slot++);
  make_counter<ns_goods::goods_key_dungeon_flame>(&root, bar, goods::KEY_DUNGEON_FLAME, slot++);
  make_counter<ns_goods::goods_key_dungeon_gate>(&root, bar, goods::KEY_DUNGEON_GATE, slot++);
  make_counter<ns_goods::goods_key_dungeon_vorun>(&root, bar, goods::KEY_DUNGEON_VORUN, slot++);
  make_counter<ns_goods::goods_key_pvp_basic>(&root, bar, goods::KEY_PVP_BASIC, slot++);
  make_counter<ns_goods::goods_santa_slime>(&root, bar, goods::SANTA_SLIME2, slot++);
  // The event goods have no names of their own: the unnamed types 14 to 17.
  make_counter<ns_goods::goods_pumpkin>(&root, bar, static_cast<goods>(14), slot++);
  make_counter<ns_goods::goods_blackball>(&root, bar, static_cast<goods>(15), slot++);
  make_counter<ns_goods::goods_lucky_bag>(&root, bar, static_cast<goods>(16), slot++);
  make_counter<ns_goods::goods_dark_slime>(&root, bar, static_cast<goods>(17), slot++);
  // All seventeen counters exist by now, and this list names just two of them. A goods needs a
  // counter above before listing it here can have anything to show.
  bar->set_show_list({goods::GOLD, goods::STAR_STONE});
  bar->set_is_use_visible_event(true);
}

void build_goods_key(game_object& root) {
  engine::ui::rect_transform::of(root).set_size_delta({160.0f, 50.0f});
  auto* key = root.add_component<ns_goods::goods_key>();
  // Same inner layout as a bar counter: the picture covers x from -77 to -33 and the text -33 to
  // 77, so they touch without overlapping. No button is added here.
  key->set_widgets(kit::make_image(&root, "img", {-55.0f, 0.0f}, {44.0f, 44.0f}),
                   kit::make_text(&root, "txt", {22.0f, 0.0f}, {110.0f, 44.0f}, kit::MIDDLE_LEFT));
}

// A slot: its picture, its amount below it and a tap on the whole slot.
template <class Slot>
void build_slot(game_object& root) {
  engine::ui::rect_transform::of(root).set_size_delta({100.0f, 120.0f});
  root.add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.4f));
  auto* btn = root.add_component<engine::ui::button>();
  // Slot has to offer set_widgets with an image and a text, and onClick; slot2 and slot3 inherit
  // both from slot_abstract.
  auto* slot = root.add_component<Slot>();
  // The picture covers y from -25 to 55 and the text -60 to -30, so the amount ends exactly at the
  // lower edge of the 120 px slot.
  slot->set_widgets(kit::make_image(&root, "img_pic", {0.0f, 15.0f}, {80.0f, 80.0f}),
                    kit::make_text(&root, "txt_value", {0.0f, -45.0f}, {100.0f, 30.0f}, kit::CENTRED));
  // Guarded like the tap in make_counter: the ref is tested before the slot is used.
  engine::ref<Slot> target(slot);
  btn->on_click().add([target] {
    if (target) target->onClick();
  });
}

// --- battle-field drops ---

// A drop's root: its sprite, its fade from opaque to clear and the drop component of its look.
template <class Drop>
Drop* build_drop(game_object& root, const char* in_sprite) {
  auto* renderer = root.add_component<engine::sprite_renderer>();
  renderer->set_sorting_layer_name(layer_enum::OBJ_TOP);
  // Null means the look has no fixed sprite, and the renderer is left without one.
  if (in_sprite) renderer->set_sprite(engine::sprites::get(in_sprite));
  auto* fade = root.add_component<ns_tween::tween_alpha>();
  fade->set_alpha_from(1.0f);
  fade->set_alpha_to(0.0f);
  // A quadratic ease-in starts slowly: halfway through the time the progress is 0.5 * 0.5 = 0.25,
  // so alpha is still 0.75 and three quarters of the fade fall in the second half.
  fade->set_ease_type(engine::ease_type::in_quad);
  auto* drop = root.add_component<Drop>();
  drop->set_tween_alpha(fade);
  return drop;
}

void build_reward_obj_normal(game_object& root) {
  auto* drop = build_drop<ns_reward::reward_obj_normal>(root, nullptr);
  // build_drop has just added this renderer, so the lookup finds it. This is the one look built
  // without a sprite and the one that is handed its renderer.
  drop->set_sprite_renderer(root.get_component<engine::sprite_renderer>());
}

std::string drop_path(const char* in_look) {
  // The pattern is reward_drop_list's own constant, so the registered paths follow any change to
  // it. "reward_obj_pumpkin" gives "prefab/reward/ingame/reward_obj_pumpkin".
  return lang_mgr::fill_placeholder(ns_scene_ingame::reward_drop_list::TEMPLATE_PATH, 0, in_look);
}

}  // namespace

ns_pic::pic_soldier* player_templates::make_pic_soldier(engine::game_object* in_parent) {
  // The leading :: is required: inside this member the plain name finds the member itself first,
  // and the call would recurse without end.
  return ::make_pic_soldier(in_parent);
}

ns_pic::pic_equipment* player_templates::make_pic_equipment(engine::game_object* in_parent) {
  // The helper's name differs from the member's, so this call needs no qualifier.
  return make_pic_equipment_in(in_parent);
}

ns_pic::star_list* player_templates::make_star_list(engine::game_object* in_parent) { return make_stars(in_parent); }

ns_pic::pic_armor* player_templates::make_pic_armor(engine::game_object* in_parent) {
  return make_pic_armor_in(in_parent);
}

void player_templates::register_all() {
  engine::templates::add(GOODS_HELP, build_goods_help);
  engine::templates::add(GOODS_BAR, build_goods_bar);
  engine::templates::add(GOODS_KEY, build_goods_key);
  // One builder serves the three slot classes, so a change to the layout in build_slot reaches all
  // of them.
  engine::templates::add(SLOT, build_slot<ns_goods::slot>);
  engine::templates::add(SLOT2, build_slot<ns_goods::slot2>);
  engine::templates::add(SLOT3, build_slot<ns_goods::slot3>);
  engine::templates::add(drop_path(REWARD_OBJ_NORMAL), build_reward_obj_normal);
  // A builder takes the root alone, while build_drop also wants a sprite name and returns the
  // drop. The lambda fixes the name and discards the result.
  engine::templates::add(drop_path(REWARD_OBJ_BLACKBALL), [](game_object& root) {
    build_drop<ns_reward::reward_obj_blackball>(root, "goods-blackball");
  });
  engine::templates::add(drop_path(REWARD_OBJ_DARK_SLIME), [](game_object& root) {
    build_drop<ns_reward::reward_obj_dark_slime>(root, "goods-dark_slime");
  });
  engine::templates::add(drop_path(REWARD_OBJ_LUCKY_BAG), [](game_object& root) {
    build_drop<ns_reward::reward_obj_lucky_bag>(root, "goods-lucky_bag");
  });
  engine::templates::add(drop_path(REWARD_OBJ_PUMPKIN),
                         [](game_object& root) { build_drop<ns_reward::reward_obj_pumpkin>(root, "goods-pumpkin"); });
  engine::templates::add(drop_path(REWARD_OBJ_SANTA_SLIME), [](game_object& root) {
    build_drop<ns_reward::reward_obj_santa_slime>(root, "goods-santa_slime");
  });
  // The list in the reward result popup names this path for its rows, so the two registrations
  // belong together.
  engine::templates::add(REWARD_TAKE_RESULT_ITEM, build_reward_take_result_item);
  engine::templates::add(REWARD_TAKE_RESULT, build_reward_take_result);
  engine::templates::add(REWARD_TAKE_RESULT_SINGLE, build_reward_take_result_single);
}
