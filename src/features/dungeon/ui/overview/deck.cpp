#include "src/features/dungeon/ui/overview/deck.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/features/hero/ui/hero_template_kit.h"
#include "src/features/party/ui/party_templates.h"
#include "src/features/skill_equip/skill_equip_enum.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/pic/pic_skill.h"

namespace ns_dungeon::overview {

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

ns_skill_equip::skill_equip_list* make_skill_strip(game_object* in_parent, vec2 in_pos) {
  constexpr float SIZE = 80.0f;
  constexpr int SLOTS = ns_skill_equip::skill_equip_enum::MAX_SLOT_COUNT;
  auto* obj = kit::make_box(in_parent, "skill", in_pos, {SIZE * SLOTS + 20.0f, SIZE});
  auto* strip = obj->add_component<ns_skill_equip::skill_equip_list>();
  std::vector<ns_pic::pic_skill*> pics;
  for (int i = 0; i < SLOTS; ++i) {
    const float x = (static_cast<float>(i) - (SLOTS - 1) / 2.0f) * (SIZE + 10.0f);
    ns_pic::pic_skill* pic = hero_template_kit::make_pic_skill(obj, "pic", {x, 0.0f}, {SIZE, SIZE}, false);
    pics.push_back(pic);
  }
  strip->set_items(pics);
  auto* btn = obj->add_component<engine::ui::button>();
  engine::ref<ns_skill_equip::skill_equip_list> target(strip);
  btn->on_click().add([target] {
    if (target) target->onClick();
  });
  return strip;
}


}  // namespace

deck* deck::make(game_object* in_parent, const char* in_name, vec2 in_pos) {
  auto* panel = kit::make_box(in_parent, in_name, in_pos, {960.0f, 300.0f});
  panel->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.08f));
  auto* d = panel->add_component<deck>();
  widgets w;
  w.party = party_templates::make_party_list(panel, "party", {-60.0f, 70.0f});
  auto* equipment_box = kit::make_box(panel, "equipment", {-300.0f, -75.0f}, {260.0f, 120.0f});
  w.equipment = ns_equipment_equip::equipment_equip_list::build(equipment_box, 100.0f);
  auto* berserker_box = kit::make_box(panel, "berserker", {-80.0f, -75.0f}, {120.0f, 140.0f});
  w.berserker = ns_berserker_equip::berserker_equip_list::build(berserker_box, {110.0f, 130.0f});
  w.skill = make_skill_strip(panel, {170.0f, -75.0f});
  d->set_widgets(w);
  return d;
}

bool deck::set_info(team_type in_team, scene_index in_scene_index, int in_set_index) {
  team_ = in_team;
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  set_party();
  set_equipment();
  set_berserker();
  set_skill();
  return true;
}

bool deck::set_party() {
  if (!party_) return false;
  party_->set_info(team_, scene_index_, set_index_);
  return true;
}

bool deck::set_equipment() {
  if (!equipment_) return false;
  equipment_->set_info(team_, scene_index_, set_index_);
  return true;
}

bool deck::set_berserker() {
  if (!berserker_) return false;
  berserker_->set_info(team_, scene_index_, set_index_);
  return true;
}

bool deck::set_skill() {
  if (!skill_) return false;
  skill_->set_info(team_, scene_index_, set_index_);
  return true;
}

void deck::set_widgets(const widgets& in_w) {
  party_ = in_w.party;
  equipment_ = in_w.equipment;
  berserker_ = in_w.berserker;
  skill_ = in_w.skill;
}

}  // namespace ns_dungeon::overview
