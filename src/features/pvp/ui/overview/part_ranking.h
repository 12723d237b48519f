// ns_pvp_basic::overview::ranking::part_ranking: the lobby's RANKING page: the season's ranking,
// ranks 1 to 3 on the podium and the rest in a list that asks for the next 20 as the player
// scrolls near its end, with the player's own row and rank line. The rows are appended as pages
// arrive (never replaced); the player's record is asked for by the lobby when it opens.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/widget/part_abstract.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/services/app/ui/pic/pic_hero.h"
#include "src/services/game/scene_enum.h"

namespace ns_pvp_basic::overview::ranking {

// What a ranked player's widgets show: rank, "<level> <name>", score, portrait and soldiers.
struct ranked {
  std::string uid;
  std::string name;
  int rank = -1;
  int score = 0;
  std::int64_t hero_lv = -1;
  int armor_index = -1;
  badge_index_type badge_index = badge_index_type::NONE;
  soldier_index soldiers[3] = {soldier_index::NONE, soldier_index::NONE, soldier_index::NONE};

  static ranked of(const ranking_data_pvp_basic& in_row);
  static ranked of(const pvp_basic_user_info& in_info);
};

// Each slot's soldier icon, or the empty slot's sprite without a soldier; an image without either
// is hidden.
void show_soldier_icons(const engine::ref<engine::ui::image> (&in_imgs)[3], const soldier_index (&in_soldiers)[3],
                        const engine::sprites::sprite_ptr& in_empty);

// The texts and pictures of one ranked player (a list row, the own row, a podium place).
class rank_widgets : public engine::component {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.ranking.rank_widgets";
  struct widgets {
    engine::ui::text* txt_rank = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_desc = nullptr;
    ns_pic::pic_hero* pic_hero = nullptr;
    engine::ui::image* img_soldier[3] = {nullptr, nullptr, nullptr};
    engine::sprites::sprite_ptr sprite_slot_empty;
  };
  // False, nothing drawn, for a rank below 1.
  bool set_info(const ranked& in_ranked);
  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_rank() const { return txt_rank_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

 private:
  engine::ref<engine::ui::text> txt_rank_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<ns_pic::pic_hero> pic_hero_;
  engine::ref<engine::ui::image> img_soldier_[3];
  engine::sprites::sprite_ptr sprite_slot_empty_;
};

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(ranking_data_pvp_basic in_data) : ranking_data(std::move(in_data)) {}
  int rank() const { return ranking_data.rank; }
  ranking_data_pvp_basic ranking_data;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.ranking.item";
  bool refresh() override;
  void set_rank_item(rank_widgets* in_item) { rank_item_ = in_item; }
  rank_widgets* rank_item() const { return rank_item_.get(); }

 private:
  engine::ref<rank_widgets> rank_item_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.ranking.list";
  // Appends a row per record below the podium (rank above 3), in order, and redraws; false for
  // no rows or without the list set up.
  bool make_items(const pvp_basic_mgr::rows<ranking_data_pvp_basic>& in_rows);
  bool reset_list() { return RecycleAll(); }
  // The rank of the last row; -1 without rows.
  int last_rank() const;
};

class part_ranking : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.ranking.part_ranking";

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_record = nullptr;
    list* rows = nullptr;
    rank_widgets* my_record = nullptr;
    rank_widgets* ranker[3] = {nullptr, nullptr, nullptr};
  };

  void init() override;
  // The first time clears the list and the podium and asks for ranks from 1; every time the own
  // row and rank line. True.
  bool refresh(const obj_list& in_obj_list) override;
  bool refresh_my_info();
  bool reset_ranker();
  bool set_ranker(const pvp_basic_mgr::rows<ranking_data_pvp_basic>& in_rows);
  // Near the list's end (fewer rows below the last shown than the shown window holds) asks for
  // the page after the last rank.
  void onListFirstItemChanged(int in_first_index, int in_last_index, bool in_is_move_to_first);

  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_record() const { return txt_record_.get(); }
  list* get_list() const { return list_.get(); }
  rank_widgets* my_record() const { return my_record_.get(); }
  rank_widgets* ranker(int in_place) const { return in_place >= 0 && in_place < 3 ? ranker_[in_place].get() : nullptr; }

 protected:
  bool add_event() override;
  bool remove_event() override;

 private:
  void onMyInfoRefresh(ns_scene::scene_enum::index in_scene);
  void onRankingRefresh(pvp_basic_mgr::rows<ranking_data_pvp_basic> in_rows);

  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_record_;
  engine::ref<list> list_;
  engine::ref<rank_widgets> my_record_;
  engine::ref<rank_widgets> ranker_[3];
};

}  // namespace ns_pvp_basic::overview::ranking
