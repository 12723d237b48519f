// ns_trophy::overview::trophy_overview_have: the popup TROPHY_OVERVIEW_HAVE, a trophy the player
// owns: picture, name with level and cap, the ability now (and at the next level below the cap),
// and the hold-to-repeat level-up paid in spare cards (the first refusal ends the hold). Opened
// with overview_params; refused without them or for a trophy not owned. Redrawn on every trophy
// refresh of its trophy or of every trophy.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/features/trophy/trophy_popup_params.h"
#include "src/features/trophy/ui/overview/desc.h"

namespace ns_trophy::overview {

class trophy_overview_have : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_trophy.overview.trophy_overview_have";
  using params = overview_params;

  bool set_info(const obj_list& in_obj_list) override;
  // Draws the trophy as owned now; false (nothing drawn) when not owned or without a row.
  bool refresh();
  void onTrophyRefresh(int in_trophy_index);
  // Each press and hold repeat: one level-up; a refusal ends the hold.
  void onLevelupClick();
  void onTakeClick() {}

  struct widgets {
    engine::ui::image* img_pic = nullptr;
    engine::ui::text* txt_name = nullptr;
    overview::desc_single* desc_single = nullptr;
    overview::desc_double* desc_double = nullptr;
    engine::ui::text* txt_lv_max = nullptr;
    engine::ui::button* btn_take = nullptr;
    btn_buy_continuity* btn_levelup = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  overview::desc_single* get_desc_single() const { return desc_single_.get(); }
  overview::desc_double* get_desc_double() const { return desc_double_.get(); }
  engine::ui::text* txt_lv_max() const { return txt_lv_max_.get(); }
  btn_buy_continuity* btn_levelup() const { return btn_levelup_.get(); }
  int trophy_index() const { return trophy_index_; }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void set_btn_levelup(std::int64_t in_cards, std::int64_t in_cost);

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<overview::desc_single> desc_single_;
  engine::ref<overview::desc_double> desc_double_;
  engine::ref<engine::ui::text> txt_lv_max_;
  engine::ref<engine::ui::button> btn_take_;
  engine::ref<btn_buy_continuity> btn_levelup_;
  int trophy_index_ = -1;
};

}  // namespace ns_trophy::overview
