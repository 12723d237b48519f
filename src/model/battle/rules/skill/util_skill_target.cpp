/*
 * Finds the units a skill will hit. find_target takes the candidates from one side's team helper,
 * packs them with the search settings into a unit_skill_target_data on the stack, and sends that
 * record to the finder for the target kind. Finders for groups filter the candidates through
 * select; finders for one unit let a chooser pick it and then add its neighbours within the splash
 * radius. An empty optional means that no search could be made or no unit was chosen, while a
 * filter that rejects everybody gives a present but empty list, so callers must check both.
 */
#include "src/model/battle/rules/skill/util_skill_target.h"

#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/objects/team/util_team_my.h"
#include "src/model/battle/rules/skill/unit_skill_target_data.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit {

namespace {

using target = ns_skill::skill_enum::target_type;
using action = ns_skill::skill_enum::action_type;

// Every present candidate (other than in_except) that passes the test.
template <class Test>
util_skill_target::result select(const unit_skill_target_data* in_data, const unit* in_except, Test in_test) {
  // No candidates at all gives nullopt; candidates that all fail the test give an empty list
  // instead.
  if (!in_data || in_data->target_list().empty()) return std::nullopt;
  util_skill_target::unit_list picked;
  for (unit* u : in_data->target_list()) {
    // The null check comes first, so a test may use its unit without checking it. The order of the
    // candidates is kept.
    if (u && u != in_except && in_test(u)) picked.push_back(u);
  }
  return picked;
}

}  // namespace

util_skill_target& util_skill_target::instance() {
  static util_skill_target util;
  return util;
}

util_skill_target::result util_skill_target::find_target(team_type in_src_team, unit* in_src,
                                                         skill_index in_skill_index, action_type in_action_type,
                                                         target_type in_target_type, team_type in_target_team,
                                                         bool in_is_for_use, float in_range_circle) const {
  // A summon has no units to aim at, so it ends before any list is built.
  if (in_action_type == action::SUMMON) return std::nullopt;
  // Settled before the candidates are fetched, so a skill on oneself works even when the side's
  // list is empty, and none of the filters apply to it.
  if (in_target_type == target::MYSELF) return find_target_myself(in_src);
  result candidates = get_target_list(in_src_team, in_src, in_skill_index, in_target_team, in_action_type,
                                      in_target_type, in_is_for_use);
  if (!candidates || candidates->empty()) return std::nullopt;
  // The list is moved into the record, so candidates must not be read after this line.
  unit_skill_target_data data(in_skill_index, in_src, std::move(*candidates));
  data.set_action_type(in_action_type);
  data.set_is_src_monster_big_kind(false);
  data.set_src_team(in_src_team);
  data.set_target_team(in_target_team);
  data.set_range_circle(in_range_circle);
  data.set_target_type(in_target_type);
  // Target kinds that name a group of units come back as a set of filters; they are copied into
  // the record and the switch below is skipped.
  if (const auto group = ns_global_buff::global_buff_mgr::instance().make_target_data(in_target_type, in_target_team, true)) {
    data.set_unit_type(group->unit_type());
    data.set_unit_sub_type(group->sub_type());
    data.set_range_type(group->range_type());
    return find_target_units(&data);
  }
  switch (in_target_type) {
    case target::ALL: return find_target_all(&data, nullptr);
    case target::ONE: return find_target_one_normal(&data, nullptr);
    case target::ALL_EXCEPT_ME: return find_target_all(&data, in_src);
    case target::ALL_LEFT:
    case target::ALL_RIGHT: {
      const auto side = in_target_type == target::ALL_LEFT ? ns_skill::skill_enum::target_side::LEFT
                                                            : ns_skill::skill_enum::target_side::RIGHT;
      data.set_target_side(side);
      // Both tests must hold: the unit stands on the wanted side and passes the record's filters.
      // select runs the lambda before returning, so capturing locals by reference is fine.
      return select(&data, nullptr, [&](const unit* u) {
        return unit_mgr::instance().is_in_side(u, static_cast<int>(side)) && is_enable_target(u, &data);
      });
    }
    case target::ALL_EXCEPT_BOSS: return find_target_all_except_boss(&data);
    // No group filters were set on this path, so the two units are the first two candidates that
    // pass the action test.
    case target::TWO: return find_target_units_using_count(&data, 2);
    default: return std::nullopt;
  }
}

util_skill_target::result util_skill_target::find_target_using_index(skill_index in_skill_index, unit* in_src,
                                                                     target_type in_target_type, bool in_is_for_use,
                                                                     float in_range_circle) const {
  // Needed before the next call, which reads the team from the source.
  if (!in_src) return std::nullopt;
  const std::shared_ptr<ns_skill::skill_data> row = ns_skill::skill_mgr::instance().get_data(in_skill_index);
  if (!row) return std::nullopt;
  return find_target(in_src->team_for_find_target(), in_src, in_skill_index, row->action_type(), in_target_type,
                     row->target_team(), in_is_for_use, in_range_circle);
}

