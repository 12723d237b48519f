/*
 * Carries out battle steps that involve a second unit or one of the managers: rolls, revivals,
 * target lookups, lane steps, placing and turning. No state is kept here; results go straight into
 * the units passed in, mostly through set_x() and set_dir(). Two sources of direction meet: the
 * range checks pick the side by team, while the plain step, the teleport and the mirrored width
 * follow target_dir(). A missing unit is refused with false, null, NONE, 0 or nullopt, depending
 * on the return type.
 */
#include "src/model/battle/unit/util_unit.h"

#include <cmath>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/model/battle/unit/unit_local_data.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_revival_data.h"
#include "src/model/battle/unit/unit_target_data.h"
#include "src/model/battle/unit/util_unit_collision.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/util_lang.h"
#include "src/framework/core/util_mgr.h"

namespace ns_unit {

namespace {

// Without a scene manager the battle counts as not PvP: move_x() then still sets units back to
// their range, and check_pos_exception_pvp() does nothing.
bool is_pvp_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_current_scene_pvp();
}

}  // namespace

util_unit& util_unit::instance() {
  static util_unit util;
  return util;
}

bool util_unit::is_critical(const unit_stat* in_unit_stat) const {
  if (!in_unit_stat) return false;
  return util_mgr::instance().is_random_prob_ok(in_unit_stat->critical_prob());
}

bool util_unit::revival_after_make(unit* in_unit, const unit_revival_data* in_revival_data,
                                   bool in_is_dispatch) const {
  if (!in_unit || !in_unit->data() || !in_revival_data || !in_revival_data->is_valid()) return false;
  // The revival comes first, so a refused one shows no notice. After that the answer is the
  // notice's own, so false does not prove that the unit was left as it was.
  if (!in_unit->revival(in_revival_data, in_is_dispatch)) return false;
  return show_revival_notice(in_unit);
}

bool util_unit::show_revival_notice(const unit* in_unit) const {
  if (!in_unit) return false;
  std::string name;
  // The name stays empty for type NONE, a negative index or a missing row; the notice is still
  // requested, with nothing in place 0.
  if (in_unit->unit_type() != unit_enum::unit_type::NONE && in_unit->index() >= 0) {
    if (const auto row = unit_mgr::instance().get_unit_local_data(in_unit->unit_type(), in_unit->index())) {
      name = row->name();
    }
  }
  std::string text = lang_mgr::instance().get_text("REVIVAL_NOTI");
  text = lang_mgr::fill_placeholder(text, 0, name);
  text = lang_mgr::fill_placeholder(text, 1, util_lang::instance().str_name_sub_type2(in_unit->name_sub_type()));
  return ns_notice::notice_mgr::instance().show_notice(text, {1.0f, 1.0f, 1.0f, 1.0f}, false, 2.0f, true);
}

bool util_unit::do_after_buff_state_end(unit* in_unit) const {
  if (!in_unit || in_unit->is_dead()) return false;
  // A cooldown for which is_attack_cooltime_ok() is false is left as it is; the skill check below
  // is set in both cases.
  if (in_unit->is_attack_cooltime_ok()) in_unit->add_attack_cooltime();
  in_unit->add_cooltime(ns_cooltime::cooltime_enum::type::CHECK_USE_SKILL, 0.01f, false, true, false, false, true);
  return true;
}

unit* util_unit::get_target_unit_using_target_id(unit* in_unit) const {
  // A negative target id stands for no target; 0 is a valid id and goes on to the lookup.
  if (!in_unit || !in_unit->data() || in_unit->target_id() < 0) return nullptr;
  using team = ns_team::team_enum::team_type;
  const team side = in_unit->team_for_find_target();
  if (side == team::NONE) return nullptr;
  const ns_team::util_team_abstract* opponents = battle_mgr::instance().get_opponent_util_team(side);
  return opponents ? opponents->get_unit_using_id(in_unit->target_id()) : nullptr;
}

bool util_unit::reset_target_opponent_team(ns_team::team_enum::team_type in_team) const {
  if (in_team == ns_team::team_enum::team_type::NONE) return false;
  ns_team::team_abstract* opponents = battle_mgr::instance().get_opponent_team(in_team);
  // An opposing team without units also gives false. Otherwise the answer is true, even when a
  // listed id gives no unit.
  if (!opponents || opponents->count() == 0) return false;
  for (int id : opponents->unit_index_list()) {
    if (unit* u = opponents->get_unit(id)) u->reset_target();
  }
  return true;
}

bool util_unit::move_x(unit* in_unit, float in_distance, unit* in_target, float in_range) const {
  // Written as !(in_distance > 0.0f), the test turns away NaN as well as zero and negative steps.
  if (!in_unit || in_unit == in_target || !in_target || !(in_distance > 0.0f) || !in_unit->data()) return false;
  using team = ns_team::team_enum::team_type;
  switch (in_unit->team()) {
    case team::MY_TEAM:
    case team::OTHER_TEAM:
      // The test looks at the place before the step, so a step can carry the reach past the
      // target's edge, and the next call finds it there. Outside PvP that call also sets x back:
      // with the target's left edge at 10, a half width of 0.5 and a range of 2, x becomes 10 -
      // 0.5 - 2 + 0.01 = 7.51. The answer is false even when x was changed this way.
      if (in_unit->right() + in_range > in_target->left()) {
        if (!is_pvp_scene()) in_unit->set_x(in_target->left() - in_unit->width_half_using_dir() - in_range + 0.01f);
        return false;
      }
      break;
    case team::ENEMY_TEAM:
      // Mirrors the test above without placing the unit: a left edge at 6.5 with range 2 reaches
      // 4.5, so a target whose right edge is at 5 stops it.
      if (in_unit->left() - in_range < in_target->right()) return false;
      break;
    default:
      return false;
  }
  return move_x(in_unit, in_distance);
}

