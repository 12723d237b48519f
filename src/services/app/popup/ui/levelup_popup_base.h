// levelup_popup_base: what the level-up popups of one owned thing share (a berserker form's, a
// hero skill's): its name, what it does now and what the next level makes of it side by side, a
// hold-to-repeat button titled "LEVELUP" priced for the next level, and the close button. Each
// press and hold repeat of the button calls onLevelupTouch; while the popup listens, every change
// of the wallet calls onGoodsRefresh. The subclass adds its picture, draws the parts and listens
// to its own store.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/model/player/goods_enum.h"

namespace engine {
class game_object;
}  // namespace engine

class levelup_popup_base : public ns_popup::popup {
 public:
  // One level; the subclass stops the button's repeat on a refusal.
  virtual void onLevelupTouch() = 0;
  virtual void onGoodsRefresh(ns_goods::goods_enum::goods_type in_type) = 0;

  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_from() const { return txt_from_.get(); }
  engine::ui::text* txt_to() const { return txt_to_.get(); }
  btn_buy_continuity* btn_levelup() const { return btn_levelup_.get(); }

 protected:
  // Where the template puts the parts, from the window's centre: the two description texts stand
  // at -150 and 150 across, the button is 220 x 90.
  struct layout {
    engine::vec2 name_pos;
    engine::vec2 name_size;
    float desc_y;
    engine::vec2 desc_size;
    float btn_y;
    engine::vec2 close_pos;
  };

  // The name, the two descriptions, the button with its price and title, and the close button,
  // in that order, in the window.
  static void build_parts(engine::game_object* in_window, levelup_popup_base* in_popup, const layout& in_layout);
  // The parts' null checks under in_tag, the button's title and its touch.
  void init_parts(const char* in_tag);
  bool add_event() override;
  bool remove_event() override;

  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_from_;
  engine::ref<engine::ui::text> txt_to_;
  engine::ref<btn_buy_continuity> btn_levelup_;
};
