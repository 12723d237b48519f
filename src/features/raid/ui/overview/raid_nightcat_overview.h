// ns_raid_nightcat::overview: the raid lobby RAID_NIGHTCAT_LOBBY, from which the player enters
// the battle against the season's night cat. Three tabs ("item_stage", "item_ranking",
// "item_rule" under "contents" / "content" / "tab") over their pages ("part_stage",
// "part_ranking", "part_rule" under "contents" / "content"):
//   STAGE: the raid key cost, the deck of the raid's set 0 with its copy, the season line, the own
//     score with rank, the boss's HP left and the start button;
//   RANKING: the season ranking (ranking::part_ranking, its own page);
//   RULE: the rule text and the success and failure reward tables by rank.
// The lobby holds no raid state: it shows what raid_nightcat_mgr and standard_data_mgr hold, asks
// raid_nightcat_connect_mgr for fresh data each time it is shown, and redraws on their events.
// The start sends a battle-start state request; its answer (not the lobby) changes the scene. From
// a sent start until it fails (raid_mgr::event_start_fail) the lobby's input stays locked; the
// Return key starts too while no other popup shows. Opened with lobby_params.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/ui/overview/deck.h"
#include "src/features/raid/nightcat/standard_data_mgr.h"
#include "src/features/raid/raid_popup_params.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/widget/part_abstract.h"
#include "src/framework/widget/part_base.h"
#include "src/model/player/goods_enum.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/btn/btn_buy_abstract.h"
#include "src/services/game/scene_enum.h"

namespace ns_raid_nightcat::overview {

inline constexpr ns_scene::scene_enum::index SCENE_INDEX = ns_scene::scene_enum::index::RAID_NIGHTCAT;

namespace stage {

class part_stage : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.overview.stage.part_stage";

  struct widgets {
    engine::ui::text* txt_time = nullptr;
    engine::ui::text* txt_score = nullptr;
    engine::ui::text* txt_hp = nullptr;
    ns_dungeon::overview::deck* deck = nullptr;
    engine::ui::text* txt_deck_help = nullptr;
    btn_buy_abstract* btn_enter = nullptr;
  };

  void init() override;
  // Key cost, season line, deck, deck help and own score; true.
  bool refresh(const obj_list& in_obj_list) override;

  bool set_cost();
  // raid_nightcat_mgr::str_remain_time.
  bool set_time();
  bool set_deck();
  // "{score}({rank})" of the own record; empty without one.
  bool set_score();
  // "{hp}/{max}"; "HUNT_SUCC" once the boss has none left; empty without a full HP.
  bool set_hp();

  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_goods_type);
  void onRaidNightCatMyInfoRefresh();
  void onRaidInfoRefresh();
  // The season line while the page shows; the seconds are not used.
  void onRaidNightCatStartCooltimeRefresh(int in_remain_sec);
  void onRaidNightCatEndCooltimeRefresh(int in_remain_sec);
  void onDeckCopyClick();

  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_time() const { return txt_time_.get(); }
  engine::ui::text* txt_score() const { return txt_score_.get(); }
  engine::ui::text* txt_hp() const { return txt_hp_.get(); }
  btn_buy_abstract* btn_enter() const { return btn_enter_.get(); }

 protected:
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::ref<engine::ui::text> txt_time_;
  engine::ref<engine::ui::text> txt_score_;
  engine::ref<engine::ui::text> txt_hp_;
  engine::ref<ns_dungeon::overview::deck> deck_;
  engine::ref<engine::ui::text> txt_deck_help_;
  engine::ref<btn_buy_abstract> btn_enter_;
};

}  // namespace stage

namespace rule {

// One row of a reward table: the rank band, the reward's picture and amount.
class reward_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.overview.rule.reward_item";

  // False for a missing or invalid reward; else the band, picture and amount.
  bool set_info(int in_rank, int in_next_rank, const ns_reward::reward_data* in_reward);
  bool set_rank(int in_rank, int in_next_rank);
  bool set_pic(const ns_reward::reward_data& in_reward);
  bool set_value(const ns_reward::reward_data& in_reward);

  // The band: "" below rank 1; "{rank} ~ " open; "{rank}" for a band of one; else
  // "{rank} ~ {next - 1}", each through str_rank.
  static std::string str_rank(int in_rank, int in_next_rank);
  // "RANK" with the number with thousands separators; "" below 1.
  static std::string str_rank(int in_rank);

  void set_widgets(engine::ui::text* in_rank, engine::ui::image* in_reward, engine::ui::text* in_value) {
    txt_rank_ = in_rank;
    img_reward_ = in_reward;
    txt_reward_ = in_value;
  }
  engine::ui::text* txt_rank() const { return txt_rank_.get(); }
  engine::ui::image* img_reward() const { return img_reward_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }

