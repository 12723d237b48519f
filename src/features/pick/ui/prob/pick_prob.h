// ns_pick::prob::pick_prob: the popup PICK_PROB, the odds of a gacha kind by pick level: the
// kind's chest, its name (with the level shown), the odds of that level one line a row, the
// equipment star shares, and the next level's reward and the draws the level needs; the arrows
// browse levels 1 to 10 of a kind with a track. Opened with kind_params.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/pick/pick_data.h"
#include "src/features/pick/pick_popup_params.h"
#include "src/features/pick/pick_prob_data.h"
#include "src/services/app/popup/popup.h"

namespace ns_pick::prob {

// A table row's line "{0} : {1}%": the star (soldier, trophy) or grade (equipment) and the
// weight in percent (4 decimals); "" for another reward type.
std::string str_prob_row(const pick_prob_data& in_row);

class pick_prob : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pick.prob.pick_prob";
  using params = kind_params;

  // False for no kind, a kind without a table row or a level below 1.
  bool set_info(const obj_list& in_obj_list) override;
  bool set_info(pick_enum::index in_kind);

  void onArrowLeftClick();
  void onArrowRightClick();

  struct widgets {
    engine::ui::image* img_chest_melisa = nullptr;
    engine::ui::image* img_chest_mogle = nullptr;
    engine::ui::image* img_chest_slime = nullptr;
    engine::ui::image* img_chest_miguel = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_name_sub = nullptr;
    engine::ui::text* txt_desc = nullptr;
    engine::ui::text* txt_help = nullptr;
    engine::ui::text* txt_help2 = nullptr;
    engine::ui::button* btn_arrow_left = nullptr;
    engine::ui::button* btn_arrow_right = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::image* img_chest_melisa() const { return img_chest_melisa_.get(); }
  engine::ui::image* img_chest_mogle() const { return img_chest_mogle_.get(); }
  engine::ui::image* img_chest_slime() const { return img_chest_slime_.get(); }
  engine::ui::image* img_chest_miguel() const { return img_chest_miguel_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_name_sub() const { return txt_name_sub_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }
  engine::ui::text* txt_help2() const { return txt_help2_.get(); }
  engine::ui::button* btn_arrow_left() const { return btn_arrow_left_.get(); }
  engine::ui::button* btn_arrow_right() const { return btn_arrow_right_.get(); }

  int lv_current() const { return lv_current_; }
  int lv_max() const { return lv_max_; }

 protected:
  void init() override;

 private:
  pick_enum::index row_kind() const { return pick_data_ ? pick_data_->index : pick_enum::index::NONE; }
  // Name, odds, help lines and arrows of the level shown.
  void set_lv_info();
  std::string str_desc() const;
  std::string str_help() const;
  std::string str_help2() const;

  engine::ref<engine::ui::image> img_chest_melisa_;
  engine::ref<engine::ui::image> img_chest_mogle_;
  engine::ref<engine::ui::image> img_chest_slime_;
  engine::ref<engine::ui::image> img_chest_miguel_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_name_sub_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<engine::ui::text> txt_help2_;
  engine::ref<engine::ui::button> btn_arrow_left_;
  engine::ref<engine::ui::button> btn_arrow_right_;

  std::shared_ptr<pick_data> pick_data_;
  int lv_current_ = -1;
  int lv_max_ = -1;
};

}  // namespace ns_pick::prob
