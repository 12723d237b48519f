// ns_quest::quest_enum: the quests of the chain that the progression rules report to (the rest
// of the chain joins with the quest table).
#pragma once

namespace ns_quest {

class quest_enum {
 public:
  enum class index : int {
    NONE = -1,
    DEVO_LEVELUP_ATK = 1,
    DEVO_GROW_ATK = 2,
    BOSS_BATTLE = 3,
    BOSS_AUTO_SET = 5,
    PARTY_VIEW = 7,
    WEAPON_EQUIP = 9,
    MISSION_VIEW = 12,
    BERSERKER_AUTO_SET = 14,
    SKILL_BUY = 16,
    SKILL_EQUIP = 17,
    SKILL_USE = 18,
    SKILL_AUTO_SET = 19,
    TROPHY_VIEW = 22,
    STAGE_CLEAR_1_10 = 30,
  };

  // NONE: no row for the current quest; READY: not started; ING: in progress; COMPLETE: goal
  // reached, reward not taken.
  enum class state : int { NONE = 0, READY = 1, ING = 2, COMPLETE = 3 };

  // The guide steps the screens move to, where a quest's guide marker points (the rest join with
  // the quest table).
  enum class step : int {
    NONE = -1,
    DEVO_LEVELUP_ATK_MENU = 0,
    DEVO_LEVELUP_ATK_ITEM = 1,
    DEVO_GROW_ATK_MENU = 2,
    DEVO_GROW_ATK_ITEM = 3,
    DEVO_GROW_ATK_CONFIRM = 4,
    WEAPON_EQUIP_MENU = 12,
    WEAPON_EQUIP_BTN = 13,
    SKILL_BUY_MENU = 18,
    SKILL_BUY_ITEM = 19,
    SKILL_EQUIP_MENU = 21,
    SKILL_EQUIP_ENTRY = 22,
  };
};

// The binary form names the nested enum as its owner's member.
constexpr const char* nrbf_enum_name(quest_enum::index) { return "ns_quest.quest_enum+index"; }

}  // namespace ns_quest
