// ns_mission::manage::mission: the repeatable page of the mission popup: one row per mission of the
// table (title with its progress, reward of every ready completion, level, progress or take
// button), missions with a completion ready first. Listing a mission makes its record. A refresh
// of the missions rebuilds the list while the page shows and makes it stale while it is hidden.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/mission/mission/mission_data.h"
#include "src/features/mission/mission/mission_info_record.h"
#include "src/features/mission/ui/take_widgets.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/widget/part_abstract.h"

namespace ns_mission::manage::mission {

using index = ns_mission::mission::mission_enum::index;
using row_ptr = std::shared_ptr<ns_mission::mission::mission_data>;
using record_ptr = std::shared_ptr<ns_mission::mission::mission_info>;

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(row_ptr in_data, record_ptr in_info) : mission_data(std::move(in_data)), mission_info(std::move(in_info)) {}
  row_ptr mission_data;
  record_ptr mission_info;
  // NONE without a row.
  index get_index() const { return mission_data ? mission_data->index() : index::NONE; }
};

struct sort_data {
  row_ptr data;
  record_ptr info;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_mission.manage.mission.item";

  bool init() override;
  // Title, reward (of every ready completion, else the row's own), level and state; false
  // without data, row or record.
  bool refresh() override;
  void set_title(const std::string& in_title);
  void set_reward(const ns_reward::reward_data* in_reward);
  // Hidden below level 1.
  void set_lv(int in_level);
  // Below the goal: the progress; else the take button with the reward of every completion.
  bool set_state(const ns_mission::mission::mission_data& in_row, const ns_mission::mission::mission_info& in_record,
                 const ns_reward::reward_data* in_reward);
  // Nothing without data or while a list scrolls; else the click sound and the take.
  void onTakeClick();
  index mission_index() const { return data() ? data()->get_index() : index::NONE; }

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_reward = nullptr;
    engine::ui::text* txt_lv = nullptr;
    btn_take* take = nullptr;
    mission_progress* progress = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  btn_take* take() const { return btn_take_.get(); }
  mission_progress* progress() const { return progress_.get(); }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_lv() const { return txt_lv_.get(); }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_reward_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<btn_take> btn_take_;
  engine::ref<mission_progress> progress_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_mission.manage.mission.list";

  // Recycles every row, then one per table row, ready missions first; false before the list is
  // set up or for an empty table.
  bool make_items();
  // The table's rows with their records (made when missing), sorted.
  static std::vector<sort_data> make_data_list();
};

class part_mission : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_mission.manage.mission.part_mission";

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // False for a page already drawn since it was last marked stale; else builds the list.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();
  void onRefresh(index in_index);

  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }

 private:
  engine::ref<list> list_;
};

}  // namespace ns_mission::manage::mission