 private:
  engine::ref<engine::ui::text> txt_rank_;
  engine::ref<engine::ui::image> img_reward_;
  engine::ref<engine::ui::text> txt_reward_;
};

// A row of a table and the row after it (null for the last).
class item_data : public ListView::ListViewItemInspectorData {
 public:
  using row_ptr = standard_data_mgr::row_ptr;
  item_data(row_ptr in_row, row_ptr in_next) : standard_reward_data(std::move(in_row)), next_standard_reward_data(std::move(in_next)) {}
  int current_rank() const { return standard_reward_data ? standard_reward_data->rank : -1; }
  int next_rank() const { return next_standard_reward_data ? next_standard_reward_data->rank : -1; }
  const ns_reward::reward_data* reward_data() const {
    return standard_reward_data ? &standard_reward_data->reward_data : nullptr;
  }

  row_ptr standard_reward_data;
  row_ptr next_standard_reward_data;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.overview.rule.item";
  bool refresh() override;
  void set_reward_item(reward_item* in_item) { reward_item_ = in_item; }
  reward_item* row() const { return reward_item_.get(); }
  static void build(engine::game_object& in_root);

 private:
  engine::ref<reward_item> reward_item_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.overview.rule.list";
  static constexpr const char* ITEM_TEMPLATE = "prefab/popup/raid_nightcat/raid_nightcat_reward_item";
  // One row per table row, each with the next one; false before the list is set up or for an
  // empty table (the list then stays empty).
  bool make_items(const standard_data_mgr::list* in_rows);
};

// The reward tables' page, one for each table (the success and the failure table differ only in
// the rows they show).
class part_reward : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.overview.rule.part_reward";

  void init() override {}
  // Rebuilds the list from the table; true.
  bool refresh(const obj_list& in_obj_list) override;
  // false without a list.
  bool make_list();

  void set_widgets(ns_raid::raid_enum::REWARD_TYPE in_type, list* in_list) {
    type_ = in_type;
    list_ = in_list;
  }
  list* get_list() const { return list_.get(); }
  ns_raid::raid_enum::REWARD_TYPE type() const { return type_; }

 private:
  ns_raid::raid_enum::REWARD_TYPE type_ = ns_raid::raid_enum::REWARD_TYPE::SUCC;
  engine::ref<list> list_;
};

// The rule text.
class part_info : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.overview.rule.info.part_info";
  void init() override;
  bool refresh(const obj_list&) override { return true; }
  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

 private:
  engine::ref<engine::ui::text> txt_desc_;
};

class part_rule : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.overview.rule.part_rule";
  enum class type : int { INFO = 0, REWARD_FAIL = 1, REWARD_SUCC = 2 };

  void init() override;
  // The first refresh selects INFO; every refresh redraws the sub-page selected. True.
  bool refresh(const obj_list& in_obj_list) override;
  void onClickTab(type in_type);
  void onRaidNightCatStandardRefresh();
  part_base<type>* part() const { return part_base_.get(); }
  void dispose() override;

 protected:
  bool add_event() override;
  bool remove_event() override;

 private:
  std::unique_ptr<part_base<type>> part_base_;
};

inline constexpr enum_table part_rule_type_names({
    TW_ENUM_ROW(part_rule::type, INFO),
    TW_ENUM_ROW(part_rule::type, REWARD_FAIL),
    TW_ENUM_ROW(part_rule::type, REWARD_SUCC),
});

}  // namespace rule

class raid_nightcat_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.overview.raid_nightcat_overview";
  using params = lobby_params;
  using tab_type = ns_raid_nightcat::overview::type;

  // The parameters are read and ignored. The team buffs of the raid, STAGE selected and drawn,
  // then the standards (while none are held), the own record and the raid state. True.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

  // A tab's tap; ignored while locked.
  void onClickTab(tab_type in_type);
  // The same without sound and lock; false without the registry.
  bool set_part(tab_type in_type);
  bool refresh_current_part();
  // The start: ignored while locked; a sent battle-start request locks the lobby.
  void onStartClick();
  // The start without the lock's change; false while locked.
  bool start_game();
  // A refused start: the lock clears.
  void onStartFail();
  part_base<tab_type>* part() const { return part_base_.get(); }

  static void build(engine::game_object& in_root);
  static void register_templates();

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // The Return key starts while the lobby is free and no other popup shows.
  void update() override;

 private:
  std::unique_ptr<part_base<tab_type>> part_base_;
};

}  // namespace ns_raid_nightcat::overview
