/*
 * Buys one skill row for the player: buy runs check, charges the wallet, adds the skill and only
 * then reports success. check reads the player's skills, the skill tree and the hero's level and
 * changes nothing, so it can also be called alone. Refusals leave through set_fail, whose false
 * becomes buy's own result.
 */
#include "src/features/skill_hero/util_buy.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_skill_hero {

// The order of the tests decides which reason is reported: an owned skill gives FAIL_HAVE even
// when the hero's level is too low as well. FAIL_COST never comes from here, since the price is
// tested only by the charge in buy.
util_buy::result util_buy::check(const skill_hero_data* in_data) const {
  if (!in_data) return result::FAIL_UNKNOWN;
  const skill_hero_info_mgr& mine = skill_hero_info_mgr_my::instance();
  if (mine.get_item(in_data->index)) return result::FAIL_HAVE;
  // Only the direct predecessor counts: order 3 needs order 2 of the same tree_index. A
  // predecessor without a row refuses just like one that is not owned.
  if (in_data->tree_order != 0) {
    const auto previous = local_data::instance().get_data_using_tree(in_data->tree_index, in_data->tree_order - 1);
    if (!previous || !mine.get_item(previous->index)) return result::FAIL_TREE;
  }
  // A hero_lv of 0 or below sets no condition, and the hero is then not looked up.
  if (in_data->hero_lv >= 1) {
    const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
    if (!hero || hero->lv() < in_data->hero_lv) return result::FAIL_HERO_LV;
  }
  return result::SUCC;
}

bool util_buy::buy(const skill_hero_data* in_data) {
  const result checked = check(in_data);
  if (checked != result::SUCC) return set_fail(checked, in_data);
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  if (!wallet.sub_goods(skill_hero_enum::COST_TYPE, static_cast<std::int64_t>(in_data->cost), true, true,
                        "skill_buy")) {
    return set_fail(result::FAIL_COST, in_data);
  }
  // Adding comes after the charge, so a skill never goes in unpaid; the refund must use the same
  // type and amount as the charge.
  if (!skill_hero_info_mgr_my::instance().add_item(in_data->index)) {
    wallet.add_goods(skill_hero_enum::COST_TYPE, static_cast<std::int64_t>(in_data->cost), true, "skill_buy_refund");
    return set_fail(result::FAIL_UNKNOWN, in_data);
  }
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::SKILL_BUY, 1);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("BUY_NOTICE_BRIEF"));
  ns_sound::sound_helper::instance().play_effect_levelup();
  return true;
}

bool util_buy::show_fail_msg(result in_result, const skill_hero_data* in_data) const {
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  const lang_mgr& texts = lang_mgr::instance();
  switch (in_result) {
    case result::SUCC:
    case result::FAIL_COST:
      break;
    case result::FAIL_HAVE:
      notices.show_error_notice_using_str(texts.get_text("SKILL_BUY_FAIL_HAVE"));
      break;
    case result::FAIL_TREE:
      notices.show_error_notice_using_str(texts.get_text("SKILL_BUY_FAIL_TREE"));
      break;
    case result::FAIL_HERO_LV:
      notices.show_error_notice_using_str(lang_mgr::fill_placeholder(
          texts.get_text("HERO_LV_NEED"), 0, util_mgr::instance().str_num(in_data ? in_data->hero_lv : -1)));
      break;
    default:
      notices.show_error_notice("");
      break;
  }
  return false;
}

}  // namespace ns_skill_hero
