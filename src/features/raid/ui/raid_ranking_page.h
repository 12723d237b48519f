// ns_raid_nightcat::overview::ranking::part_ranking: the raid lobby's RANKING page: the season's
// ranking by damage dealt to the boss, the first three on a podium with their hero (no
// soldiers), rank 4 and below in a list of texts paged as it scrolls, the player's own line with
// its crown, a title naming the raid and the player's rank line. It holds no data: rows come
// from the raid model's ranking event, the own line from its my_info. The first refresh asks for
// the first page; later refreshes redraw the own line and the rank line only. make() builds the
// page's object ("part_ranking") under the lobby's content.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/raid/nightcat/raid_nightcat_user_info.h"
#include "src/features/raid/nightcat/ranking_data_raid_nightcat.h"
#include "src/features/ranking/ui/rank_widgets.h"
#include "src/framework/widget/part_abstract.h"

namespace ns_raid_nightcat::overview::ranking {

ns_ranking::manage::rank_entry to_entry(const ranking_data_raid_nightcat& in_row);
// The own record as the line shows it (its name the player's nickname, its level the hero's).
ns_ranking::manage::rank_entry to_entry(const raid_nightcat_user_info& in_record);

class part_ranking : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.overview.ranking.part_ranking";
  static constexpr const char* ITEM_TEMPLATE = "prefab/popup/raid/raid_nightcat_ranking_item";

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_record = nullptr;
    ns_ranking::manage::list* rows = nullptr;
    ns_ranking::manage::my_record* record = nullptr;
    ns_ranking::manage::ranker* podium[3] = {nullptr, nullptr, nullptr};
  };
  void set_widgets(const widgets& in_widgets);

  // The title.
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // The first refresh empties the board and asks for the first page; every refresh redraws the
  // own line and the rank line. True.
  bool refresh(const obj_list& in_obj_list) override;
  void dispose() override;

  void onMyInfoRefresh();
  void onRankingRefresh(const std::vector<ranking_data_raid_nightcat>& in_rows);
  void onListFirstItemChanged(int in_first, int in_last, bool in_is_move_to_first);

  // The own line (shown for a rank of 1 or more) and the rank line.
  void refresh_my_info();
  ns_ranking::manage::rank_board board() const;
  ns_ranking::manage::my_record* get_my_record() const { return record_.get(); }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_record() const { return txt_record_.get(); }

  // The page's object under the lobby's content, and its list row's template.
  static part_ranking* make(engine::game_object* in_content);
  static void register_templates();

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_record_;
  engine::ref<ns_ranking::manage::list> list_;
  engine::ref<ns_ranking::manage::my_record> record_;
  engine::ref<ns_ranking::manage::ranker> podium_[3];
};

}  // namespace ns_raid_nightcat::overview::ranking
