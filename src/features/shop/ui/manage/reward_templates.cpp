/*
 * Builds the reward widgets from the inside out: a layer makes its rows, a row makes its slots,
 * and each slot gets its texts and pictures. Every maker also connects the parts to their
 * component, which finds them through those references later. Rows, the armour preview and the
 * slot pictures handled here start hidden, and reward_layer and reward_obj show them once there is
 * a reward to draw.
 */
#include "src/features/shop/ui/manage/reward_templates.h"

#include <string>

#include "engine/render/sprites.h"
#include "engine/ui/rect_transform.h"
#include "src/features/shop/ui/manage/reward_layer.h"
#include "src/model/player/ui/player_templates.h"
#include "src/services/app/popup/ui/popup_template_kit.h"

namespace {

using engine::game_object;
using kit = popup_template_kit;
namespace manage = ns_shop::manage;

// Centred in the slot, a picture spans y -60 to 60; the texts, 36 high at 90 and -90, begin at 72
// and -72, which leaves 12 between them.
constexpr float PICTURE = 120.0f;

}  // namespace

manage::reward_obj* reward_templates::make_reward_obj(game_object* in_parent, const char* in_name,
                                                      engine::vec2 in_pos) {
  auto* obj = kit::make_box(in_parent, in_name, in_pos, {SLOT_WIDTH, SLOT_HEIGHT});
  auto* slot = obj->add_component<manage::reward_obj>();
  manage::reward_obj::widgets w;
  w.txt_title = kit::make_text(obj, "txt_title", {0.0f, 90.0f}, {SLOT_WIDTH - 10.0f, 36.0f}, kit::CENTRED);
  w.txt_value = kit::make_text(obj, "txt_value", {0.0f, -90.0f}, {SLOT_WIDTH - 10.0f, 36.0f}, kit::CENTRED);
  w.img_reward = kit::make_image(obj, "img_reward", {0.0f, 0.0f}, {PICTURE, PICTURE});
  w.img_reward_star_stone = kit::make_image(obj, "img_reward_star_stone", {0.0f, 0.0f}, {PICTURE, PICTURE});
  // Set once here because reward_obj never assigns this sprite and just shows or hides the image.
  w.img_reward_star_stone->set_sprite(engine::sprites::get("star_stone"));
  w.pic_equipment = player_templates::make_pic_equipment(obj);
  w.pic_armor = player_templates::make_pic_armor(obj);
  for (game_object* pic : {&w.pic_equipment->game_obj(), &w.pic_armor->game_obj()}) {
    // Both pictures come from shared player templates, so they are scaled down and centred to suit
    // the slot.
    pic->transform().set_local_scale({0.6f, 0.6f, 0.6f});
    engine::ui::rect_transform::of(*pic).set_anchored_position({0.0f, 0.0f});
  }
  auto* soldier_obj = kit::make_box(obj, "soldier", {0.0f, 0.0f}, {PICTURE, PICTURE});
  w.soldier = soldier_obj->add_component<manage::reward_soldier>();
  w.soldier->set_star_list(player_templates::make_star_list(soldier_obj));
  slot->set_widgets(w);
  // The casts give the braced list a single element type; without them the loop would not compile
  // for these different pointers.
  for (engine::component* pic : {static_cast<engine::component*>(w.img_reward),
                                 static_cast<engine::component*>(w.img_reward_star_stone),
                                 static_cast<engine::component*>(w.soldier)}) {
    pic->game_obj().set_active(false);
  }
  return slot;
}

manage::reward_list* reward_templates::make_reward_list(game_object* in_parent, const char* in_name,
                                                        engine::vec2 in_pos, int in_slots) {
  const float width = SLOT_WIDTH * static_cast<float>(in_slots);
  auto* obj = kit::make_box(in_parent, in_name, in_pos, {width, SLOT_HEIGHT});
  auto* row = obj->add_component<manage::reward_list>();
  for (int i = 0; i < in_slots; ++i) {
    // Slot centres are spread evenly around the middle of the row: two slots lie at -0.5 and 0.5
    // slot widths, three at -1, 0 and 1.
    const float x = -width / 2.0f + SLOT_WIDTH * (static_cast<float>(i) + 0.5f);
    // Slots are added from left to right, and reward_list::set_info pairs them with the rewards by
    // that position.
    row->add_item(make_reward_obj(obj, ("item_" + std::to_string(i)).c_str(), {x, 0.0f}));
  }
  obj->set_active(false);
  return row;
}

manage::reward_layer* reward_templates::make_reward_layer(game_object* in_parent, const char* in_name,
                                                          engine::vec2 in_pos, int in_rows) {
  // As wide as its largest row, the one with in_rows slots.
  auto* obj = kit::make_box(in_parent, in_name, in_pos, {SLOT_WIDTH * static_cast<float>(in_rows), SLOT_HEIGHT});
  auto* layer = obj->add_component<manage::reward_layer>();
  for (int n = 1; n <= in_rows; ++n) {
    // The ascending order matters: get_proper_list takes position count - 1, so "list_3" with its
    // three slots must sit at position 2.
    layer->add_item(make_reward_list(obj, ("list_" + std::to_string(n)).c_str(), {0.0f, 0.0f}, n));
  }
  auto* armor_obj = kit::make_box(obj, "item_armor", {0.0f, 0.0f}, {SLOT_WIDTH, SLOT_HEIGHT});
  auto* armor = armor_obj->add_component<manage::reward_armor>();
  // The figure's parent is centred on the upper edge of the preview box. reward_armor::set_unit
  // refuses to make a figure until this is set.
  armor->set_transform_unit(kit::make_box(armor_obj, "unit", {0.0f, SLOT_HEIGHT / 2.0f}, {SLOT_WIDTH, SLOT_HEIGHT}));
  layer->set_item_armor(armor);
  // Hidden until set_info_armor has an armour to show.
  armor_obj->set_active(false);
  return layer;
}
