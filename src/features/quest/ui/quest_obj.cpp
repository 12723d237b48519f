/*
 * Keeps one guide pointer under a host object in line with the quest in progress. The host stores
 * quests and steps in two parallel lists, where the same position in both makes one pair. Both
 * quest events, list changes and step changes lead to refresh, which asks is_proper_step and then
 * calls add_guide or dispose_guide. The guide reference is the only record that a pointer is
 * shown, so repeated refreshes neither stack pointers nor dispose of one twice.
 */
#include "src/features/quest/ui/quest_obj.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"

namespace ns_quest {

void quest_obj::awake() {
  add_event();
  // Events report only later changes, so this first pass picks up a quest state reached before the
  // subscription.
  refresh();
}

bool quest_obj::add_event() {
  // The base class result gates the subscription; remove_event mirrors it with the same two
  // handlers.
  if (!ComponentCustomCallback::add_event()) return false;
  quest_mgr& quests = quest_mgr::instance();
  quests.event_refresh.add(this, &quest_obj::onQuestRefresh);
  quests.event_guide_refresh.add(this, &quest_obj::onQuestRefresh);
  return true;
}

bool quest_obj::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  quest_mgr& quests = quest_mgr::instance();
  quests.event_refresh.remove(this, &quest_obj::onQuestRefresh);
  quests.event_guide_refresh.remove(this, &quest_obj::onQuestRefresh);
  return true;
}

void quest_obj::set_quest_list(std::vector<quest_enum::index> in_indexes, std::vector<quest_enum::step> in_steps) {
  // A length mismatch is logged but the lists are still stored. is_proper_step stops at the
  // shorter one, so with 3 quests and 2 steps the third quest never matches.
  if (in_indexes.size() != in_steps.size()) {
    log_mgr::instance().log_error(TAG, "quest_index_list count : " + std::to_string(in_indexes.size()) +
                                ", quest_step_list count : " + std::to_string(in_steps.size()));
  }
  quest_index_list_ = std::move(in_indexes);
  quest_step_list_ = std::move(in_steps);
  refresh();
}

bool quest_obj::is_proper_step() const {
  if (quest_index_list_.empty() || quest_step_list_.empty()) return false;
  const quest_info_mgr& info = quest_info_mgr::instance();
  if (info.current_state() != quest_enum::state::ING) return false;
  const auto current = static_cast<quest_enum::index>(info.current_index());
  const quest_enum::step step = info.current_step();
  // NONE has to be ruled out before the loop, because a stored step of NONE means the entry serves
  // nothing and would otherwise match a current step of NONE.
  if (current == quest_enum::index::NONE || step == quest_enum::step::NONE) return false;
  for (std::size_t i = 0; i < quest_index_list_.size() && i < quest_step_list_.size(); ++i) {
    if (quest_index_list_[i] == current && quest_step_list_[i] == step) return true;
  }
  return false;
}

bool quest_obj::set_step(quest_enum::index in_index, quest_enum::step in_step) {
  const int position = get_quest_index_list_index(in_index);
  // The position comes from the quest list but is used on the step list, hence the upper bound as
  // well as the -1 for an unknown quest.
  if (position < 0 || position >= static_cast<int>(quest_step_list_.size())) return false;
  quest_step_list_[static_cast<std::size_t>(position)] = in_step;
  refresh();
  return true;
}

bool quest_obj::refresh() { return is_proper_step() ? add_guide() : dispose_guide(); }

quest_enum::index quest_obj::get_quest_index(int in_position) const {
  if (in_position < 0 || in_position >= static_cast<int>(quest_index_list_.size())) return quest_enum::index::NONE;
  return quest_index_list_[static_cast<std::size_t>(in_position)];
}

quest_enum::step quest_obj::get_quest_step(int in_position) const {
  if (in_position < 0 || in_position >= static_cast<int>(quest_step_list_.size())) return quest_enum::step::NONE;
  return quest_step_list_[static_cast<std::size_t>(in_position)];
}

int quest_obj::get_quest_index_list_index(quest_enum::index in_index) const {
  for (std::size_t i = 0; i < quest_index_list_.size(); ++i) {
    if (quest_index_list_[i] == in_index) return static_cast<int>(i);
  }
  return -1;
}

bool quest_obj::add_guide() {
  if (game_obj_guide_) return false;
  engine::game_object* parent = parent_ ? parent_.get() : &game_obj();
  // The pointer: a small yellow marker at the host's top right, letting taps through.
  engine::ui::image* pointer = popup_template_kit::make_image(parent, "quest_guide", {0.0f, 30.0f}, {24.0f, 24.0f});
  pointer->set_color(engine::color(1.0f, 0.85f, 0.1f, 1.0f));
  pointer->set_raycast_target(false);
  game_obj_guide_ = &pointer->game_obj();
  return true;
}

bool quest_obj::dispose_guide() {
  if (!game_obj_guide_) return false;
  util_mgr::instance().dispose(game_obj_guide_.get(), 0.0f);
  game_obj_guide_ = nullptr;
  return true;
}

quest_obj* quest_obj::ensure(engine::game_object& in_obj, quest_enum::index in_index) {
  // A host already present is returned unchanged, even if it does not list in_index.
  if (quest_obj* host = in_obj.get_component<quest_obj>()) return host;
  quest_obj* host = in_obj.add_component<quest_obj>();
  host->set_quest_list({in_index}, {quest_enum::step::NONE});
  return host;
}

}  // namespace ns_quest
