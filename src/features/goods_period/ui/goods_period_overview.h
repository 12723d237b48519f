// ns_goods_period::overview::goods_period_overview: the popups GOODS_PERIOD_OVERVIEW_DWARF and
// GOODS_PERIOD_OVERVIEW_FLAME (one class, two templates): a running period product's title, its
// day out of the period's length, the rewards of every day (and on day 1 the first day's besides)
// and the time left to the server's daily reset while the countdown runs. Opened with
// overview_params; refused without them, for a kind without a record or a product the catalogue
// does not hold. Opened on the server's delivery report it starts the countdown; opened otherwise
// it asks for the records again, whose answer starts it. The last overview to close stops it.
#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/goods_period/goods_period_popup_params.h"
#include "src/services/app/popup/popup.h"

namespace ns_goods_period::overview {

class goods_period_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_goods_period.overview.goods_period_overview";
  using params = overview_params;

  bool set_info(const obj_list& in_obj_list) override;
  bool hide_internal() override;
  void dispose() override;
  // Whole seconds of 1 or more show the time left; less hides it.
  void onResetTimeRefresh(float in_remain_sec);

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_day = nullptr;
    engine::ui::text* txt_desc = nullptr;
    engine::ui::text* txt_help1 = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_day() const { return txt_day_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  engine::ui::text* txt_help1() const { return txt_help1_.get(); }

  // The two templates (the registry rows' paths); the flame one shows a warmer window.
  static void build_dwarf(engine::game_object& in_root);
  static void build_flame(engine::game_object& in_root);

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  static void build(engine::game_object& in_root, engine::color in_window_color);

  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_day_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_help1_;
};

}  // namespace ns_goods_period::overview
