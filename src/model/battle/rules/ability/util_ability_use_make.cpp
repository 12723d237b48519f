/*
 * Summons units for a maker in three stages: a count rule picks the side's list, a loop asks a
 * manager for one record per summon, and a callback turns the record into a placed unit. Monsters
 * and game objects share this path and differ in the list kind and in the manager that builds the
 * record. The values reach the callback as a vector of std::any, so loop and callback must agree
 * on their order and exact types. Making a unit can end the battle, so the side's list is looked
 * up again through the battle manager and compared by address before it is used.
 */
#include "src/model/battle/rules/ability/util_ability_use_make.h"

#include <any>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/unit/game_obj/game_obj_mgr.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/model/battle/unit/unit_make_data.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit {

namespace {

// Used both to count a maker's earlier summons and to build the new records. The two uses must
// share one value, or check_count would miss what the earlier uses made.
constexpr unit_enum::make_type SUMMON = unit_enum::make_type::SUMMON_USING_ABILITY;

}  // namespace

// The order of the steps matters: earlier summons are removed only after the ability may fire and
// the list was found, so a use refused by those tests leaves them in place.
unit_list_abstract* util_ability_use_make::check_count(const ns_ability::ability_stat_data* in_ability_stat_data,
                                                       const unit_stat* in_unit_stat, int in_maker_id,
                                                       int in_unit_index, unit_enum::unit_type in_unit_type,
                                                       team_type in_team, int in_count, int in_max_count) const {
  // in_unit_index is a monster or game-object row index cast to int by the callers; -1 is refused
  // as no row.
  if (in_count <= 0 || !in_ability_stat_data || !in_unit_stat || in_unit_index == -1 || in_max_count <= 0) {
    return nullptr;
  }
  if (!in_ability_stat_data->is_enable_use(0.0f, false)) return nullptr;
  unit_list_abstract* list = side_list(in_team, in_unit_type);
  if (!list) return nullptr;
  // With a maximum of 3, a use of 3 removes the maker's earlier summons of this row and goes on,
  // while a use of 1 is refused once 3 are counted.
  if (in_count >= in_max_count) {
    list->remove_item_using_index_and_maker_id(in_unit_index, in_maker_id);
  } else if (list->get_unit_count_using_maker_id(in_maker_id, in_unit_index, SUMMON) >= in_max_count) {
    return nullptr;
  }
  return list;
}

// Asks the battle manager afresh at each call and keeps no pointer, which is what lets make_each
// notice that a side or its list has gone.
unit_list_abstract* util_ability_use_make::side_list(team_type in_team, unit_enum::unit_type in_unit_type) {
  ns_team::team_abstract* side = battle_mgr::instance().get_team(in_team);
  return side ? side->get_unit_list(in_unit_type) : nullptr;
}

float util_ability_use_make::appear_x(team_type in_team, float in_right, float in_left, bool in_is_appear_forward) {
  return in_is_appear_forward ? unit_mgr::new_pos_x_from_unit_forward(in_team, in_right, in_left)
                              : unit_mgr::new_pos_x_from_unit_back(in_team, in_right, in_left);
}

// The body can stay in this source file because the members that call the template are here too.
// The callback runs at once, not through a timer, so one summon is finished before the next record
// is asked for.
template <class MakeRecord>
void util_ability_use_make::make_each(unit_list_abstract* in_list, team_type in_team, float in_right, float in_left,
                                      bool in_is_appear_forward, int in_count, const MakeRecord& in_make_record) {
  // Read before the loop, while in_list is known to exist; after a summon has ended the battle the
  // pointer may only be compared, not read.
  const unit_enum::unit_type kind = in_list->unit_type();
  const float x = appear_x(in_team, in_right, in_left, in_is_appear_forward);
  for (int i = 0; i < in_count; ++i) {
    // A summon's arrival may end the battle: the rest are made only while the side keeps its list.
    unit_list_abstract* list = side_list(in_team, kind);
    // A different list at the same side and kind also stops the loop, because the count rule was
    // applied to the old one.
    if (!list || list != in_list) return;
    std::shared_ptr<unit_make_data> record = in_make_record(list);
    // A record the manager did not build costs only its own summon; the index still moves on, so
    // later summons keep the y of their own number.
    if (!record) continue;
    const float y = unit_mgr::new_pos_y_when_summon(0.0f, i);
    // std::any_cast matches exact types: the list must go in as unit_list_abstract* and x and y as
    // float. A double here would make onMakeUnit drop the summon silently.
    onMakeUnit(std::make_shared<std::vector<std::any>>(std::vector<std::any>{list, std::move(record), x, y}));
  }
}

