// ns_stage::select::reward: the stage select popup's reward grid for one level and chapter: the
// kinds of reward the chapter's stages drop (gold always, then equipment stones, the chapter's
// collection card, a weapon and an accessory where the stage table gives them), as pictures only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_controller_ui_hv.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/services/app/ui/pic/pic_collection.h"
#include "src/services/app/ui/pic/pic_equipment.h"
#include "src/services/app/ui/pic/pic_goods.h"
#include "src/framework/widget/part_abstract.h"
#include "src/model/player/reward_data.h"

namespace ns_stage::select::reward {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_stage.select.reward.item_data";

  explicit item_data(std::shared_ptr<ns_reward::reward_data> in_reward) : reward_data_(std::move(in_reward)) {}
  const std::shared_ptr<ns_reward::reward_data>& reward_data() const { return reward_data_; }

 private:
  std::shared_ptr<ns_reward::reward_data> reward_data_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_stage.select.reward.item";

  void set_widgets(ns_pic::pic_collection* in_collection, ns_pic::pic_goods* in_goods,
                   ns_pic::pic_equipment* in_equipment) {
    pic_collection_ = in_collection;
    pic_goods_ = in_goods;
    pic_equipment_ = in_equipment;
  }

  bool init() override;
  // The picture of the reward's type, the others hidden; false without data or reward.
  bool refresh() override;
  bool set_pic(const ns_reward::reward_data& in_reward);
  bool hide_pic();

  ns_pic::pic_goods* pic_goods() const { return pic_goods_.get(); }
  ns_pic::pic_equipment* pic_equipment() const { return pic_equipment_.get(); }
  ns_pic::pic_collection* pic_collection() const { return pic_collection_.get(); }

 private:
  engine::ref<ns_pic::pic_collection> pic_collection_;
  engine::ref<ns_pic::pic_goods> pic_goods_;
  engine::ref<ns_pic::pic_equipment> pic_equipment_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_stage.select.reward.list";

  // False before the list is set up and when the chapter names no reward.
  bool make_items(int in_lv, int in_chapter);
  // The chapter's reward kinds in their fixed order; null for a level or chapter below 1.
  static std::shared_ptr<std::vector<std::shared_ptr<ns_reward::reward_data>>> make_reward_list(int in_lv,
                                                                                                 int in_chapter);
};

class part_reward : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_stage.select.reward.part_reward";

  void init() override;
  // [level, chapter]; false for a missing list or either below 1.
  bool refresh(const obj_list& in_obj_list) override;
  bool set_title(int in_lv, int in_chapter);
  bool make_list(int in_lv, int in_chapter);

  void set_widgets(engine::ui::text* in_title, list* in_list) {
    txt_title_ = in_title;
    list_ = in_list;
  }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  list* get_list() const { return list_.get(); }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<list> list_;
};

}  // namespace ns_stage::select::reward
