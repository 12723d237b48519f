/*
 * Runs a summoning skill from the limit check to the finished units. use_skill removes old summons
 * if the slot replaces them, then calls the kind's make_obj at once or through the timer.
 * make_obj_internal turns a count into records and positions and passes each to onMakeUnit, which
 * makes the unit.
 */
#include "src/model/battle/rules/skill/unit_skill_make_obj.h"

#include <any>

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/util_unit.h"
#include "src/services/game/timer.h"

namespace ns_unit {

unit_skill_make_obj::unit_skill_make_obj(unit* in_owner, ns_skill::skill_enum::index in_skill_index, int in_max_count,
                                         int in_max_count_one_time, bool in_need_delay)
    : unit_skill_abstract(in_owner, in_skill_index, ns_property::property_enum::index::NONE),
      max_count_(in_max_count),
      max_count_one_time_(in_max_count_one_time),
      max_count_default_(in_max_count),
      need_delay_(in_need_delay) {
  // Named with its class because a virtual call in a constructor cannot reach a derived override;
  // it sets the replace flag from the counts stored above.
  unit_skill_make_obj::reset();
}

bool unit_skill_make_obj::reset() {
  max_count_ = max_count_default_;
  // With a maximum of 2 and 2 per use the slot replaces; with a maximum of 3 and 1 per use it adds
  // to what is there.
  is_remove_exist_units_when_use_ = max_count_one_time_ >= max_count_default_;
  return true;
}

unit_list_abstract* unit_skill_make_obj::owner_side_list(unit_enum::unit_type in_unit_type) const {
  const unit* u = owner();
  ns_team::team_abstract* side = u ? battle_mgr::instance().get_team(u->team()) : nullptr;
  return side ? side->get_unit_list(in_unit_type) : nullptr;
}

int unit_skill_make_obj::current_count() const {
  const unit* u = owner();
  const unit_list_abstract* list = unit_list();
  if (!u || !list) return 0;
  // Matches the owner's id, the row and the make type together, so units of the same row that came
  // from elsewhere or from another owner do not use up the maximum.
  return list->get_unit_count_using_maker_id(u->id(), unit_index(), unit_enum::make_type::SUMMON_USING_SKILL);
}

bool unit_skill_make_obj::is_enable_use() const {
  return unit_skill_abstract::is_enable_use() && unit_list() && current_count() < max_count_;
}

bool unit_skill_make_obj::use_skill(const std::vector<unit*>&, bool, const std::shared_ptr<ns_skill::skill_effect_data>&,
                                    ns_skill::skill_enum::target_type) {
  const unit* u = owner();
  if (!u || max_count_ < 1) return false;
  // Removal comes before making, so the new units are not removed along with the old. It happens
  // at once even when the making is delayed.
  if (is_remove_exist_units_when_use_) {
    if (unit_list_abstract* list = unit_list()) list->remove_item_using_index_and_maker_id(unit_index(), u->id());
  }
  if (!need_delay_) return make_obj();
  ns_timer::timer* timer = ns_timer::timer::instance();
  // A weak handle, so the waiting timer does not keep the slot alive; if the slot is gone by then,
  // nothing is made. It is already expired when no shared_ptr owns the slot, and then the units
  // are made at once.
  const std::weak_ptr<unit_skill_make_obj> self = weak_from_this();
  if (!timer || self.expired()) return make_obj();
  return timer->start(
      ns_timer::timer_enum::type::SKILL_MAKE_OBJ, 1,
      [self](const obj_list&) {
        if (const auto slot = self.lock()) slot->make_obj();
      },
      nullptr, false);
}

bool unit_skill_make_obj::make_obj_internal(int in_count, const obj_list& in_additional_info_list) {
  // Tested here as well as in use_skill, because a delayed call runs later, when the owner or its
  // list may be gone.
  const unit* u = owner();
  unit_list_abstract* list = unit_list();
  if (in_count < 1 || !u || !list) return false;
  const float x = new_pos_x();
  for (int i = 0; i < in_count; ++i) {
    std::shared_ptr<unit_make_data> record = make_data(in_additional_info_list);
    // A missing record skips only that unit, but i still advances, so its place beside the owner
    // stays empty. The result is true even if every record was missing.
    if (!record) continue;
    const float y = unit_mgr::new_pos_y_when_summon(u->y(), i);
    // The order and exact types matter: onMakeUnit reads the values back by position, and a double
    // in place of a float would make it ignore the unit.
    onMakeUnit(std::make_shared<std::vector<std::any>>(std::vector<std::any>{list, record, x, y}));
  }
  return true;
}

void unit_skill_make_obj::onMakeUnit(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return;
  // The pointer form of any_cast gives null on a wrong type instead of throwing, so one test below
  // covers all four values.
  auto* const* list = std::any_cast<unit_list_abstract*>(&(*in_obj_list)[0]);
  const auto* record = std::any_cast<std::shared_ptr<unit_make_data>>(&(*in_obj_list)[1]);
  const auto* x = std::any_cast<float>(&(*in_obj_list)[2]);
  const auto* y = std::any_cast<float>(&(*in_obj_list)[3]);
  if (!list || !*list || !record || !*record || !x || !y) return;
  util_unit::instance().make_unit(*list, record->get(), *x, *y, true, false);
}

}  // namespace ns_unit
