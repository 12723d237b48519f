/*
 * Holds the measurements of the sample units and builds a unit's object tree from such a record.
 * The samples are made once by two figure functions, find_sample picks one by kind and file name,
 * and build turns it into child objects: the model, one collider child per box, one empty child
 * per point and the HP gauge. Measurements are optional, and an absent one simply yields no child.
 * Positions are relative to the unit's root, with y 0 at the feet.
 */
#include "src/model/battle/unit/unit_template.h"

#include "engine/core/box_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprites.h"
#include "engine/rig/rig_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/model/battle/unit/hp_gauge.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_model_obj.h"
#include "src/framework/core/tag_enum.h"

namespace ns_unit {

namespace {

using kind = unit_enum::unit_type;
using box = ns_rect::rect_center;

// The box's centre goes into the collider and the child itself is not moved, unlike a point
// marker, whose position is the child's own.
void add_box(engine::game_object& in_root, const char* in_name, const std::optional<box>& in_box) {
  if (!in_box) return;
  engine::game_object::create(in_name, &in_root)
      ->add_component<engine::box_collider_2d>(engine::vec2{in_box->center_x(), in_box->center_y()},
                                               engine::vec2{in_box->width(), in_box->height()});
}

void add_point(engine::game_object& in_root, const char* in_name, const std::optional<engine::vec2>& in_point) {
  if (!in_point) return;
  engine::game_object::create(in_name, &in_root)->transform().set_local_position({in_point->x, in_point->y, 0.0f});
}

// Builds the gauge as a canvas with one image child and returns the component for the unit to
// keep. It is not placed here; the two gauge points of the record are separate children of the
// root.
hp_gauge* add_hp_gauge(engine::game_object& in_root) {
  auto* obj = engine::game_object::create(unit_template::HP_GAUGE, &in_root);
  auto* canvas = obj->add_component<engine::ui::canvas>();
  // World space puts the canvas among the battle objects, so its 0.8 by 0.1 size is on the same
  // scale as the body boxes.
  canvas->set_render_mode(engine::ui::render_mode::world_space);
  engine::ui::rect_transform& layout = engine::ui::rect_transform::of(*obj);
  layout.set_size_delta({0.8f, 0.1f});
  auto* bar = engine::game_object::create(unit_template::HP_GAUGE_IMAGE, obj);
  engine::ui::rect_transform::of(*bar).set_size_delta({0.8f, 0.1f});
  auto* image = bar->add_component<engine::ui::image>();
  // A horizontal fill lets the bar shorten along its width while its rectangle keeps its size.
  image->set_type(engine::ui::image_type::filled);
  image->set_fill_method(engine::ui::fill_method::horizontal);
  auto* gauge = obj->add_component<hp_gauge>();
  gauge->set_img_gauge(image);
  gauge->set_sprite_my_team(engine::sprites::get(unit_template::SPRITE_HP_GAUGE_MY_TEAM));
  gauge->set_sprite_enemy_team(engine::sprites::get(unit_template::SPRITE_HP_GAUGE_ENEMY_TEAM));
  return gauge;
}

// A hero-sized figure facing right: its body reaches further behind it than ahead.
unit_template_data hero_like(kind in_kind, const char* in_filename) {
  unit_template_data d;
  d.unit_type = in_kind;
  d.filename = in_filename;
  d.model = "unit_sample_hero";
  // Centre and size: x runs from -0.1 - 0.5 = -0.6 to 0.4, and y from 0 to 1.8. The flipped box
  // mirrors this to -0.4 to 0.6.
  d.rect = box(-0.1f, 0.9f, 1.0f, 1.8f);
  // The part of the body left of x 0: -0.6 to 0 here, and -0.4 to 0 in the flipped box. It is
  // therefore not a mirror image, and both boxes must follow when the body's width changes.
  d.rect_left = box(-0.3f, 0.9f, 0.6f, 1.8f);
  d.rect_flip = box(0.1f, 0.9f, 1.0f, 1.8f);
  d.rect_left_flip = box(-0.2f, 0.9f, 0.4f, 1.8f);
  // Only the kinds the registry lets be hit read (and so carry) hit boxes.
  if (unit_mgr::instance().is_hurt_enable_unit(in_kind)) {
    d.rect_hit = box(-0.05f, 0.8f, 0.8f, 1.6f);
    d.rect_hit_flip = box(0.05f, 0.8f, 0.8f, 1.6f);
  }
  d.damage_pos = engine::vec2{0.1f, 1.0f};
  d.damage_pos_flip = engine::vec2{-0.1f, 1.0f};
  d.damage_string_pos = engine::vec2{0.0f, 1.9f};
  d.damage_string_pos_flip = engine::vec2{0.0f, 1.9f};
  d.hp_gauge_pos = engine::vec2{-0.1f, 2.05f};
  d.hp_gauge_pos_flip = engine::vec2{0.1f, 2.05f};
  d.model_pos_x = 0.0f;
  d.model_pos_x_flip = 0.05f;
  d.has_hp_gauge = true;
  return d;
}

// A round creature: a symmetric body (no left-part markers) with a smaller hit area.
unit_template_data monster_like(kind in_kind, const char* in_filename) {
  unit_template_data d;
  d.unit_type = in_kind;
  d.filename = in_filename;
  d.model = "unit_sample_monster";
  // Centred on x 0, from -0.6 to 0.6, so turning changes nothing and both facings carry equal
  // values.
  d.rect = box(0.0f, 0.6f, 1.2f, 1.2f);
  d.rect_flip = box(0.0f, 0.6f, 1.2f, 1.2f);
  if (unit_mgr::instance().is_hurt_enable_unit(in_kind)) {
    d.rect_hit = box(0.0f, 0.5f, 1.0f, 1.0f);
    d.rect_hit_flip = box(0.0f, 0.5f, 1.0f, 1.0f);
  }
  d.damage_pos = engine::vec2{0.0f, 0.6f};
  d.damage_pos_flip = engine::vec2{0.0f, 0.6f};
  d.damage_string_pos = engine::vec2{0.0f, 1.3f};
  d.damage_string_pos_flip = engine::vec2{0.0f, 1.3f};
  d.hp_gauge_pos = engine::vec2{0.0f, 1.4f};
  d.hp_gauge_pos_flip = engine::vec2{0.0f, 1.4f};
  d.has_hp_gauge = true;
  return d;
}

}  // namespace

const std::vector<unit_template_data>& unit_template::samples() {
  // Filled on the first call and kept for the whole run, so the registry's answer about hit boxes
  // is the one given at that moment.
  static const std::vector<unit_template_data> items{
      hero_like(kind::HERO, "sample_hero"),
      // The sample armours dress the hero in their own looks.
      hero_like(kind::HERO, "sample_hero_bear"),
      hero_like(kind::HERO, "sample_hero_feather"),
      hero_like(kind::SOLDIER, "sample_hero"),
      monster_like(kind::SOLDIER, "sample_monster"),
      monster_like(kind::MONSTER, "sample_monster"),
  };
  return items;
}

const unit_template_data* unit_template::find_sample(unit_enum::unit_type in_unit_type, std::string_view in_filename) {
  for (const unit_template_data& item : samples()) {
    // Both parts of the key are needed: "sample_hero" exists for a hero and for a soldier. The
    // returned pointer leads into the static list and stays valid.
    if (item.unit_type == in_unit_type && item.filename == in_filename) return &item;
  }
  return nullptr;
}

void unit_template::build(engine::game_object& in_root, unit& in_unit, const unit_template_data& in_data) {
  // The battle's consistency checks find the monsters by their tag.
  if (in_data.unit_type == kind::MONSTER) in_root.set_tag(tag_enum::MONSTER);
  auto* model = engine::game_object::create(MODEL, &in_root);
  // The model starts at the unflipped offset; the unit receives both offsets below, for a
  // hero-like figure 0 and 0.05.
  model->transform().set_local_position({in_data.model_pos_x, 0.0f, 0.0f});
  model->add_component<engine::mesh_renderer>();
  model->add_component<engine::rig_animation>(in_data.model);
  in_unit.set_model_obj(model->add_component<unit_model_obj>());
  in_unit.set_model_pos_x(in_data.model_pos_x, in_data.model_pos_x_flip);
  add_box(in_root, "rect", in_data.rect);
  add_box(in_root, "rect_left", in_data.rect_left);
  add_box(in_root, "rect_flip", in_data.rect_flip);
  add_box(in_root, "rect_left_flip", in_data.rect_left_flip);
  // A kind that cannot be hurt has no hit boxes in its sample, so these two calls add nothing for
  // it.
  add_box(in_root, "rect_hit", in_data.rect_hit);
  add_box(in_root, "rect_hit_flip", in_data.rect_hit_flip);
  add_point(in_root, "damage_pos", in_data.damage_pos);
  add_point(in_root, "damage_pos_flip", in_data.damage_pos_flip);
  add_point(in_root, "damage_string_pos", in_data.damage_string_pos);
  add_point(in_root, "damage_string_pos_flip", in_data.damage_string_pos_flip);
  add_point(in_root, "hp_gauge_pos", in_data.hp_gauge_pos);
  add_point(in_root, "hp_gauge_pos_flip", in_data.hp_gauge_pos_flip);
  // Without the flag no gauge is made and the unit's setter is not called.
  if (in_data.has_hp_gauge) in_unit.set_hp_gauge(add_hp_gauge(in_root));
}

}  // namespace ns_unit
