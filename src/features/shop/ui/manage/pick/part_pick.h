// ns_shop::manage::pick: the shop's gacha tab. One row per gacha kind: the key kinds whose keys
// the player holds first, then the four star-stone kinds (the trophy row leads while the trophy
// gacha quest is current). A row shows the kind's name, its contents and pick level, its chest,
// its draw buttons (one and ten-plus-one for star stones, the key button for a key kind) with
// their prices, and the odds, level-reward and advert buttons. A draw tap plays the chest's
// opening and waits 0.3 s of unscaled time under the drawing flag, then starts the draw; a row
// without a ready chest draws at once. The rows are built at the first refresh and after a goods
// change while the tab is hidden; otherwise they are only redrawn.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/features/pick/pick_enum.h"
#include "src/features/quest/ui/quest_obj.h"
#include "src/framework/list_view/list_view_controller_ui_h.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/rig_model/model_rig_ui.h"
#include "src/features/shop/ui/manage/tab_page.h"
#include "src/model/player/goods_enum.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/btn/btn_common.h"

namespace ns_shop::manage::pick {

using pick_index = ns_pick::pick_enum::index;
using count_type = ns_pick::pick_enum::count_type;

// A kind's chest, made from "prefab/chest/...": its skeleton idles, and opens before a draw.
class chest : public engine::component {
 public:
  static constexpr const char* TAG = "ns_shop.manage.pick.chest";
  static constexpr const char* ANI_NAME_IDLE = "idle";
  static constexpr const char* ANI_NAME_OPEN = "open";
  // Frames the chest waits for its skeleton before it gives up.
  static constexpr int WAIT_FRAME_MAX = 100;

  // "open" once; false while no model is made.
  bool ani_open();
  // "idle" looping; false while no model is made.
  bool ani_idle();

  void set_model_obj(engine::rig_graphic* in_graphic) { model_obj_ = in_graphic; }
  engine::rig_graphic* model_obj() const { return model_obj_.get(); }
  const std::shared_ptr<ns_model::model_rig_ui>& model() const { return model_; }

 protected:
  void start() override;
  void on_destroy() override;

 private:
  engine::routine init_internal();
  bool is_model_obj_valid() const;
  void init_model();

  engine::ref<engine::rig_graphic> model_obj_;
  std::shared_ptr<ns_model::model_rig_ui> model_;
};

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(ns_pick::pick_enum::index in_pick_index) : pick_index(in_pick_index) {}
  ns_pick::pick_enum::index pick_index = ns_pick::pick_enum::index::NONE;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.pick.item";
  // Unscaled seconds between the chest's opening and the draw.
  static constexpr float OPEN_DELAY_SEC = 0.3f;

  // The checks, the star-stone buttons' titles and the decorations hidden.
  bool init() override;
  // The row of its kind; false without data or kind.
  bool refresh() override;
  void dispose() override;

  void onPick1Click() { on_pick(count_type::COUNT_1); }
  void onPick10Click() { on_pick(count_type::COUNT_10); }
  void onPickFreeClick() { on_pick(count_type::FREE); }
  void onProbClick();
  void onRewardTakeClick();
  void onAdClick();

  // The drawing flag, the chest's opening and the delay, or the draw at once.
  bool do_pick(count_type in_count_type);
  // The draw itself; clears the drawing flag when it refuses at once.
  bool do_pick_internal(count_type in_count_type);
  bool stop_open_timer();

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    btn_buy* btn_pick_1 = nullptr;
    btn_buy* btn_pick_10 = nullptr;
    btn_common* btn_pick_free = nullptr;
    engine::ui::button* btn_prob = nullptr;
    engine::game_object* transform_chest_root = nullptr;
    ns_quest::quest_obj* quest_obj = nullptr;
    engine::ui::button* btn_reward_take = nullptr;
    engine::ui::button* btn_ad = nullptr;
    engine::game_object* deco_soldier = nullptr;
    engine::game_object* deco_weapon = nullptr;
    engine::game_object* deco_acc = nullptr;
    engine::game_object* deco_trophy = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_buy* btn_pick_1() const { return btn_pick_1_.get(); }
  btn_buy* btn_pick_10() const { return btn_pick_10_.get(); }
  btn_common* btn_pick_free() const { return btn_pick_free_.get(); }
  engine::ui::button* btn_prob() const { return btn_prob_.get(); }
  engine::ui::button* btn_reward_take() const { return btn_reward_take_.get(); }
  engine::ui::button* btn_ad() const { return btn_ad_.get(); }
  engine::game_object* deco(pick_index in_kind) const;
  chest* get_chest() const { return chest_.get(); }

  // "- {SUMMON_LIST} : {contents}" of the kind; "" outside the kinds.
  static std::string str_pick(pick_index in_kind);
  // "PICK_LV" with the level, the count within it and its span; "" without a level track.
  static std::string str_lv(pick_index in_kind);

 private:
  pick_index kind() const { return data() ? data()->pick_index : pick_index::NONE; }
  bool tap_ok() const;
  void on_pick(count_type in_count_type);
  bool set_chest();
  void destroy_chest();
  bool chest_open();
  bool start_open_timer(count_type in_count_type);
  void refresh_pick_btn();

  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_buy> btn_pick_1_;
  engine::ref<btn_buy> btn_pick_10_;
  engine::ref<btn_common> btn_pick_free_;
  engine::ref<engine::ui::button> btn_prob_;
  engine::ref<engine::game_object> transform_chest_root_;
  engine::ref<ns_quest::quest_obj> quest_obj_;
  engine::ref<engine::ui::button> btn_reward_take_;
  engine::ref<engine::ui::button> btn_ad_;
  engine::ref<engine::game_object> deco_soldier_;
  engine::ref<engine::game_object> deco_weapon_;
  engine::ref<engine::game_object> deco_acc_;
  engine::ref<engine::game_object> deco_trophy_;
  engine::ref<chest> chest_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.pick.list";

  // Recycles every row, then the rows in their order; false before the list is set up.
  bool make_items();

 private:
  bool add_item(pick_index in_kind);
  bool add_item_free();
  bool add_item_normal(bool in_skip_trophy);
};

class part_pick : public tab_page<list> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.pick.part_pick";

  bool add_event() override;
  bool remove_event() override;
  // The first refresh (and the first after a goods change while hidden) builds the rows; later
  // ones redraw them. Always true.
  bool refresh(const obj_list& in_obj_list) override;

  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_type);
  void onPickComplete(pick_index in_kind);
  void onPickLvRefresh(pick_index in_kind);


 private:
  // Redraws the rows while shown; marks the content stale while hidden.
  void on_pick_change();
};

}  // namespace ns_shop::manage::pick
