// ns_hero::manage::growth::part_growth: the GROWTH tab of the hero manage popup. The player spreads
// free stat points over the seven growth lines on screen (the stat overview previews them), then
// confirms them all at once (hero_mgr::do_growth) or takes them back; the growth reset button
// sets every line back to 0 for star stones. Nothing is spent before the confirmation.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/framework/widget/part_abstract.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/features/hero/ui/growth/list.h"
#include "src/model/player/goods_enum.h"

namespace ns_hero::manage::growth {

class part_growth : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_hero.manage.growth.part_growth";
  static constexpr std::int64_t GROWTH_RESET_PRICE = 500;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // The frame's [scene, set] are not used; raises the preview of the pending points; true.
  bool refresh(const obj_list& in_obj_list) override;

  void onHeroGrowthLvSelect(ns_unit::hero::hero_enum::growth_index in_index, int in_offset);
  void onHeroGrowthRefresh(bool in_need_reset);
  void onHeroRefresh(ns_unit::hero::hero_enum::index in_index);
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_type);

  // Takes back every pending point.
  void onResetClick();
  // Asks to apply the pending points; onSet applies them.
  void onConfirmClick();
  // Asks to reset every growth line; onGrowrthReset resets them.
  void onGrowthResetClick();
  void onSet(const obj_list& in_obj_list);
  void onGrowrthReset(const obj_list& in_obj_list);

  bool refresh_stat_point();

  void set_widgets(engine::ui::text* in_txt_point, list* in_list, btn_buy* in_btn_growth_reset) {
    txt_point_ = in_txt_point;
    list_ = in_list;
    btn_growth_reset_ = in_btn_growth_reset;
  }
  engine::ui::text* txt_point() const { return txt_point_.get(); }
  list* get_list() const { return list_.get(); }
  btn_buy* btn_growth_reset() const { return btn_growth_reset_.get(); }
  std::int64_t total_stat_point() const { return total_stat_point_; }

 private:
  bool is_shown() const { return game_obj().active_in_hierarchy(); }
  bool dispatch_preview() const;
  void redraw_or_stale();

  engine::ref<engine::ui::text> txt_point_;
  engine::ref<list> list_;
  engine::ref<btn_buy> btn_growth_reset_;
  std::int64_t total_stat_point_ = -1;
};

}  // namespace ns_hero::manage::growth
