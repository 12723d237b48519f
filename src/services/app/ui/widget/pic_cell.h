// pic_cell<Derived, DataT, PicT>: a list cell that is one picture under one button; a tap opens
// the overview of the cell's row (show_overview, which the cell defines). Refresh, which draws
// the row into the picture, is the cell's own too. Null checks are logged under Derived::TAG.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"

template <class Derived, class DataT, class PicT>
class pic_cell : public ListView::ListViewItem<DataT> {
 public:
  bool init() override {
    if (!ListView::ListViewItem<DataT>::init()) return false;
    const util_mgr& u = util_mgr::instance();
    u.check_null(Derived::TAG, btn_.get(), "btn");
    u.check_null(Derived::TAG, pic_.get(), "pic");
    if (btn_) {
      engine::ref<pic_cell> self(this);
      btn_->on_click().add([self] {
        if (self) self->onClick();
      });
    }
    if (pic_) pic_->init();
    return true;
  }

  // The cell's tap: ignored without data or while a list scrolls; else the click sound and the
  // overview.
  void onClick() {
    if (!this->data() || game_info_mgr::instance().is_scrolling()) return;
    ns_sound::sound_helper::instance().play_effect_btn_click();
    show_overview();
  }

  // Template references.
  void set_widgets(engine::ui::button* in_btn, PicT* in_pic) {
    btn_ = in_btn;
    pic_ = in_pic;
  }
  engine::ui::button* btn() const { return btn_.get(); }
  PicT* pic() const { return pic_.get(); }

 protected:
  pic_cell() = default;

  virtual void show_overview() = 0;

  engine::ref<engine::ui::button> btn_;
  engine::ref<PicT> pic_;
};
