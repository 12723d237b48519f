// ns_collection::overview::collection_overview: the popup COLLECTION_OVERVIEW, one collection,
// held or not (then at level 0): picture, name with level, the ability now (and at the next level
// below the cap) and the hold-to-repeat level-up paid in copies (the first refusal ends the hold).
// Opened with overview_params; refused without them or for a collection without a row. Redrawn on
// every collection refresh of its collection or of every collection.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/features/collection/collection_popup_params.h"
#include "src/features/collection/ui/overview/desc.h"

namespace ns_collection::overview {

class collection_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_collection.overview.collection_overview";
  using params = overview_params;

  bool set_info(const obj_list& in_obj_list) override;
  // False (nothing drawn) for a collection without a row.
  bool refresh();
  void onCollectionRefresh(collection_enum::index in_index);
  // Each press and hold repeat: one level-up; a refusal ends the hold.
  void onLevelupClick();
  void onTakeClick() {}

  struct widgets {
    engine::ui::image* img_pic = nullptr;
    engine::ui::text* txt_name = nullptr;
    overview::desc_single* desc_single = nullptr;
    overview::desc_double* desc_double = nullptr;
    engine::ui::button* btn_take = nullptr;
    btn_buy_continuity* btn_levelup = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  overview::desc_single* get_desc_single() const { return desc_single_.get(); }
  overview::desc_double* get_desc_double() const { return desc_double_.get(); }
  btn_buy_continuity* btn_levelup() const { return btn_levelup_.get(); }
  collection_enum::index collection_index() const { return collection_index_; }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<overview::desc_single> desc_single_;
  engine::ref<overview::desc_double> desc_double_;
  engine::ref<engine::ui::button> btn_take_;
  engine::ref<btn_buy_continuity> btn_levelup_;
  collection_enum::index collection_index_ = collection_enum::index::NONE;
};

}  // namespace ns_collection::overview
