/*
 * Joins the quest table (local_data) with the player's progress (quest_info_mgr) and holds no
 * progress of its own. A reward runs from the state check through the grant to
 * quest_info_mgr::next_quest, which calls back here for the new quest's check, first step and
 * refresh. Both events go out through a one-frame timer, so listeners read the state after the
 * whole change and not in the middle of it.
 */
#include "src/features/quest/quest_mgr.h"

#include <utility>
#include <vector>

#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"

namespace ns_quest {

namespace {

using index = quest_enum::index;
using step = quest_enum::step;

// The quests with a guide and the step each starts at.
constexpr std::pair<index, step> START_STEPS[] = {
    {index::DEVO_LEVELUP_ATK, step::DEVO_LEVELUP_ATK_MENU}, {index::DEVO_GROW_ATK, step::DEVO_GROW_ATK_MENU},
    {index::BOSS_BATTLE, step::BOSS_BATTLE_BTN},           {index::BOSS_AUTO_SET, step::BOSS_AUTO_BTN},
    {index::PICK_SOLDIER, step::PICK_SOLDIER_MENU},        {index::PARTY_VIEW, step::PARTY_VIEW_MENU},
    {index::PICK_WEAPON, step::PICK_WEAPON_MENU},          {index::WEAPON_EQUIP, step::WEAPON_EQUIP_MENU},
    {index::ATTENDANCE_VIEW, step::ATTENDANCE_VIEW_MENU},  {index::MISSION_VIEW, step::MISSION_VIEW_MENU},
    {index::GROW_PASS_VIEW, step::GROW_PASS_VIEW_MENU},    {index::BERSERKER_AUTO_SET, step::BERSERKER_AUTO_BTN},
    {index::SKILL_BUY, step::SKILL_BUY_MENU},              {index::SKILL_EQUIP, step::SKILL_EQUIP_MENU},
    {index::SKILL_USE, step::SKILL_USE_SLOT},              {index::SKILL_AUTO_SET, step::SKILL_AUTO_BTN},
    {index::PICK_TROPHY, step::PICK_TROPHY_MENU},          {index::TROPHY_VIEW, step::TROPHY_VIEW_MENU},
    {index::RANKING_VIEW, step::RANKING_VIEW_MENU},        {index::CHAT_VIEW, step::CHAT_VIEW_MENU},
};

// Raises the event one frame later, once however many ask in the frame; at once without a timer.
bool raise_next_frame(const ns_custom::event<void()>& in_event, ns_timer::timer_enum::type in_kind) {
  // The callback holds the event by reference, so the event must outlive the wait; both events
  // passed in are members of the process-wide quest_mgr. The callers use different timer kinds,
  // which keeps a waiting quest refresh apart from a waiting guide refresh.
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return in_event.raise();
  return timer->start(
      in_kind, 1, [&in_event](const obj_list&) { in_event.raise(); }, nullptr, true);
}

}  // namespace

quest_mgr& quest_mgr::instance() {
  static quest_mgr mgr;
  return mgr;
}

std::shared_ptr<quest_data> quest_mgr::get_data(int in_index) const {
  // The unset index is -1 and ends here, before the table is asked.
  if (in_index < 0) return nullptr;
  return local_data::instance().get_data_using_index(in_index);
}

bool quest_mgr::take_reward() {
  quest_info_mgr& info = quest_info_mgr::instance();
  // Held from before the move on: after next_quest, current_data() gives the next quest's row,
  // while the notice below must still show this one's reward.
  const std::shared_ptr<quest_data> row = info.current_data();
  if (!row || info.current_state() != quest_enum::state::COMPLETE) return false;
  ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  // The grant comes before the move. Were the order reversed, a refused grant would leave the
  // player on the next quest without the reward.
  if (!rewards.take_using_data(&row->reward_data(), false, true)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  // From here on another call looks at the new quest's state, so the reward just granted is not
  // taken a second time.
  info.next_quest();
  rewards.show_take_notice(&row->reward_data());
  return true;
}

quest_enum::step quest_mgr::get_start_step(quest_enum::index in_index) const {
  const std::shared_ptr<quest_data> row = get_data(in_index);
  // Decided by the row before the list is searched: an entry in START_STEPS has no effect on a
  // stage-clear quest.
  if (!row || row->is_stage_clear_quest()) return step::NONE;
  for (const auto& [quest, first] : START_STEPS) {
    if (quest == in_index) return first;
  }
  return step::NONE;
}

quest_enum::index quest_mgr::get_stage_clear_quest_index(int in_lv, int in_chapter, int in_stage) const {
  // Since each argument must be 1 or more, a row with a stage field of 0 can never match.
  if (in_lv <= 0 || in_chapter <= 0 || in_stage <= 0) return index::NONE;
  const local_data& table = local_data::instance();
  const std::vector<int>* keys = table.index_list();
  if (!keys) return index::NONE;
  for (int key : *keys) {
    const std::shared_ptr<quest_data> row = table.get_data_using_index(key);
    if (row && row->stage_lv() == in_lv && row->stage_chapter() == in_chapter && row->stage_stage() == in_stage) {
      return row->index();
    }
  }
  return index::NONE;
}

bool quest_mgr::check_complete_to_contents_open(bool in_need_notice) const {
  // Strictly greater: while the contents quest is itself current the gate stays shut, even when it
  // is COMPLETE and only its reward is still to be taken.
  if (quest_info_mgr::instance().current_index() > quest_enum::QUEST_INDEX_CONTENTS_OPEN) return true;
  const auto gate = static_cast<index>(quest_enum::QUEST_INDEX_CONTENTS_OPEN);
  // The notice needs the quest's name, so without a row it is left out; the answer is false either
  // way.
  if (in_need_notice && get_data(gate)) {
    ns_notice::notice_mgr::instance().show_error_notice_using_str(
        lang_mgr::fill_placeholder(lang_mgr::instance().get_text("COUPON_ERROR_QUEST"), 0, str_quest_name(gate)));
  }
  return false;
}

std::string quest_mgr::str_quest_name(quest_enum::index in_index) const {
  const std::shared_ptr<quest_data> row = get_data(in_index);
  return row ? row->name() : std::string();
}

bool quest_mgr::dispatch_refresh() const {
  // Spares the timer when there is no listener. The guide's version below has no such test and
  // always goes on to the timer or the direct raise.
  if (event_refresh.empty()) return false;
  return raise_next_frame(event_refresh, ns_timer::timer_enum::type::DELAY_REFRESH_QUEST);
}

bool quest_mgr::dispatch_guide_refresh() const {
  return raise_next_frame(event_guide_refresh, ns_timer::timer_enum::type::DELAY_REFRESH_QUEST_GUIDE);
}

}  // namespace ns_quest
