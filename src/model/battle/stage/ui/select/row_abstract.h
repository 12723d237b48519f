// ns_stage::select::row_abstract<Derived, DataT>: a row of the stage select popup's lists with a
// selection mark: select and unselect draw the mark (and with in_change_data set the data
// item's flag as well), a tap on the row raises event_click. DataT has set_is_select(bool).
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/event.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_stage::select {

template <class Derived, class DataT>
class row_abstract : public ListView::ListViewItem<DataT> {
 public:
  ns_custom::event<void(Derived*)> event_click;

  // False without data.
  bool select(bool in_change_data) {
    if (!this->data()) return false;
    if (in_change_data) this->data()->set_is_select(true);
    return set_visible_select(true);
  }
  bool unselect(bool in_change_data) {
    if (!this->data()) return false;
    if (in_change_data) this->data()->set_is_select(false);
    return set_visible_select(false);
  }
  bool set_visible_select(bool in_is_visible) {
    return util_mgr::instance().set_visible_obj(img_select_.get(), in_is_visible);
  }
  // The row's button: the click sound and event_click while a listener, data and no scroll.
  void onClick() {
    if (event_click.empty() || !this->data() || game_info_mgr::instance().is_scrolling()) return;
    ns_sound::sound_helper::instance().play_effect_btn_click();
    event_click.raise(static_cast<Derived*>(this));
  }
  void dispose() override {
    event_click.clear();
    ListView::ListViewItem<DataT>::dispose();
  }

  engine::ui::image* img_select() const { return img_select_.get(); }

 protected:
  row_abstract() = default;

  engine::ref<engine::ui::image> img_select_;
};

}  // namespace ns_stage::select
