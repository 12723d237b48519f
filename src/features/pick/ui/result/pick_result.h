// ns_pick::result::pick_result: the popup PICK_RESULT, what a draw gave. Opened with
// result_params (the kind and the rewards in draw order); a draw while it is open fills it again.
// The grid reveals the results one by one, waiting after each 0.1, 0.5 or 1.0 s of game time
// by its rarity (stretched by the game speed, standing still while paused); skip shows the rest
// at once. At the end it shows the summary by star or grade and the draw buttons of the kind:
// the four price buttons, or for a key kind the key button while a key is held. While open it
// re-prices its buttons on a change of star stones; closing it ends the drawing flag and its
// veil.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/features/pick/pick_popup_params.h"
#include "src/features/pick/ui/result/list.h"
#include "src/model/player/goods_enum.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/btn/btn_common.h"

namespace ns_pick::result {

class pick_result : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pick.result.pick_result";
  using params = result_params;
  using kind = pick_enum::index;
  using count_type = pick_enum::count_type;

  // Fills (or refills) the popup; false for no kind or no rewards.
  bool set_info(const obj_list& in_obj_list) override;
  bool set_info(kind in_kind, std::vector<std::shared_ptr<ns_reward::reward_data>> in_rewards);
  bool hide(bool in_use_tween) override;

  void onPick1Click() { on_pick(count_type::COUNT_1); }
  void onPick10Click() { on_pick(count_type::COUNT_10); }
  void onPick50Click() { on_pick(count_type::COUNT_50); }
  void onPick100Click() { on_pick(count_type::COUNT_100); }
  void onPickFreeClick() { on_pick(count_type::FREE); }
  void onSkipClick();
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_type);

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    list* grid = nullptr;
    engine::ui::text* txt_brief = nullptr;
    btn_buy* btn_pick_1 = nullptr;
    btn_buy* btn_pick_10 = nullptr;
    btn_buy* btn_pick_50 = nullptr;
    btn_buy* btn_pick_100 = nullptr;
    btn_common* btn_pick_free = nullptr;
    engine::ui::button* btn_skip = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  kind pick_index() const { return pick_index_; }
  const std::vector<std::shared_ptr<ns_reward::reward_data>>& reward_list() const { return reward_list_; }
  bool is_skip() const { return is_skip_; }
  // The reveal runs.
  bool is_ani_running() const { return ani_.running(); }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_brief() const { return txt_brief_.get(); }
  list* grid() const { return list_.get(); }
  btn_buy* btn_pick(count_type in_count_type) const;
  btn_common* btn_pick_free() const { return btn_pick_free_.get(); }
  engine::ui::button* btn_skip() const { return btn_skip_.get(); }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void on_pick(count_type in_count_type);
  // The buttons' titles, prices and the key text; visibility untouched.
  void set_pick_btn_info();
  // The four price buttons only (the key text waits for the next fill).
  void set_price_btn_info();
  void set_pick_btn_visible(bool in_price, bool in_free);
  // Buttons of the kind at the end of the reveal.
  void show_pick_btn();
  void set_brief();
  engine::routine start_ani(std::vector<std::shared_ptr<ns_reward::reward_data>> in_rewards);

  engine::ref<engine::ui::text> txt_title_;
  engine::ref<list> list_;
  engine::ref<engine::ui::text> txt_brief_;
  engine::ref<btn_buy> btn_pick_1_;
  engine::ref<btn_buy> btn_pick_10_;
  engine::ref<btn_buy> btn_pick_50_;
  engine::ref<btn_buy> btn_pick_100_;
  engine::ref<btn_common> btn_pick_free_;
  engine::ref<engine::ui::button> btn_skip_;

  kind pick_index_ = kind::NONE;
  std::vector<std::shared_ptr<ns_reward::reward_data>> reward_list_;
  engine::routine_handle ani_;
  bool is_skip_ = false;
};

}  // namespace ns_pick::result
