// ns_grow_pass::manage: the growth pass screen GROW_PASS_MANAGE, a full-screen popup showing one
// track at a time, with a tab per track (under "contents" / "tab", "item_type_1" ... "item_type_15",
// each with its red dot): the promotion panel offering the track's pass, the rows of the track's
// free and premium rewards, and a take-all button. It only shows and forwards: what can be taken
// and what a take does are grow_pass_mgr's. Opened without parameters on the default track; the
// pass refresh (one frame after a claim) and the shop refresh (after a purchase record) redraw
// the selected track. A part the template lacks is left out and the others work.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/grow_pass/grow_pass_data.h"
#include "src/features/grow_pass/grow_pass_enum.h"
#include "src/framework/list_view/list_view_controller_ui_h.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/widget/alarm.h"
#include "src/framework/widget/part_base.h"
#include "src/services/app/popup/popup.h"

namespace ns_grow_pass::manage {

using track = grow_pass_enum::type;

// The promotion panel's buy button: the pass's name and price while the pass is not owned.
class btn_pass_buy : public engine::component {
 public:
  static constexpr const char* TAG = "ns_grow_pass.manage.btn_pass_buy";

  // False, nothing set, for NONE or an owned pass; else the name and the catalogue's price text
  // (empty for a product the catalogue lacks), true.
  bool set_info(track in_type);

  void set_widgets(engine::ui::text* in_title, engine::ui::text* in_cost) {
    txt_title_ = in_title;
    txt_cost_ = in_cost;
  }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_cost() const { return txt_cost_.get(); }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_cost_;
};

// The track's name, what its pass gives, and the buy button while the pass is not owned.
class promotion : public engine::component {
 public:
  static constexpr const char* TAG = "ns_grow_pass.manage.promotion";

  bool set_info(track in_type);
  // Nothing for an owned pass; else the click sound and the shop's product tap for the pass (sold
  // for money: "SHOP_NOT_AVAILABLE", nothing granted).
  void onBuyClick();
  // "- {help 2}\n- {help 3 with the first reward's amount of the pass product}".
  static std::string str_desc(track in_type);

  void set_widgets(engine::ui::text* in_name, engine::ui::text* in_desc, btn_pass_buy* in_buy) {
    txt_name_ = in_name;
    txt_desc_ = in_desc;
    btn_buy_ = in_buy;
  }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_pass_buy* btn_buy() const { return btn_buy_.get(); }
  track grow_pass_type() const { return grow_pass_type_; }

 private:
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_pass_buy> btn_buy_;
  track grow_pass_type_ = track::NONE;
};

// One row of a reward list: the step shown and whether the row shows its premium reward.
class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(std::shared_ptr<grow_pass_data> in_step, bool in_is_premium)
      : step(std::move(in_step)), is_premium(in_is_premium) {}
  std::shared_ptr<ns_grow_pass::grow_pass_data> step;
  bool is_premium;
};

// One reward cell: the step's level, its reward with the amount, the "taken" mark and the take
// button while the reward can be taken (which ignores the pass: a premium cell without it shows
// the button too, and its tap goes to the pass).
class pass_obj : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_grow_pass.manage.pass_obj";

  bool init() override;
  bool refresh() override;
  // False for a null step.
  bool set_info(const std::shared_ptr<ns_grow_pass::grow_pass_data>& in_step, bool in_is_premium);
  // Ignored without a step or while a list scrolls; else the click sound and the take.
  void onTakeClick();

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_reward = nullptr;
    engine::ui::image* img_reward = nullptr;
    engine::ui::image* img_complete = nullptr;
    engine::ui::button* btn_take = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }
  engine::ui::image* img_complete() const { return img_complete_.get(); }
  engine::ui::button* btn_take() const { return btn_take_.get(); }
  const std::shared_ptr<ns_grow_pass::grow_pass_data>& step() const { return step_; }
  bool is_premium() const { return is_premium_; }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_reward_;
  engine::ref<engine::ui::image> img_reward_;
  engine::ref<engine::ui::image> img_complete_;
  engine::ref<engine::ui::button> btn_take_;
  std::shared_ptr<ns_grow_pass::grow_pass_data> step_;
  bool is_premium_ = false;
};

// The horizontal list of one track's free or premium rewards, in file order.
class reward_list : public ListView::ListViewControllerUI_H<item_data, pass_obj> {
 public:
  static constexpr const char* TAG = "ns_grow_pass.manage.reward_list";

  // Every row recycled, then one per step of the track; false before set-up, and false (the list
  // left empty) without steps.
  bool make_items(track in_type);

  bool is_premium = false;
};

// The free rewards' panel.
class normal : public engine::component {
 public:
  static constexpr const char* TAG = "ns_grow_pass.manage.normal";

  bool set_info(track in_type) { return set_list(in_type); }
  bool set_list(track in_type);

  void set_list_view(reward_list* in_list) { list_ = in_list; }
  reward_list* list() const { return list_.get(); }

 private:
  engine::ref<reward_list> list_;
};

// The premium rewards' panel: the track's name, the help line and the list.
class premium : public engine::component {
 public:
  static constexpr const char* TAG = "ns_grow_pass.manage.premium";

  bool set_info(track in_type);
  bool set_list(track in_type);

  // The help line is set once, here.
  void set_widgets(engine::ui::text* in_tab_name, engine::ui::text* in_help, reward_list* in_list);
  engine::ui::text* txt_tab_name() const { return txt_tab_name_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }
  reward_list* list() const { return list_.get(); }

 private:
  engine::ref<engine::ui::text> txt_tab_name_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<reward_list> list_;
};

class grow_pass_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_grow_pass.manage.grow_pass_manage";

  // The parameters are ignored: the default track selected and drawn, the quest counter
  // GROW_PASS_VIEW raised; true.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

  // That track's tab current and the screen drawn; false without the tab registry.
  bool set_part(track in_type);
  bool set_part(int in_type) { return set_part(static_cast<track>(in_type)); }
  // NONE without the tab registry.
  track current_type() const;
  // Redraws the selected track; nothing without the registry or with NONE selected.
  void refresh();

  // The click sound and that tab.
  void onClickTab(int in_type);
  // Ignored while the popup fades; else the click sound and the take-all of the current track.
  void onTakeAllClick();

  void set_widgets(promotion* in_promotion, normal* in_normal, premium* in_premium) {
    promotion_ = in_promotion;
    normal_ = in_normal;
    premium_ = in_premium;
  }
  promotion* promotion_panel() const { return promotion_.get(); }
  normal* normal_panel() const { return normal_.get(); }
  premium* premium_panel() const { return premium_.get(); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void onGrowPassRefresh(track) { refresh(); }
  void onShopRefresh() { refresh(); }

  engine::ref<promotion> promotion_;
  engine::ref<normal> normal_;
  engine::ref<premium> premium_;
  std::unique_ptr<part_base<int>> part_base_;
};

// A track tab's red dot: something of that track (NONE: of any) can be taken.
class tab_alarm_grow_pass : public alarm {
 public:
  static constexpr const char* TAG = "ns_grow_pass.manage.tab_alarm_grow_pass";

  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

  track grow_pass_type = track::NONE;

 private:
  void onGrowPassRefresh(ns_grow_pass::grow_pass_enum::type) { refresh(); }
  void onHeroLvRefresh() { refresh(); }
};

// The row template of the reward lists.
inline constexpr const char* PASS_OBJ_TEMPLATE = "prefab/popup/grow_pass/pass_obj";
void register_templates();

}  // namespace ns_grow_pass::manage
