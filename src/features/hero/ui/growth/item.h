// ns_hero::manage::growth::item: one growth line: its name and level (level + pending points in the
// preview colour while points are pending), its maximum, and the hold-to-repeat minus and plus
// buttons that move one point per press and repeat. The buttons only ask (growth_lv_select);
// the tab keeps the count of free points.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/services/app/ui/btn/btn_continuity.h"
#include "src/model/battle/unit/hero/hero_growth_data.h"
#include "src/features/hero/ui/growth/item_data.h"

namespace ns_hero::manage::growth {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_hero.manage.growth.item";
  static constexpr const char* COLOR_PENDING = "#01F2E9";

  bool init() override;
  // False without data or table row.
  bool refresh() override;
  void dispose() override;
  void set_desc(const ns_unit::hero::hero_growth_data& in_row, std::int64_t in_lv, std::int64_t in_use_stat_point,
                int in_max_lv);
  // The row's text for a level, pending points and maximum (max below 1: none).
  static std::string str_desc(const ns_unit::hero::hero_growth_data& in_row, std::int64_t in_lv,
                              std::int64_t in_use_stat_point, int in_max_lv);

  void onSubClick();
  void onAddClick();
  // The level with the pending points reaches the row's maximum; false without a maximum.
  bool is_max_lv() const;

  void set_widgets(engine::ui::text* in_txt_desc, btn_continuity* in_btn_sub, btn_continuity* in_btn_add) {
    txt_desc_ = in_txt_desc;
    btn_sub_ = in_btn_sub;
    btn_add_ = in_btn_add;
  }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_continuity* btn_sub() const { return btn_sub_.get(); }
  btn_continuity* btn_add() const { return btn_add_.get(); }

 private:
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_continuity> btn_sub_;
  engine::ref<btn_continuity> btn_add_;
};

}  // namespace ns_hero::manage::growth
