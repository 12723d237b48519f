// ns_mission::manage::daily: the daily page of the mission popup: one row per daily mission of the
// table (title, reward, progress or take button), takeable rows first, then the ones not reported
// today, then the ones in progress, the taken ones last; and the time to the next daily reset.
// The page's first showing in each opening asks the server for the day's reset; a refresh of the
// daily missions rebuilds the list while the page shows and makes it stale while it is hidden.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/mission/daily/mission_daily_data.h"
#include "src/features/mission/daily/mission_daily_info.h"
#include "src/features/mission/ui/take_widgets.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/widget/part_abstract.h"

namespace ns_mission::manage::daily {

using index = ns_mission::daily::mission_daily_enum::index;
using row_ptr = std::shared_ptr<ns_mission::daily::mission_daily_data>;
using record_ptr = std::shared_ptr<ns_mission::daily::mission_daily_info>;

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(row_ptr in_data) : mission_daily_data(std::move(in_data)) {}
  row_ptr mission_daily_data;
};

struct sort_data {
  row_ptr data;
  record_ptr info;
};

// The list's order: takeable, not reported today, in progress, taken.
int sort_rank(const sort_data& in_entry);

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_mission.manage.daily.item";

  bool init() override;
  // Title, reward and state of the row's mission; false without data or row.
  bool refresh() override;
  void set_title(const std::string& in_title);
  // The reward's text with its amount; a key reward also names its cap.
  void set_reward(const ns_reward::reward_data& in_reward);
  // Taken: the taken text at half opacity. Below the goal: the progress. Else the take button.
  bool set_state(const ns_mission::daily::mission_daily_data& in_row);
  // Nothing without data or while a list scrolls; else the take.
  void onTakeClick();
  index mission_index() const;

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_reward = nullptr;
    btn_take* take = nullptr;
    mission_progress* progress = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  btn_take* take() const { return btn_take_.get(); }
  mission_progress* progress() const { return progress_.get(); }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_reward_;
  engine::ref<btn_take> btn_take_;
  engine::ref<mission_progress> progress_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_mission.manage.daily.list";

  // Recycles every row, then one per table row in the list's order; false before the list is
  // set up or for an empty table.
  bool make_items();
  // The table's rows with today's records (none made), sorted.
  static std::vector<sort_data> make_data_list();
};

class part_mission_daily : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_mission.manage.daily.part_mission_daily";

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // False for a page already drawn since it was last marked stale; else builds the list, and
  // the first time also asks for the day's reset.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();
  void onRefresh(index in_index);
  // The time to the next reset from one second on; hidden below.
  void onResetTimeRefresh(float in_remain_sec);

  void set_widgets(list* in_list, engine::ui::text* in_txt_help) {
    list_ = in_list;
    txt_help_ = in_txt_help;
  }
  list* get_list() const { return list_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }

 private:
  engine::ref<list> list_;
  engine::ref<engine::ui::text> txt_help_;
};

}  // namespace ns_mission::manage::daily