util_skill_target::result util_skill_target::get_target_list(team_type in_src_team, unit* in_src,
                                                             skill_index in_skill_index, team_type in_target_team,
                                                             action_type in_action_type, target_type in_target_type,
                                                             bool in_is_for_use) const {
  (void)in_skill_index, (void)in_target_type, (void)in_is_for_use;
  const ns_team::util_team_abstract* side = get_target_util_team(in_src_team, in_target_team);
  if (!side) return std::nullopt;
  // An attack asks the side for the units that the source can attack; every other action takes the
  // side's general list, for which the source plays no part.
  unit_list candidates = in_action_type == action::ATTACK ? side->get_attack_enable_unit_list(in_src, false)
                                                          : side->get_unit_list(nullptr, false, true);
  if (candidates.empty()) return std::nullopt;
  return candidates;
}

// Returns the source alone, without the hurt or type tests that the other finders apply.
util_skill_target::result util_skill_target::find_target_myself(unit* in_src) const {
  if (!in_src) return std::nullopt;
  return unit_list{in_src};
}

// Applies the full set of filters: unit type, sub type, range type and action. Filters still at
// their defaults let everyone pass.
util_skill_target::result util_skill_target::find_target_units(const unit_skill_target_data* in_data) const {
  return select(in_data, nullptr, [&](const unit* u) { return is_enable_target(u, in_data); });
}

// Applies only the action test and ignores the type filters in the record. in_except leaves out
// one unit, which is how ALL_EXCEPT_ME drops the source; null leaves out nobody.
util_skill_target::result util_skill_target::find_target_all(const unit_skill_target_data* in_data,
                                                             const unit* in_except) const {
  return select(in_data, in_except, [&](const unit* u) { return is_enable_target_using_action_type(u, in_data); });
}

util_skill_target::result util_skill_target::find_target_all_except_boss(const unit_skill_target_data* in_data) const {
  return select(in_data, nullptr,
                [&](const unit* u) { return !u->is_boss() && is_enable_target_using_action_type(u, in_data); });
}

util_skill_target::result util_skill_target::find_target_one(const unit_skill_target_data* in_data) const {
  if (!in_data || in_data->target_list().empty()) return std::nullopt;
  return find_target_one_normal(in_data, nullptr);
}

// Matches the action to its chooser. Only these four actions can aim at one unit; others give
// nullopt. A null in_new_list means that no replacement list is offered to the chooser.
util_skill_target::result util_skill_target::find_target_one_normal(const unit_skill_target_data* in_data,
                                                                    const unit_list* in_new_list) const {
  if (!in_data) return std::nullopt;
  switch (in_data->action_type()) {
    case action::ATTACK: return find_target_one_using(util_attack_, in_data, in_new_list);
    case action::HEAL: return find_target_one_using(util_heal_, in_data, in_new_list);
    case action::BUFF: return find_target_one_using(util_buff_, in_data, in_new_list);
    case action::DEBUFF: return find_target_one_using(util_debuff_, in_data, in_new_list);
    default: return std::nullopt;
  }
}

// This finder and the three after it name their chooser directly, without looking at the record's
// action type.
util_skill_target::result util_skill_target::find_target_one_attack(const unit_skill_target_data* in_data,
                                                                    const unit_list* in_new_list) const {
  return find_target_one_using(util_attack_, in_data, in_new_list);
}

util_skill_target::result util_skill_target::find_target_one_heal(const unit_skill_target_data* in_data,
                                                                  const unit_list* in_new_list) const {
  return find_target_one_using(util_heal_, in_data, in_new_list);
}

util_skill_target::result util_skill_target::find_target_one_buff(const unit_skill_target_data* in_data,
                                                                  const unit_list* in_new_list) const {
  return find_target_one_using(util_buff_, in_data, in_new_list);
}

util_skill_target::result util_skill_target::find_target_one_debuff(const unit_skill_target_data* in_data,
                                                                    const unit_list* in_new_list) const {
  return find_target_one_using(util_debuff_, in_data, in_new_list);
}

util_skill_target::result util_skill_target::find_target_one_using(const util_skill_target_type& in_chooser,
                                                                   const unit_skill_target_data* in_data,
                                                                   const unit_list* in_new_list) const {
  // An empty candidate list ends the search only when no other list was given; with in_new_list
  // present the chooser is still asked.
  if (!in_data || (!in_new_list && in_data->target_list().empty())) return std::nullopt;
  // A chooser that finds nobody returns null, which the splash step turns into nullopt.
  return find_target_using_range_circle(in_chooser.find_target_one(in_data, in_new_list), in_data);
}

