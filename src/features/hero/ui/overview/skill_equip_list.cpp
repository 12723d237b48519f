/*
 * Builds the row of skill slots and keeps it drawn. The slots come from start or from an earlier
 * set_default_info, whichever runs first, and both go through make_items. The scene and set are
 * held here as well as in each slot, so slots made later begin with the last values given. Events
 * only redraw existing slots; they never build any.
 */
#include "src/features/hero/ui/overview/skill_equip_list.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"

namespace ns_hero::manage::overview {

void skill_equip_list::awake() { add_event(); }

void skill_equip_list::start() {
  // The template is held by name, so there is no pointer to test; a null is passed to report the
  // missing name.
  if (prefab_equip_item_.empty()) util_mgr::instance().check_null(TAG, nullptr, "prefab_equip_item");
  // Slots already built through set_default_info are kept.
  if (items_.empty()) make_items();
}

bool skill_equip_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  auto& deploy = ns_skill_equip::skill_equip_mgr::instance();
  deploy.event_refresh.add(this, &skill_equip_list::onSkillEquipRefresh);
  deploy.event_deploy_skill_select.add(this, &skill_equip_list::onDeploySkillSelect);
  ns_skill_hero::skill_hero_mgr::instance().event_refresh.add(this, &skill_equip_list::onSkillHeroRefresh);
  return true;
}

bool skill_equip_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  auto& deploy = ns_skill_equip::skill_equip_mgr::instance();
  deploy.event_refresh.remove(this, &skill_equip_list::onSkillEquipRefresh);
  deploy.event_deploy_skill_select.remove(this, &skill_equip_list::onDeploySkillSelect);
  ns_skill_hero::skill_hero_mgr::instance().event_refresh.remove(this, &skill_equip_list::onSkillHeroRefresh);
  return true;
}

bool skill_equip_list::make_items() {
  if (prefab_equip_item_.empty()) return false;
  // Old slots are destroyed and the list emptied first, so a repeated call replaces the row
  // instead of adding to it.
  dispose_items(true);
  // With three slots 140 apart, the x positions are (0 - 1) * 140 = -140, then 0, then 140.
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    engine::game_object* obj = engine::templates::instantiate(prefab_equip_item_, &game_obj());
    skill_equip_item* item = obj ? obj->get_component<skill_equip_item>() : nullptr;
    if (!item) {
      // An object without the slot component is destroyed at once, so it does not stay behind as a
      // child of the list.
      if (obj) obj->destroy();
      continue;
    }
    // Side by side, slot 0 on the left, centred on the list.
    engine::ui::rect_transform::of(*obj).set_anchored_position(
        {(static_cast<float>(slot) - static_cast<float>(SLOT_COUNT - 1) / 2.0f) * SLOT_SPACING, 0.0f});
    // The slot number, scene and set must be in place before refresh, which looks up the skill by
    // all three.
    item->set_info(slot);
    item->set_default_info(scene_index_, set_index_);
    item->refresh();
    items_.emplace_back(item);
  }
  return !items_.empty();
}

void skill_equip_list::dispose_items(bool in_is_null) {
  for (auto& item : items_) {
    if (item) item->game_obj().destroy();
  }
  // When in_is_null is false the entries remain, so items_ is not empty and set_default_info would
  // not build new slots.
  if (in_is_null) items_.clear();
}

void skill_equip_list::refresh_items() {
  for (auto& item : items_) {
    if (item) item->refresh();
  }
}

void skill_equip_list::set_default_info(scene_index_t in_scene_index, int in_set_index) {
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  // The panel may be asked for a set before it was first shown.
  if (items_.empty()) make_items();
  // This only stores the values on slots that already exist; the caller redraws them with
  // refresh_items.
  for (auto& item : items_) {
    if (item) item->set_default_info(in_scene_index, in_set_index);
  }
}

skill_equip_item* skill_equip_list::get_item(int in_slot) const {
  if (in_slot < 0 || in_slot >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(in_slot)].get();
}

bool skill_equip_list::is_shown() const { return game_obj().active_in_hierarchy(); }

void skill_equip_list::onSkillEquipRefresh(scene_index_t, int, int) {
  // A change while hidden is not remembered. The slots catch up when
  // skill_overview::set_equip_list next redraws them.
  if (is_shown()) refresh_items();
}

void skill_equip_list::onDeploySkillSelect() {
  if (is_shown()) refresh_items();
}

void skill_equip_list::onSkillHeroRefresh(ns_skill_hero::skill_hero_enum::index) {
  if (is_shown()) refresh_items();
}

}  // namespace ns_hero::manage::overview
