// ns_pick::ad::pick_ad: the popup PICK_AD, a free draw paid by watching an advert: the watches of
// the period against its limit, the items one advert draws, the cool-down and the time to the
// next reset. Its button starts the advert (the popup closes when it starts, stays when the
// advert service refuses); the advert's reward draws the kind (do_pick_after_ad). Opened with
// kind_params; only the four star-stone kinds have an advert.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/features/ad/ad_enum.h"
#include "src/features/pick/pick_popup_params.h"
#include "src/services/app/popup/popup.h"

namespace ns_pick::ad {

class pick_ad : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pick.ad.pick_ad";
  using params = kind_params;

  // False for no kind or a kind without an advert kind; asks the server for the advert counters.
  bool set_info(const obj_list& in_obj_list) override;
  bool set_info(pick_enum::index in_kind);
  bool hide(bool in_use_tween) override;

  void onAdClick();
  void onAdRefresh() { set_texts(); }
  void onResetTimeRefresh(float in_remain_sec);

  struct widgets {
    engine::ui::text* txt_desc = nullptr;
    engine::ui::text* txt_cooltime = nullptr;
    engine::ui::text* txt_reset_time = nullptr;
    engine::ui::button* btn_ad = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  ns_ad::ad_enum::index ad_index() const { return ad_index_; }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  engine::ui::text* txt_cooltime() const { return txt_cooltime_.get(); }
  engine::ui::text* txt_reset_time() const { return txt_reset_time_.get(); }
  engine::ui::button* btn_ad() const { return btn_ad_.get(); }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  // The description and the cool-down.
  void set_texts();
  std::string str_desc() const;

  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_cooltime_;
  engine::ref<engine::ui::text> txt_reset_time_;
  engine::ref<engine::ui::button> btn_ad_;
  ns_ad::ad_enum::index ad_index_ = ns_ad::ad_enum::index::NONE;
};

}  // namespace ns_pick::ad
