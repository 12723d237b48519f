// The red dots of the main stage HUD's menu buttons: one alarm per button, each lighting its dot
// while something can be done behind that button. They read the feature managers at creation and
// again whenever one of their events fires; nothing polls. They live with the HUD.
#pragma once

#include "src/framework/widget/alarm.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/features/collection/collection_enum.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/grow_pass/grow_pass_enum.h"
#include "src/features/mission/daily/mission_daily_enum.h"
#include "src/features/mission/mission/mission_enum.h"
#include "src/model/player/pick_key_enum.h"
#include "src/model/player/goods_enum.h"

namespace ns_scene_game {

// Today's normal or newbie attendance reward is still to take.
class menu_alarm_attendance : public alarm {
 public:
  static constexpr const char* TAG = "ns_scene_game.menu_alarm_attendance";
  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 private:
  void onAttendanceRefresh() { refresh(); }
};

// A trophy or a collection card can level up.
class menu_alarm_collection : public alarm {
 public:
  static constexpr const char* TAG = "ns_scene_game.menu_alarm_collection";
  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 private:
  void onTrophyRefresh(int) { refresh(); }
  void onCollectionRefresh(ns_collection::collection_enum::index) { refresh(); }
};

// A dungeon (dwarf, flame, vorun) can be entered with a key held, or PvP can be played.
class menu_alarm_dungeon : public alarm {
 public:
  static constexpr const char* TAG = "ns_scene_game.menu_alarm_dungeon";
  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;
  static bool is_enable_dungeon_dwarf();
  static bool is_enable_dungeon_flame();
  static bool is_enable_dungeon_vorun();

 private:
  void onQuestRefresh() { refresh(); }
  void onGoodsRefresh(ns_goods::goods_enum::goods_type) { refresh(); }
};

// A weapon or an accessory is owned while none of its type is equipped in the current set.
class menu_alarm_equipment : public alarm {
 public:
  static constexpr const char* TAG = "ns_scene_game.menu_alarm_equipment";
  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;
  static bool is_equipment_equip_enable(ns_equipment::equipment_enum::type in_type);

 private:
  void onEquipmentRefresh(int) { refresh(); }
  void onEquipmentEquipRefresh(ns_scene::scene_enum::index, int, ns_equipment::equipment_enum::type) { refresh(); }
};

// A growth-pass reward can be taken.
class menu_alarm_grow_pass : public alarm {
 public:
  static constexpr const char* TAG = "ns_scene_game.menu_alarm_grow_pass";
  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 private:
  void onGrowPassRefresh(ns_grow_pass::grow_pass_enum::type) { refresh(); }
  void onHeroLvRefresh() { refresh(); }
};

// Stat points to spend, a gold level-up the player can afford, an empty awakening-ability slot or
// an affordable awakening.
class menu_alarm_hero : public alarm {
 public:
  static constexpr const char* TAG = "ns_scene_game.menu_alarm_hero";
  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;
  static bool is_gold_levelup_enable();
  static bool is_awakening_enable();

 private:
  void onGoodsRefresh(ns_goods::goods_enum::goods_type) { refresh(); }
  void onHeroLvRefresh() { refresh(); }
  void onAwakeningAbilityRefresh(int) { refresh(); }
};

// A mission or a daily mission has a reward to take.
class menu_alarm_mission : public alarm {
 public:
  static constexpr const char* TAG = "ns_scene_game.menu_alarm_mission";
  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 private:
  void onMissionRefresh(ns_mission::mission::mission_enum::index) { refresh(); }
  void onMissionDailyRefresh(ns_mission::daily::mission_daily_enum::index) { refresh(); }
};

// Unread mail reported by the server, or mails held.
class menu_alarm_option : public alarm {
 public:
  static constexpr const char* TAG = "ns_scene_game.menu_alarm_option";
  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 private:
  void onMessageBoxCountRefresh() { refresh(); }
  void onMessageBoxRefresh() { refresh(); }
};

// A pick key held, or a free package (daily, weekly, monthly) not yet taken.
class menu_alarm_shop : public alarm {
 public:
  static constexpr const char* TAG = "ns_scene_game.menu_alarm_shop";
  // The free packages, in the order they are tested.
  static constexpr const char* FREE_PACKAGES[] = {"daily1", "weekly1", "monthly1"};
  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;
  static bool has_pick_key();
  // The package is in the catalogue and the server counts it as not taken.
  static bool is_free_package_take_enable(const char* in_product_id);

 private:
  void onPickKeyRefresh(ns_pick_key::pick_key_enum::index) { refresh(); }
  void onShopRefresh() { refresh(); }
};

// The current party has a free slot and fewer members than soldiers owned.
class menu_alarm_soldier : public alarm {
 public:
  static constexpr const char* TAG = "ns_scene_game.menu_alarm_soldier";
  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;
  static bool is_party_equip_enable();

 private:
  void onSoldierRefresh(ns_unit::soldier::soldier_enum::index) { refresh(); }
  void onPartyRefresh(ns_scene::scene_enum::index, int, int) { refresh(); }
};

}  // namespace ns_scene_game
