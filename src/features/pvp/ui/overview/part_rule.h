// ns_pvp_basic::overview::rule::part_rule: the lobby's RULE page, four sub-pages on tabs of their
// own ("item_info", "item_score", "item_reward_daily", "item_reward" under "tab"; the sub-pages are
// the page's children): how PvP works, the score rules of the standards (written once, when the
// sub-page is made), and the daily and season rewards by rank, rebuilt at each showing and when
// the standards arrive (pvp_basic_mgr's standard_refresh).
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/features/pvp/standard_data_mgr.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/widget/part_abstract.h"
#include "src/framework/widget/part_base.h"
#include "src/model/player/reward_data.h"

namespace ns_pvp_basic::overview::rule {

// One reward row's widgets: the bracket, the reward's picture and its amount.
class reward_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.rule.reward_item";

  // False, touching nothing, for no reward or one that is not valid.
  bool set_info(int in_rank, int in_next_rank, const ns_reward::reward_data* in_reward);

  void set_widgets(engine::ui::text* in_txt_rank, engine::ui::image* in_img_reward, engine::ui::text* in_txt_reward);
  engine::ui::text* txt_rank() const { return txt_rank_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }
  engine::ui::image* img_reward() const { return img_reward_.get(); }

 private:
  engine::ref<engine::ui::text> txt_rank_;
  engine::ref<engine::ui::image> img_reward_;
  engine::ref<engine::ui::text> txt_reward_;
};

// A bracket: its standard and the next one (none for the last).
class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(std::shared_ptr<const standard_data_reward> in_current, std::shared_ptr<const standard_data_reward> in_next)
      : standard_reward_data(std::move(in_current)), next_standard_reward_data(std::move(in_next)) {}
  int current_rank() const { return standard_reward_data ? standard_reward_data->rank : -1; }
  int next_rank() const { return next_standard_reward_data ? next_standard_reward_data->rank : -1; }
  const ns_reward::reward_data* reward_data() const;

  std::shared_ptr<const standard_data_reward> standard_reward_data;
  std::shared_ptr<const standard_data_reward> next_standard_reward_data;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.rule.item";
  bool refresh() override;
  void set_reward_item(reward_item* in_item) { reward_item_ = in_item; }
  reward_item* get_reward_item() const { return reward_item_.get(); }

 private:
  engine::ref<reward_item> reward_item_;
};

// The daily and the season list share their code: which standards they show is all that differs.
class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.rule.list";
  // Recycles every row, then one per standard (with the next one); false without the list set up
  // or without standards.
  bool make_items(bool in_is_daily);
};

class part_text : public part_abstract {
 public:
  void init() override {}
  bool refresh(const obj_list&) override { return true; }
  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

 protected:
  engine::ref<engine::ui::text> txt_desc_;
};

namespace info {
// "PVP_BASIC_INFO_HELP_1" to _3 and the attack-count line.
class part_info : public part_text {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.rule.info.part_info";
  void init() override;
};
}  // namespace info

namespace score {
// The score help and the table of the standards' win and loss changes by side and score.
class part_score : public part_text {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.rule.score.part_score";
  void init() override;
};
}  // namespace score

class part_reward_list : public part_abstract {
 public:
  void init() override {}
  bool refresh(const obj_list&) override {
    make_list();
    return true;
  }
  bool make_list() { return list_ && list_->make_items(is_daily_); }
  void set_list(list* in_list, bool in_is_daily) {
    list_ = in_list;
    is_daily_ = in_is_daily;
  }
  list* get_list() const { return list_.get(); }

 private:
  engine::ref<list> list_;
  bool is_daily_ = false;
};

namespace reward_daily {
class part_reward_daily : public part_reward_list {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.rule.reward_daily.part_reward_daily";
};
}  // namespace reward_daily

namespace reward {
class part_reward : public part_reward_list {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.rule.reward.part_reward";
};
}  // namespace reward

class part_rule : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.rule.part_rule";
  enum class type : int { INFO = 0, SCORE = 1, REWARD_DAILY = 2, REWARD = 3 };

  void init() override;
  // The first time opens INFO; later the current sub-page again. True.
  bool refresh(const obj_list& in_obj_list) override;
  void dispose() override;

  void onClickTab(type in_type);
  bool set_part(type in_type);
  part_base<type>* part() const { return part_base_.get(); }

 protected:
  bool add_event() override;
  bool remove_event() override;

 private:
  void onStandardRefresh();
  std::unique_ptr<part_base<type>> part_base_;
};

// The score table's line of one rule: the text with the win and the loss change of that side and
// score comparison; empty without the text or either rule.
std::string str_score_rule(const char* in_key, ns_pvp::pvp_enum::attack_type in_attack_type,
                           ns_pvp::pvp_enum::score_sub_type in_sub_type);

}  // namespace ns_pvp_basic::overview::rule
