// ns_soldier::manage::overview::part_awakening: the AWAKENING page of the soldier overview: the
// skill now and after the next awakening (the last one alone at the maximum), the awakening
// button priced in cards (held over cost) and the level the next awakening needs. Refreshed by
// the overview with [row, entry or null, scene]; the awakening itself is soldier_mgr's.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/features/soldier/ui/manage/overview/desc.h"
#include "src/features/soldier/ui/manage/overview/part_grow.h"

namespace ns_soldier::manage::overview {

class part_awakening : public part_grow {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.overview.part_awakening";

  void init() override;
  bool refresh(const obj_list& in_obj_list) override;
  void onAwakeningClick();

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_help = nullptr;
    desc_single* single = nullptr;
    desc_double* twin = nullptr;
    btn_buy* btn_awakening = nullptr;
    engine::ui::button* btn_awakening_all = nullptr;
  };
  void set_widgets(const widgets& in_w) {
    txt_title_ = in_w.txt_title;
    txt_help_ = in_w.txt_help;
    desc_single_ = in_w.single;
    desc_double_ = in_w.twin;
    btn_awakening_ = in_w.btn_awakening;
    btn_awakening_all_ = in_w.btn_awakening_all;
  }
  desc_single* get_desc_single() const { return desc_single_.get(); }
  desc_double* get_desc_double() const { return desc_double_.get(); }
  btn_buy* btn_awakening() const { return btn_awakening_.get(); }
  engine::ui::button* btn_awakening_all() const { return btn_awakening_all_.get(); }

 private:
  engine::ref<desc_single> desc_single_;
  engine::ref<desc_double> desc_double_;
  engine::ref<btn_buy> btn_awakening_;
  engine::ref<engine::ui::button> btn_awakening_all_;
};

}  // namespace ns_soldier::manage::overview
