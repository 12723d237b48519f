// The ranking popup's two pages. part_stage: a level's stage ranking (twelve level tabs), its
// leaders, the ranks from 4 on paged as the list scrolls, and the player's record on that level;
// its first refresh loads level 1, later ones keep what is shown. part_pvp_basic: the PvP
// ranking and the player's PvP record (re-read from the PvP model at every refresh). Both redraw
// on their manager's events; an answer for another level than the one shown is ignored.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/features/pvp/pvp_basic_data.h"
#include "src/features/pvp/pvp_user_info.h"
#include "src/features/ranking/ranking_data_stage.h"
#include "src/features/ranking/ui/rank_widgets.h"
#include "src/framework/widget/part_abstract.h"
#include "src/framework/widget/part_base.h"
#include "src/services/game/scene_enum.h"

namespace ns_ranking::manage {

// The pages' row as the widgets show it.
rank_entry to_entry(const ranking_data_stage& in_row);
rank_entry to_entry(const ns_pvp_basic::ranking_data_pvp_basic& in_row);
rank_entry to_entry(const ns_pvp::pvp_user_info& in_record);

// What both pages hold: the board (list and leaders) and the own line.
struct page_widgets {
  list* rows = nullptr;
  my_record* record = nullptr;
  ranker* podium[3] = {nullptr, nullptr, nullptr};
};

class part_stage : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_ranking.manage.stage.part_stage";
  static constexpr int LV_COUNT = 12;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // The first refresh loads level 1; later ones keep the level and rows shown. True.
  bool refresh(const obj_list& in_obj_list) override;
  // That level's tab, the board emptied, the first page and the player's record asked for.
  bool set_part(int in_lv);
  void dispose() override;

  void onRankingRefresh(const std::vector<ranking_data_stage>* in_rows);
  void onMyRecordRefresh(const ranking_data_stage* in_record);
  void onListFirstItemChanged(int in_first, int in_last, bool in_is_move_to_first);

  void set_widgets(const page_widgets& in_widgets, engine::game_object* in_tab);
  int current_lv() const { return part_base_ ? part_base_->current_type() : -1; }
  part_base<int>* level_tabs() const { return part_base_.get(); }
  rank_board board() const;
  my_record* get_my_record() const { return record_.get(); }

 private:
  engine::ref<list> list_;
  engine::ref<my_record> record_;
  engine::ref<ranker> podium_[3];
  engine::ref<engine::game_object> tab_;
  std::unique_ptr<part_base<int>> part_base_;
};

class part_pvp_basic : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_ranking.manage.pvp_basic.part_pvp_basic";

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // The first refresh empties the board and asks for the first page and the player's record;
  // every refresh redraws the record. True.
  bool refresh(const obj_list& in_obj_list) override;
  bool refresh_my_info();

  void onMyInfoRefresh(ns_scene::scene_enum::index in_scene);
  void onRankingRefresh(std::shared_ptr<const std::vector<ns_pvp_basic::ranking_data_pvp_basic>> in_rows);
  void onListFirstItemChanged(int in_first, int in_last, bool in_is_move_to_first);

  void set_widgets(const page_widgets& in_widgets);
  rank_board board() const;
  my_record* get_my_record() const { return record_.get(); }

 private:
  engine::ref<list> list_;
  engine::ref<my_record> record_;
  engine::ref<ranker> podium_[3];
};

}  // namespace ns_ranking::manage
