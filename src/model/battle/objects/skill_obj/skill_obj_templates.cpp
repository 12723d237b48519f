/*
 * Registers one builder per animated skill under its prefab path. A builder receives an empty
 * root, adds the skill's component to it, then hangs the model and the marker box below and hands
 * both to the component. The template parameter of add picks the component class, so skills differ
 * only in class, name and extent.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_templates.h"

#include "engine/core/box_collider_2d.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/model/battle/objects/skill_obj/skill_obj_dragons_claw.h"
#include "src/model/battle/objects/skill_obj/skill_obj_factory.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mono_rig_all.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mono_rig_each.h"

namespace ns_skill_obj {

namespace {

// The root's component, a model child with the skill's rig and a marker box of that extent
// centred at (0, height / 2).
template <class Obj>
void add(const char* in_file, float in_width, float in_height) {
  // Copied into a string and captured by value, so the builder keeps its own name whenever it
  // runs.
  const std::string file = in_file;
  engine::templates::add(skill_obj_templates::path(file), [file, in_width, in_height](engine::game_object& root) {
    auto* obj = root.add_component<Obj>();
    auto* model = engine::game_object::create("model", &root);
    model->add_component<engine::mesh_renderer>();
    model->add_component<engine::rig_animation>("skill_" + file);
    auto* box = engine::game_object::create("rect", &root);
    obj->set_model_obj(model);
    // Lifting the centre by half the height puts the box's lower edge at the root: a height of 3
    // gives a centre at 1.5 and a span from 0 to 3.
    obj->set_rect_collider(box->add_component<engine::box_collider_2d>(engine::vec2{0.0f, in_height * 0.5f},
                                                                       engine::vec2{in_width, in_height}));
  });
}

}  // namespace

std::string skill_obj_templates::path(const std::string& in_file) {
  std::string p = skill_obj_factory::PATH_FORMAT;
  // The 3 is the length of "{0}". PATH_FORMAT must contain that mark, because replace throws when
  // find comes back without a position.
  p.replace(p.find("{0}"), 3, in_file);
  return p;
}

void skill_obj_templates::register_all() {
  add<skill_obj_mono_rig_all>(BLIZZARD, 8.0f, 4.0f);
  add<skill_obj_mono_rig_all>(SONATA, 6.0f, 3.0f);
  add<skill_obj_mono_rig_each>(SWORD_JUDGE, 1.5f, 3.0f);
  add<skill_obj_dragons_claw>(DRAGONS_CLAW, 2.0f, 2.0f);
  add<skill_obj_mono_rig_each>(IRONBALL, 1.5f, 1.5f);
}

}  // namespace ns_skill_obj
