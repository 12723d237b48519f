/*
 * Fills the engine's template registry with builder functions, stored under prefab paths. A
 * builder receives a bare root object, adds the component that drives the visual and, where
 * needed, child objects for the model, the collider or the text, which it then hands to that
 * component. register_all takes the paths from four sources: the two fixed text names, the effect
 * table, the particle kinds and the buff file list.
 */
#include "src/model/battle/objects/ui/battle_visual_templates.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/core/box_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include <type_traits>
#include "src/model/battle/objects/buff/buff_abstract.h"
#include "src/model/battle/objects/buff/buff_shield.h"
#include "src/model/battle/objects/buff/buff_slow.h"
#include "src/model/battle/objects/effect/effect_enum.h"
#include "src/model/battle/objects/effect/ui/damage_effect.h"
#include "src/model/battle/objects/effect/ui/effect_rig.h"
#include "src/model/battle/objects/effect/ui/kill_string.h"
#include "src/model/battle/objects/effect/util_effect_info.h"
#include "src/model/battle/objects/particle/particle_enum.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/objects/particle/ui/particle_item.h"
#include "src/model/battle/objects/particle/ui/particle_sub_item.h"

namespace {

using engine::game_object;

// World units per canvas pixel of the floating texts.
constexpr float TEXT_SCALE = 0.01f;

// A world-space text child of the root: 40-pixel centred white text, 0.01 units per pixel.
engine::ui::text* make_world_text(game_object& in_root, int in_font_size) {
  auto* obj = game_object::create("txt", &in_root);
  auto& rt = engine::ui::rect_transform::of(*obj);
  // At 0.01 units per pixel the 300 by 80 pixel box covers 3 by 0.8 world units.
  rt.set_size_delta({300.0f, 80.0f});
  obj->transform().set_local_scale({TEXT_SCALE, TEXT_SCALE, 1.0f});
  auto* cv = obj->add_component<engine::ui::canvas>();
  cv->set_render_mode(engine::ui::render_mode::world_space);
  // Well above the orders 1 and 2 that the team placement gives to units, so that numbers are not
  // hidden behind them.
  cv->set_sorting_order(50);
  auto* txt = obj->add_component<engine::ui::text>();
  // The callers pass 40 for damage, 32 for kills and 24 for the slow icon, which is 0.4, 0.32 and
  // 0.24 world units.
  txt->set_font_size(in_font_size);
  txt->set_alignment(engine::ui::text_anchor::middle_center);
  return txt;
}

// Icon must be a component type with set_model_obj and set_rect_collider. Each instantiation is an
// ordinary function taking the root, which is what lets register_all pass it straight to the
// registry.
template <class Icon>
void build_icon(game_object& in_root) {
  auto* icon = in_root.add_component<Icon>();
  auto* model = game_object::create("model", &in_root);
  model->add_component<engine::mesh_renderer>();
  model->add_component<engine::rig_animation>(battle_visual_templates::ICON_RIG);
  icon->set_model_obj(model);
  icon->set_rect_collider(game_object::create("rect", &in_root)
                              ->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 0.5f},
                                                                       engine::vec2{0.4f, 0.4f}));
  // The constexpr branch is dropped for other icon types, so they need no set_txt; a plain if
  // would require it of them all. The match is on the exact type, so a class derived from
  // buff_slow would get no text.
  if constexpr (std::is_same_v<Icon, ns_buff::buff_slow>) icon->set_txt(make_world_text(in_root, 24));
}

// One builder serves all the effect files: their templates differ in path but not in content.
void build_effect(game_object& in_root) {
  auto* effect = in_root.add_component<ns_effect::effect_rig>();
  auto* model = game_object::create("model", &in_root);
  model->add_component<engine::mesh_renderer>();
  model->add_component<engine::rig_animation>(battle_visual_templates::EFFECT_RIG);
  effect->set_model_obj(model);
  effect->set_rect_collider(game_object::create("rect", &in_root)
                                ->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 0.0f},
                                                                         engine::vec2{1.0f, 1.0f}));
}

void build_particle(game_object& in_root) {
  auto* system = in_root.add_component<engine::particle_system>();
  system->set_duration(0.5f);
  // Without looping the system stops emitting by itself after its half second.
  system->set_loop(false);
  system->set_start_lifetime(0.5f);
  system->set_start_size(0.1f, 0.3f);
  auto* item = in_root.add_component<ns_particle::particle_item>();
  // The sub item sits on the root beside the particle system, and its scale type is set before the
  // item receives it.
  auto* whole = in_root.add_component<ns_particle::particle_sub_item>();
  whole->set_scale_type(ns_particle::particle_sub_item::scale_type::SCALE);
  item->add_sub_item(whole);
}

}  // namespace

// The list is a function-local static, so the returned reference stays valid. The names "shield"
// and "slow" are also compared as text in register_all; renaming one here alone would turn its
// icon into a plain buff_abstract.
const std::vector<std::string>& battle_visual_templates::buff_files() {
  static const std::vector<std::string> files = {
      "atk_add", "atk_speed_add", "berserker", "bleeding", "critical_prob_up", "dazzle", "dazzle_attack",
      "def_add", "flat", "poison", "pumpkin_blood", "resistance_all_add", "shield", "shock", "slow", "stun",
      "time_stop"};
  return files;
}

void battle_visual_templates::register_all() {
  engine::templates::add(DAMAGE_STRING, [](game_object& root) {
    root.add_component<ns_effect::damage_effect>()->set_txt(make_world_text(root, 40));
  });
  engine::templates::add(KILL_STRING, [](game_object& root) {
    root.add_component<ns_effect::kill_string>()->set_txt(make_world_text(root, 32));
  });
  const ns_effect::util_effect_info effects;
  // The walk relies on the kinds being numbered from 0 without gaps up to END; a kind placed after
  // END would get no template.
  for (int i = 0; i < static_cast<int>(ns_effect::effect_enum::type::END); ++i) {
    const auto row = effects.get_item(static_cast<ns_effect::effect_enum::type>(i));
    // Kinds without a row or a file name are skipped, since their path would be the bare folder.
    // The prefix is shared with the two text templates, so a table file must not be called
    // damage_string or kill_string.
    if (row && !row->filename().empty()) engine::templates::add("prefab/effect/" + row->filename(), build_effect);
  }
  for (int i = 0; i < static_cast<int>(ns_particle::particle_enum::type::END); ++i) {
    const std::string file = ns_particle::particle_mgr::get_filename(static_cast<ns_particle::particle_enum::type>(i));
    if (!file.empty()) engine::templates::add("prefab/particle/" + file, build_particle);
  }
  for (const std::string& file : buff_files()) {
    if (file == "shield") {
      engine::templates::add("prefab/buff/" + file, build_icon<ns_buff::buff_shield>);
    } else if (file == "slow") {
      engine::templates::add("prefab/buff/" + file, build_icon<ns_buff::buff_slow>);
    } else {
      engine::templates::add("prefab/buff/" + file, build_icon<ns_buff::buff_abstract>);
    }
  }
}
