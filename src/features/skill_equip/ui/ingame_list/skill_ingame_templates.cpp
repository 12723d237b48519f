/*
 * Builds the skill strip in code: a root box, one button per slot, the MP gauge, and the list
 * component that ties them together. make_item assembles a button from the inside out, wiring the
 * cool-time widget first, then the item, then the click. make collects the items in slot order and
 * passes them to the list, which takes its slot numbers from that order. The root stays inactive
 * until all references are set.
 */
#include "src/features/skill_equip/ui/ingame_list/skill_ingame_templates.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/features/skill_equip/ui/ingame_list/skill_ingame_list.h"

namespace ns_skill_equip::ingame_list {

namespace {

using kit = popup_template_kit;
using engine::vec2;

skill_ingame_item* make_item(engine::game_object* in_parent, int in_slot, vec2 in_pos) {
  constexpr vec2 size{90.0f, 90.0f};
  const std::string name = "item_" + std::to_string(in_slot);
  auto* obj = kit::make_box(in_parent, name.c_str(), in_pos, size);
  obj->add_component<engine::ui::image>()->set_color(engine::color(0.15f, 0.15f, 0.2f, 0.9f));
  // The ring is 6 units larger than the 90-unit picture in both directions and carries the
  // rotation tween, so only the ring turns, not the picture.
  auto* ring = kit::make_image(obj, "img_ring", {0.0f, 0.0f}, {size.x + 6.0f, size.y + 6.0f});
  ring->set_color(engine::color(1.0f, 0.9f, 0.3f, 0.4f));
  auto* tween = ring->game_obj().add_component<ns_tween::tween_rotation_slot>();
  auto* pic = kit::make_image(obj, "img_pic", {0.0f, 0.0f}, size);
  auto* cool_obj = kit::make_box(obj, "cooltime", {0.0f, 0.0f}, size);
  auto* fill = kit::make_image(cool_obj, "img_gauge", {0.0f, 0.0f}, size);
  fill->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.6f));
  // Filled radially, so the dark layer can cover a varying share of the circle as the cool time
  // runs.
  fill->set_type(engine::ui::image_type::filled);
  fill->set_fill_method(engine::ui::fill_method::radial360);
  auto* cooltime = cool_obj->add_component<skill_cooltime>();
  cooltime->set_widgets(fill, kit::make_text(cool_obj, "txt_time", {0.0f, 0.0f}, size, kit::CENTRED));
  auto* item = obj->add_component<skill_ingame_item>();
  item->set_widgets(pic, cooltime, tween);
  // The click handler captures an engine::ref and tests it at each click instead of holding a bare
  // pointer, so a click does nothing once the item is gone.
  engine::ref<skill_ingame_item> target(item);
  obj->add_component<engine::ui::button>()->on_click().add([target] {
    if (target) target->onClick();
  });
  return item;
}

}  // namespace

skill_ingame_list* skill_ingame_templates::make(engine::game_object* in_parent, vec2 in_pos,
                                                ns_team::team_enum::team_type in_team) {
  auto* obj = kit::make_box(in_parent, "skill_ingame_list", in_pos, {320.0f, 130.0f});
  // Inactive while the parts are added, so the list's awake does not run before set_widgets has
  // given it the buttons and gauge it works on.
  obj->set_active(false);
  std::vector<skill_ingame_item*> items;
  for (int i = 0; i < SLOT_COUNT; ++i) {
    // Slots 0, 1 and 2 land at x = -105, 0 and 105. With buttons 90 wide that leaves gaps of 15
    // and a row of 300, the width of the gauge.
    items.push_back(make_item(obj, i, {-105.0f + 105.0f * static_cast<float>(i), -15.0f}));
  }
  constexpr vec2 gauge_size{300.0f, 18.0f};
  auto* gauge_obj = kit::make_box(obj, "mp_gauge", {0.0f, 50.0f}, gauge_size);
  gauge_obj->add_component<engine::ui::image>()->set_color(engine::color(0.0f, 0.0f, 0.0f, 0.6f));
  auto* fill = kit::make_image(gauge_obj, "img_gauge", {0.0f, 0.0f}, gauge_size);
  fill->set_color(engine::color(0.3f, 0.5f, 1.0f, 1.0f));
  fill->set_type(engine::ui::image_type::filled);
  fill->set_fill_method(engine::ui::fill_method::horizontal);
  auto* gauge = gauge_obj->add_component<ns_scene_ingame::hero_gauge>();
  gauge->set_img_gauge(fill);
  gauge->set_txt(kit::make_text(gauge_obj, "txt", {0.0f, 0.0f}, gauge_size, kit::CENTRED));
  auto* list = obj->add_component<skill_ingame_list>();
  list->set_widgets(items, gauge, in_team);
  obj->set_active(true);
  return list;
}

}  // namespace ns_skill_equip::ingame_list
