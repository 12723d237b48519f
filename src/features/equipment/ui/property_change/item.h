// ns_equipment::property_change::item: a row of the element change list: the element's symbol and
// name and the marker of the chosen row. Made by the list from the row template.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/services/app/ui/pic/property.h"
#include "src/framework/core/event.h"
#include "src/features/equipment/ui/property_change/item_data.h"

namespace ns_equipment::property_change {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_equipment.property_change.item";

  // The row was tapped (not while a list scrolls, not without data).
  ns_custom::event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  void dispose() override { event_click.clear(); }
  void onClick();
  void select(bool in_is_change_data);
  void unselect(bool in_is_change_data);

  void set_widgets(engine::ui::button* in_btn, engine::ui::text* in_title, engine::ui::image* in_select,
                   ns_pic::property* in_property) {
    btn_ = in_btn;
    txt_title_ = in_title;
    img_select_ = in_select;
    property_ = in_property;
  }
  engine::ui::button* btn() const { return btn_.get(); }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::image* img_select() const { return img_select_.get(); }

 private:
  engine::ref<engine::ui::button> btn_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::image> img_select_;
  engine::ref<ns_pic::property> property_;
};

}  // namespace ns_equipment::property_change