bool util_unit::move_x(unit* in_unit, float in_distance) const {
  if (!in_unit || !in_unit->data() || !(in_distance > 0.0f)) return false;
  const float before = in_unit->x();
  // Any direction other than LEFT steps to the right.
  const float after = in_unit->target_dir() == unit_enum::dir::LEFT ? before - in_distance : before + in_distance;
  // A step too small for a float at this place is rounded away: at x = 1000 a step of 0.00001
  // leaves x unchanged, and the answer is false.
  if (after == before) return false;
  in_unit->set_x(after);
  return true;
}

bool util_unit::check_pos_exception_pvp(unit* in_unit) const {
  if (!in_unit || !is_pvp_scene() || !in_unit->data()) return false;
  using team = ns_team::team_enum::team_type;
  // Only the opposing hero is measured, against the range of in_unit itself; other opponents play
  // no part.
  const unit* hero = unit_mgr::instance().get_hero(battle_mgr::get_opponent_team_type(in_unit->team()));
  if (!hero) return false;
  const float range = in_unit->range();
  switch (in_unit->team()) {
    case team::MY_TEAM:
    case team::OTHER_TEAM:
      if (hero->left() < in_unit->right() + range) {
        in_unit->set_x(hero->left() - in_unit->width_half_using_dir() - range + 0.01f);
        return true;
      }
      return false;
    case team::ENEMY_TEAM:
      if (hero->right() > in_unit->left() - range) {
        // With the hero's right edge at 4, a half width of 0.5 and a range of 2, x becomes 4 + 0.5
        // + 2 - 0.01 = 6.49. The 0.01 puts the unit slightly inside its range instead of on the
        // limit.
        in_unit->set_x(hero->right() + in_unit->width_half_using_dir() + range - 0.01f);
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool util_unit::teleport(unit* in_unit, const unit* in_target, float in_range) const {
  if (!in_unit || !in_target || !(in_range > 0.0f) || in_unit == in_target || in_unit->is_dead() ||
      in_unit->is_teleport_ing() || !in_unit->data()) {
    return false;
  }
  if (util_unit_collision::instance().is_collision_using_range(in_unit, in_target, true)) return false;
  float gap = 0.0f;
  switch (in_unit->target_dir()) {
    case unit_enum::dir::LEFT:
      gap = std::fabs(in_unit->left() - in_target->right());
      break;
    case unit_enum::dir::RIGHT:
      gap = std::fabs(in_unit->right() - in_target->left());
      break;
    default:
      return false;
  }
  // With a range of 3, a gap of 1 passes, while 0.2 and 3.1 are refused.
  if (gap > in_range || gap < 0.3f) return false;
  // The switch let only LEFT and RIGHT through, so the else branch means RIGHT. Facing LEFT, with
  // the target's right edge at 5 and a half width of 0.5, x becomes 5 + 0.5 - 0.1 = 5.4.
  if (in_unit->target_dir() == unit_enum::dir::LEFT) {
    in_unit->set_x(in_target->right() + in_unit->width_half() - 0.1f);
  } else {
    in_unit->set_x(in_target->left() - in_unit->width_half() + 0.1f);
  }
  return true;
}

float util_unit::get_inverse_width(const unit* in_unit, float in_obj_x) const {
  const unit_data* record = in_unit ? in_unit->data() : nullptr;
  if (!record || in_unit->target_dir() == record->default_dir()) return 0.0f;
  const float w = in_unit->width();
  const float d = 2.0f * std::fabs(in_obj_x);
  // The sign of in_obj_x is dropped. With width 2 and an offset of 0.5 or -0.5, a default
  // direction of LEFT gives 1 + 2 = 3 and any other gives 2 - 1 = 1.
  return record->default_dir() == unit_enum::dir::LEFT ? d + w : w - d;
}

unit_enum::dir util_unit::refresh_target_dir(unit* in_unit, const unit* in_target) const {
  if (!in_unit || !in_unit->data()) return unit_enum::dir::NONE;
  if (!in_target) return in_unit->target_dir();
  // Equal centres give RIGHT. The unit's set_dir() is called only when the direction really
  // changes.
  const unit_enum::dir wanted = in_target->center_x() < in_unit->center_x() ? unit_enum::dir::LEFT : unit_enum::dir::RIGHT;
  if (wanted != in_unit->target_dir()) in_unit->set_dir(wanted, false);
  return wanted;
}

std::optional<ns_rect::rect_center> util_unit::make_hit_rect(const unit* in_unit) const {
  if (!in_unit) return std::nullopt;
  return in_unit->rect_hit();
}

std::optional<ns_rect::rect_center> util_unit::make_hit_rect(const unit_target_data* in_target_data) const {
  if (!in_target_data) return std::nullopt;
  const engine::vec2 c = in_target_data->center();
  return ns_rect::rect_center(c.x, c.y, in_target_data->width(), in_target_data->height());
}

}  // namespace ns_unit
