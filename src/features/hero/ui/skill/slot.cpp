/*
 * Draws one cell of the skill grid and handles taps on it. set_info stores the row, scene and set,
 * then derives the line, arrow, opacity and quest guide from them and from what the player owns
 * and has equipped. onClick later works from those stored values: it either equips the skill into
 * the slot waiting in the deployment manager or asks for the brief. Rows are redrawn, so set_info
 * may run many times on one cell and has to set each mark both ways.
 */
#include "src/features/hero/ui/skill/slot.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/features/quest/ui/quest_obj.h"

namespace ns_hero::manage::skill {

namespace {

using team = ns_team::team_enum::team_type;

// Owned means that the player's skill info holds an entry for the index; its level is not looked
// at.
bool is_have(const ns_skill_hero::skill_hero_data& in_row) {
  return ns_skill_hero::skill_hero_info_mgr_my::instance().get_item(in_row.index) != nullptr;
}

}  // namespace

void slot::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_line_.get(), "img_line");
  u.check_null(TAG, pic_.get(), "pic");
  u.check_null(TAG, img_arrow_.get(), "img_arrow");
}

visible_type slot::category_of(const ns_skill_hero::skill_hero_data& in_row) {
  // Tested first, so a passive skill bound to a berserker index falls under BERSERKER and not
  // PASSIVE. A negative index means unbound.
  if (static_cast<int>(in_row.berserker_index) >= 0) return visible_type::BERSERKER;
  const auto skill = ns_skill::skill_mgr::instance().get_data(in_row.skill_index);
  // ALL as a category matches none of the specific filters, so such a skill is dimmed under each
  // of them.
  if (!skill) return visible_type::ALL;
  switch (skill->use_type()) {
    case ns_skill::skill_enum::use_type::ACTIVE:
      return visible_type::ACTIVE;
    case ns_skill::skill_enum::use_type::PASSIVE:
      return visible_type::PASSIVE;
    default:
      return visible_type::ALL;
  }
}

bool slot::set_info(const row_ptr& in_row, bool in_is_last_skill, visible_type in_visible_type,
                    scene_index_t in_scene_index, int in_set_index) {
  // Stored before the checks because set_pic_alpha below and onClick read these members, not the
  // arguments.
  skill_hero_data_ = in_row;
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  if (!in_row || !ns_skill::skill_mgr::instance().get_data(in_row->skill_index)) {
    hide();
    return false;
  }
  // Needed on each fill, since an earlier row without a skill in this tree may have hidden the
  // cell.
  show();
  if (pic_) pic_->set_info(in_row, team::MY_TEAM, in_scene_index, in_set_index);
  set_visible_line(!in_is_last_skill);
  // Asked for this scene and set only; a skill equipped in another set still counts as free here.
  const bool equipped = ns_skill_equip::skill_equip_info_mgr_my::instance().is_equipped(in_scene_index, in_set_index,
                                                                                       in_row->index);
  set_visible_arrow(ns_skill_equip::skill_equip_mgr::instance().is_deploy_slot_mode() && is_have(*in_row) &&
                    !equipped);
  set_pic_alpha(in_visible_type);
  // The buy and equip guides point at a tree's root skill: buy it while it is not owned, equip it
  // while it is owned and not equipped.
  using quest = ns_quest::quest_enum;
  const bool is_root = in_row->tree_order == 0;
  const bool have = is_have(*in_row);
  ns_quest::quest_obj* guide = ns_quest::quest_obj::ensure(game_obj(), quest::index::SKILL_BUY);
  // A negative position means the list does not hold SKILL_EQUIP yet, so both quests are installed
  // once; later fills go straight to the steps.
  if (guide->get_quest_index_list_index(quest::index::SKILL_EQUIP) < 0) {
    guide->set_quest_list({quest::index::SKILL_BUY, quest::index::SKILL_EQUIP}, {quest::step::NONE, quest::step::NONE});
  }
  // Both steps are written on each fill, with NONE where they don't apply, so a cell reused for
  // another skill drops its old guide. A root that is owned and equipped gets neither.
  guide->set_step(quest::index::SKILL_BUY, is_root && !have ? quest::step::SKILL_BUY_ITEM : quest::step::NONE);
  guide->set_step(quest::index::SKILL_EQUIP,
                  is_root && have && !equipped ? quest::step::SKILL_EQUIP_ENTRY : quest::step::NONE);
  return true;
}

// Starts from full opacity each time, so going back to ALL undoes the dimming. With PASSIVE
// chosen, an ACTIVE skill gets 0.2 and a PASSIVE one 1.0.
bool slot::set_pic_alpha(visible_type in_visible_type) {
  pic_alpha_ = 1.0f;
  if (skill_hero_data_ && in_visible_type != visible_type::ALL && in_visible_type != category_of(*skill_hero_data_)) {
    pic_alpha_ = DIM_ALPHA;
  }
  return pic_ ? pic_->set_alpha(pic_alpha_) : false;
}

void slot::onClick() {
  // Taps are ignored while the game reports scrolling.
  if (!skill_hero_data_ || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  auto& deploy = ns_skill_equip::skill_equip_mgr::instance();
  // A skill picked in the brief waits for a slot of the overview, not for another skill.
  if (deploy.is_deploy_skill_mode()) deploy.reset_deploy();
  if (deploy.is_deploy_slot_mode()) {
    // An owned skill goes into the waiting slot and the tap ends there, without a brief.
    // deploy_slot is read before reset_deploy ends the deployment.
    if (is_have(*skill_hero_data_)) {
      deploy.equip_set(scene_index_, set_index_, deploy.deploy_slot(), skill_hero_data_->index, true, true);
      deploy.reset_deploy();
      return;
    }
    // A skill that is not owned cannot fill the slot: the deployment is dropped and the tap goes
    // on to open the brief.
    deploy.reset_deploy();
  }
  ns_skill_hero::skill_hero_mgr::instance().dispatch_brief_show(skill_hero_data_->index);
}

void slot::show() { game_obj().set_active(true); }
void slot::hide() { game_obj().set_active(false); }

void slot::set_visible_line(bool in_value) {
  if (img_line_) img_line_->game_obj().set_active(in_value);
}

void slot::set_visible_arrow(bool in_value) {
  if (img_arrow_) img_arrow_->game_obj().set_active(in_value);
}

}  // namespace ns_hero::manage::skill