bool util_ability_use_make::make_monster(const ns_ability::ability_stat_data* in_ability_stat_data,
                                         const unit_stat* in_unit_stat,
                                         const ns_ability::ability_container* in_ability_data, int in_maker_id,
                                         monster::monster_enum::index in_monster_index, team_type in_team,
                                         float in_right, float in_left, float in_y, std::int64_t in_lv, int in_count,
                                         int in_max_count, bool in_is_appear_forward,
                                         const obj_list& in_additional_info_list) const {
  // Summons stand on lanes of their own, whatever the maker's height.
  (void)in_y;
  unit_list_abstract* list =
      check_count(in_ability_stat_data, in_unit_stat, in_maker_id, static_cast<int>(in_monster_index),
                  unit_enum::unit_type::MONSTER, in_team, in_count, in_max_count);
  if (!list) return false;
  const float duration = in_ability_stat_data->duration();
  // Capturing by reference holds because make_each calls the lambda only before it returns. The
  // duration was copied beforehand, so the ability record is not read again between summons.
  make_each(list, in_team, in_right, in_left, in_is_appear_forward, in_count,
            [&](unit_list_abstract* in_list) -> std::shared_ptr<unit_make_data> {
              return monster::monster_mgr::instance().make_data_using_summon(
                  in_monster_index, in_list, in_unit_stat, in_ability_data, SUMMON, in_lv, in_maker_id, -1.0f, -1.0f,
                  0.0f, 0.0f, duration, true, in_additional_info_list);
            });
  // Also reached when make_each stopped early, so true means the use was accepted, not that
  // in_count units stand.
  return true;
}

bool util_ability_use_make::make_game_obj(const ns_ability::ability_stat_data* in_ability_stat_data,
                                          const unit_stat* in_unit_stat,
                                          const ns_ability::ability_container* in_ability_data, int in_maker_id,
                                          game_obj::game_obj_enum::index in_game_obj_index, team_type in_team,
                                          float in_right, float in_left, float in_y, std::int64_t in_lv,
                                          std::int64_t in_awakening_lv, std::int64_t in_transcendence_lv, int in_star,
                                          int in_count, int in_max_count, bool in_is_appear_forward,
                                          const obj_list& in_additional_info_list) const {
  (void)in_y;
  // The row index loses its enum type here, so the GAME_OBJ beside it is what makes the count rule
  // look in the matching list.
  unit_list_abstract* list =
      check_count(in_ability_stat_data, in_unit_stat, in_maker_id, static_cast<int>(in_game_obj_index),
                  unit_enum::unit_type::GAME_OBJ, in_team, in_count, in_max_count);
  if (!list) return false;
  const float duration = in_ability_stat_data->duration();
  make_each(list, in_team, in_right, in_left, in_is_appear_forward, in_count,
            [&](unit_list_abstract* in_list) -> std::shared_ptr<unit_make_data> {
              return game_obj::game_obj_mgr::instance().make_data_using_summon(
                  in_game_obj_index, in_list, in_unit_stat, in_ability_data, in_maker_id, in_lv, in_awakening_lv,
                  in_transcendence_lv, in_star, true, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, duration, in_additional_info_list,
                  0.0f, SUMMON);
            });
  return true;
}

void util_ability_use_make::onMakeUnit(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() <= 3) return;
  // The pointer form of any_cast gives null for an entry of another type instead of throwing, so
  // one test below covers wrong types and missing values.
  auto* const* list = std::any_cast<unit_list_abstract*>(&(*in_obj_list)[0]);
  const auto* record = std::any_cast<std::shared_ptr<unit_make_data>>(&(*in_obj_list)[1]);
  const auto* x = std::any_cast<float>(&(*in_obj_list)[2]);
  const auto* y = std::any_cast<float>(&(*in_obj_list)[3]);
  if (!list || !*list || !record || !*record || !x || !y) return;
  // The list must be the one its record's side holds for the record's kind (looked up before the
  // list itself is read, so a list gone meanwhile is never touched).
  ns_team::team_abstract* side = battle_mgr::instance().get_team((*record)->team());
  if (!side || (*record)->unit_type() == unit_enum::unit_type::NONE ||
      side->get_unit_list((*record)->unit_type()) != *list) {
    return;
  }
  unit* made = side->make_unit(*list, *record, true, false, *x, (*record)->make_type());
  // The announcement of a new unit may end the battle and take the side with it.
  const engine::ref<unit> alive(made);
  if (!alive) return;
  // make_unit was given x alone; y takes effect here. The util object is looked up by the unit's
  // own team, after the check that the unit still exists.
  if (ns_team::util_team_abstract* util = battle_mgr::instance().get_util_team(alive->team())) {
    util->refresh_unit_pos(alive.get(), *x, *y);
  }
}

}  // namespace ns_unit
