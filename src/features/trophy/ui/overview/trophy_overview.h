// ns_trophy::overview::trophy_overview: the popup TROPHY_OVERVIEW, a trophy the player does not
// own: its picture, name, level-1 ability and level cap. Opened with overview_params; refused
// without them or for a trophy without a row.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/features/trophy/trophy_data.h"
#include "src/features/trophy/trophy_popup_params.h"

namespace ns_trophy::overview {

class trophy_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_trophy.overview.trophy_overview";
  using params = overview_params;

  bool set_info(const obj_list& in_obj_list) override;
  // Nothing to take here.
  void onTakeClick() {}
  // The trophy's picture at its native size; hidden without one.
  static void set_pic(engine::ui::image* in_img, const trophy_data& in_row);

  struct widgets {
    engine::ui::image* img_pic = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_ability = nullptr;
    engine::ui::text* txt_lv_max = nullptr;
    engine::ui::button* btn_take = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_ability() const { return txt_ability_.get(); }
  engine::ui::text* txt_lv_max() const { return txt_lv_max_.get(); }
  engine::ui::button* btn_take() const { return btn_take_.get(); }
  int trophy_index() const { return trophy_index_; }

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_ability_;
  engine::ref<engine::ui::text> txt_lv_max_;
  engine::ref<engine::ui::button> btn_take_;
  int trophy_index_ = -1;
};

}  // namespace ns_trophy::overview
