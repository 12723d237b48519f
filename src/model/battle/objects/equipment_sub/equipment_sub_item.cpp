/*
 * Drives one add-on from arming to firing, and adds the shooting variant. init stores the numbers
 * and hooks the model's events, show makes the object visible and starts the idle loop, and
 * ready_skill either plays the skill animation or uses the skill straight away. While that
 * animation runs, the model calls back through onSkill, which reaches the virtual use_skill, and
 * onSkillAniEnd returns to the idle loop. The shooting variant fires at target_list_, and with
 * that list empty it does nothing.
 */
#include "src/model/battle/objects/equipment_sub/equipment_sub_item.h"

#include "engine/render/mesh_renderer.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_attack.h"
#include "src/model/battle/rules/attack/unit_attack_normal.h"
#include "src/model/battle/rules/attack/util_attack.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_target_data.h"
#include "src/framework/core/util_mgr.h"

namespace ns_equipment_sub {

bool equipment_sub_item::init(ns_unit::unit* in_unit, float in_ratio, float in_range, float in_range_circle,
                              target_type in_target_type, std::shared_ptr<equipment_sub_data> in_data) {
  if (!in_unit) return false;
  target_type_ = in_target_type;
  equipment_sub_data_ = std::move(in_data);
  ratio_ = in_ratio;
  range_ = in_range;
  range_circle_ = in_range_circle;
  unit_ = in_unit;
  // An item taken back from the pool keeps its model, which stays bound to the same object. The
  // model has to exist before add_event, which refuses without it.
  if (!model_) model_ = std::make_unique<equipment_sub_model>(&game_obj());
  util_mgr::instance().reset_mesh_renderer_setting(game_obj().get_component<engine::mesh_renderer>());
  add_event();
  return true;
}

bool equipment_sub_item::add_event() {
  if (!model_ || !ComponentCustomCallback::add_event()) return false;
  model_->event_skill.add(this, &equipment_sub_item::onSkill);
  model_->event_skill_ani_end.add(this, &equipment_sub_item::onSkillAniEnd);
  return true;
}

bool equipment_sub_item::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  if (model_) {
    model_->event_skill.remove(this, &equipment_sub_item::onSkill);
    model_->event_skill_ani_end.remove(this, &equipment_sub_item::onSkillAniEnd);
  }
  return true;
}

void equipment_sub_item::dispose() {
  ComponentCustomCallback::dispose();
  if (model_) model_->dispose();
  // With the row gone equipment_sub_index gives -1, so lookups by kind no longer match this item.
  equipment_sub_data_.reset();
  unit_ = nullptr;
}

bool equipment_sub_item::show() {
  util_mgr::instance().set_visible_obj(&game_obj(), true);
  reset();
  return start_ani();
}

bool equipment_sub_item::hide() {
  stop();
  return util_mgr::instance().set_visible_obj(&game_obj(), false);
}

bool equipment_sub_item::start_ani() {
  if (!model_) return false;
  // hide leaves the model paused through stop, so it is resumed before the idle animation is
  // played.
  model_->resume();
  return model_->ani_normal();
}

bool equipment_sub_item::stop() { return model_ && model_->stop(); }

bool equipment_sub_item::ready_skill() {
  if (!find_target()) return false;
  // A missing model, an unbound skeleton, no skill animation or a refused play all fall through to
  // the immediate use below. When the animation does start, use_skill is left to onSkill, so one
  // readying does not use the skill twice.
  if (model_ && model_->model() && model_->model()->has_ani(ANI_SKILL) && model_->ani_skill()) return true;
  use_skill();
  ani_normal();
  return true;
}

void equipment_sub_item::onSkill(int in_value) {
  (void)in_value;
  use_skill();
}

void equipment_sub_item::onSkillAniEnd() { ani_normal(); }

int equipment_sub_item::equipment_sub_index() const {
  return equipment_sub_data_ ? static_cast<int>(equipment_sub_data_->index()) : -1;
}

std::unique_ptr<std::vector<engine::vec2>> equipment_sub_item::bullet_pos_list() const {
  return model_ ? model_->get_bullet_pos_list() : nullptr;
}

ns_unit::unit* equipment_sub_item::unit() const { return unit_.get(); }

bool equipment_sub_attack::init(ns_unit::unit* in_unit, float in_ratio, float in_range, float in_range_circle,
                                target_type in_target_type, std::shared_ptr<equipment_sub_data> in_data,
                                float in_damage_add_ratio) {
  // The base stores the ratio less 1: an ability ratio of 1.5 is kept as 0.5, and 1.0 as 0.
  if (!equipment_sub_item::init(in_unit, in_ratio - 1.0f, in_range, in_range_circle, in_target_type,
                                std::move(in_data))) {
    return false;
  }
  damage_add_ratio_ = in_damage_add_ratio;
  return true;
}

const ns_unit::unit_bullet_info* equipment_sub_attack::get_bullet_info_exist(
    int in_pos, const std::vector<ns_unit::unit_bullet_info>& in_list) {
  return ns_unit::unit_attack_normal::get_bullet_info_exist(in_pos, &in_list);
}

bool equipment_sub_attack::use_skill() {
  ns_unit::unit* owner = unit();
  if (!owner || !equipment_sub_data_ || !owner->stat() || equipment_sub_data_->bullet_info_list().empty() ||
      target_list_.empty() || !model_) {
    return false;
  }
  const auto positions = bullet_pos_list();
  if (!positions || positions->empty()) return false;
  const std::vector<ns_unit::unit_bullet_info>& bullets = equipment_sub_data_->bullet_info_list();
  // Holds the shared attack number for the whole loop, since make_bullet is given only the raw
  // pointer.
  const std::shared_ptr<lib_infinity_number::infinity_number> attack = owner->stat()->attack();
  // Shots go out later (after their frame delay): walk a copy in case the list changes meanwhile.
  const std::vector<engine::ref<ns_unit::unit>> targets = target_list_;
  // Each shot waits one frame more than the one before, across targets: two live targets with
  // three usable positions get delays 0, 1, 2 and then 3, 4, 5. A skipped target or position uses
  // up no delay.
  int delay_frame = 0;
  for (const engine::ref<ns_unit::unit>& r : targets) {
    ns_unit::unit* target = r.get();
    if (!target || target->is_dead()) continue;
    const ns_unit::unit_target_data entry(target);
    if (!entry.is_valid()) continue;
    for (std::size_t p = 0; p < positions->size(); ++p) {
      const ns_unit::unit_bullet_info* bullet = get_bullet_info_exist(static_cast<int>(p), bullets);
      if (!bullet) continue;
      const engine::vec2 start = (*positions)[p];
      ns_unit::util_attack::instance().make_bullet(owner, &entry, bullet->bullet_index(),
                                                   ns_skill::skill_enum::index::NONE, nullptr, attack.get(), 0.0f,
                                                   shot_damage_add_ratio(), 0.0f, 0.0f, false, 0.0f, 0.0f,
                                                   delay_frame, false, start.x, start.y, true, false, true);
      ++delay_frame;
    }
  }
  // True means the checks at the top passed, even if each target was skipped and no shot was made.
  return true;
}

}  // namespace ns_equipment_sub