// Cuts the filtered list to at most in_count units. The first ones in candidate order stay, with
// no ranking: of five matches and a count of 2, the first two are kept, and a single match is
// returned as it is.
util_skill_target::result util_skill_target::find_target_units_using_count(const unit_skill_target_data* in_data,
                                                                           int in_count) const {
  if (in_count <= 0) return std::nullopt;
  result picked = find_target_units(in_data);
  if (picked && static_cast<int>(picked->size()) > in_count) picked->resize(static_cast<std::size_t>(in_count));
  return picked;
}

// Drops GAME_OBJ and MONSTER units, then applies the record's range type and the action test. The
// record's unit type and sub type are not consulted.
util_skill_target::result util_skill_target::find_target_unit_except_summon(
    const unit_skill_target_data* in_data) const {
  return select(in_data, nullptr, [&](const unit* u) {
    if (u->unit_type() == unit_enum::unit_type::GAME_OBJ || u->unit_type() == unit_enum::unit_type::MONSTER) {
      return false;
    }
    if (in_data->range_type() != unit_enum::range_type::NONE && u->range_type() != in_data->range_type()) return false;
    return is_enable_target_using_action_type(u, in_data);
  });
}

// Widens one chosen unit to everyone around it. The chosen unit always comes first in the result,
// so a caller can tell it from those caught by the splash.
util_skill_target::result util_skill_target::find_target_using_range_circle(
    unit* in_unit, const unit_skill_target_data* in_data) const {
  if (!in_unit) return std::nullopt;
  unit_list picked{in_unit};
  const float r = in_data ? in_data->range_circle() : 0.0f;
  // Written as a negation so that a NaN radius also gives the single target. It also ends the call
  // when in_data is null, because r is then 0, which is why the loop may use in_data.
  if (!(r > 0.0f)) return picked;
  // Neighbours come from the record's candidates, even if the chooser was given another list, and
  // they are judged by distance alone.
  for (unit* u : in_data->target_list()) {
    if (!u || u == in_unit) continue;
    const float dx = u->x() - in_unit->x();
    const float dy = u->y() - in_unit->y();
    // Squares are compared to avoid a square root, and the edge counts as inside. With r = 5, an
    // offset of (3, 4) gives 25 <= 25 and is taken; (4, 4) gives 32 and is not.
    if (dx * dx + dy * dy <= r * r) picked.push_back(u);
  }
  return picked;
}

// Every filter that was set must match, and the action test comes last. A null unit or record is
// refused.
bool util_skill_target::is_enable_target(const unit* in_unit, const unit_skill_target_data* in_data) const {
  if (!in_data || !in_unit) return false;
  if (in_data->unit_type() != unit_enum::unit_type::NONE && in_data->unit_type() != in_unit->unit_type()) return false;
  if (!is_proper_unit_sub_type(in_unit, in_data->unit_sub_type(), static_cast<int>(in_data->unit_type()))) {
    return false;
  }
  if (in_data->range_type() != unit_enum::range_type::NONE && in_data->range_type() != in_unit->range_type()) {
    return false;
  }
  return is_enable_target_using_action_type(in_unit, in_data);
}

// Only attacks have a condition here: the unit needs ability data and must be open to harm. For
// heals, buffs and debuffs each unit passes.
bool util_skill_target::is_enable_target_using_action_type(const unit* in_unit,
                                                           const unit_skill_target_data* in_data) const {
  if (!in_data || !in_unit) return false;
  if (in_data->action_type() != action::ATTACK) return true;
  return in_unit->ability_data() && in_unit->is_hurt_enable();
}

bool util_skill_target::is_proper_unit_sub_type(const unit* in_unit, int in_unit_sub_type, int in_unit_type) const {
  (void)in_unit_type;
  // Answered before the unit is looked at, so with no filter even a null unit passes;
  // is_enable_target has already refused null by then.
  if (in_unit_sub_type == -1) return true;
  return in_unit && unit_mgr::instance().get_unit_sub_type(in_unit) == in_unit_sub_type;
}

// Reads in_target_team relative to the source: MY_TEAM is the source's own side, ENEMY_TEAM its
// opponent. The returned helper is a shared instance and must not be deleted.
ns_team::util_team_abstract* util_skill_target::get_target_util_team(team_type in_src_team,
                                                                     team_type in_target_team) const {
  switch (in_src_team) {
    case team_type::MY_TEAM:
      if (in_target_team == team_type::MY_TEAM) return &ns_team::util_team_my::instance();
      return &ns_team::util_team_enemy::instance();
    case team_type::ENEMY_TEAM:
      // Seen from the enemy the sides swap: its ENEMY_TEAM is the player's side, so util_team_my
      // is returned, while its MY_TEAM gives util_team_enemy.
      if (in_target_team == team_type::ENEMY_TEAM) return &ns_team::util_team_my::instance();
      return &ns_team::util_team_enemy::instance();
    // A source without one of the two teams has no side to search, and get_target_list turns this
    // null into nullopt.
    default: return nullptr;
  }
}

}  // namespace ns_unit
