// ns_soldier::manage::overview::info: the top block of the soldier overview: portrait, stars, name
// with job, property symbol and what the player holds of the soldier (level, awakening, cards,
// property), or for a soldier not owned its maximums with the portrait grayed and faded. Only
// draws; owned by the overview, which fills it on every refresh.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/property.h"
#include "src/framework/widget/star_list.h"
#include "src/model/battle/unit/soldier/soldier_data.h"
#include "src/model/battle/unit/soldier/soldier_info.h"

namespace ns_soldier::manage::overview {

class info : public engine::component {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.overview.info";
  static constexpr float ALPHA_NOT_OWNED = 0.6f;

  // The entry is null for a soldier not owned; false without a row.
  bool set_info(const ns_unit::soldier::soldier_data* in_row, const ns_unit::soldier::soldier_info* in_entry);

  // Level and awakening with their maximums, cards and property; for a soldier not owned the
  // maximums and the property.
  static std::string str_info_owned(const ns_unit::soldier::soldier_data& in_row,
                                    const ns_unit::soldier::soldier_info& in_entry);
  static std::string str_info_not_owned(const ns_unit::soldier::soldier_data& in_row);

  void set_widgets(engine::ui::image* in_img_pic, ns_pic::star_list* in_star, engine::ui::text* in_txt_name,
                   engine::ui::text* in_txt_info, ns_pic::property* in_property) {
    img_pic_ = in_img_pic;
    star_ = in_star;
    txt_name_ = in_txt_name;
    txt_info_ = in_txt_info;
    property_ = in_property;
  }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  ns_pic::star_list* star() const { return star_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_info() const { return txt_info_.get(); }
  ns_pic::property* property() const { return property_.get(); }

 private:
  void set_pic(const ns_unit::soldier::soldier_data& in_row, bool in_is_owned);

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<ns_pic::star_list> star_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_info_;
  engine::ref<ns_pic::property> property_;
};

}  // namespace ns_soldier::manage::overview
