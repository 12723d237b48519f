// ns_dungeon::sweep::dungeon_sweep: the popups DUNGEON_SWEEP_DWARF, _FLAME and _GATE: the reward of
// the sweep just made and two buttons that sweep again at once, one run or ten, without a further
// question. Each sweep that succeeds opens the popup again with its own reward, so the popup shows
// the last sweep alone, never a running total; a refused one leaves it as it was. The buttons'
// key cost is the bare count and follows every goods change. Opened with sweep_params; the dwarf
// and flame members show the player's badge, the gate member the reward picture instead.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/goods_enum.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/features/dungeon/dungeon_enum.h"

namespace ns_dungeon::sweep {

class dungeon_sweep : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_dungeon.sweep.dungeon_sweep";
  using number = lib_infinity_number::infinity_number;

  bool set_info(const obj_list& in_obj_list) override;
  // The badge worn in the current scene's current set, hidden when none; false without the
  // badge control (and always for the gate).
  bool set_badge();
  // The reward text: "REWARD : goods x amount" in the dungeon's colour, or "x amount" for the gate.
  bool set_reward(const number& in_amount);
  // The gate's reward picture at its native size, hidden when there is none.
  bool set_img_reward();
  // A sweep button: the "SWEEP_COUNT" title and the bare key count; false below 1 or without it.
  bool set_sweep_btn(btn_buy* in_btn, int in_count);
  bool refresh_sweep_btn();
  static std::string str_sweep_btn_title(int in_count);
  void onSweep1Click() { sweep(1); }
  void onSweep10Click() { sweep(10); }
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_goods_type);

  dungeon_enum::index dungeon_index() const { return dungeon_index_; }
  struct widgets {
    engine::ui::text* txt_reward = nullptr;
    ns_pic::badge* badge = nullptr;
    engine::ui::image* img_reward = nullptr;
    btn_buy* btn_sweep_1 = nullptr;
    btn_buy* btn_sweep_10 = nullptr;
  };
  void set_widgets(dungeon_enum::index in_dungeon, const widgets& in_widgets);
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }
  btn_buy* btn_sweep_1() const { return btn_sweep_1_.get(); }
  btn_buy* btn_sweep_10() const { return btn_sweep_10_.get(); }

  static void build_dwarf(engine::game_object& in_root) { build(in_root, dungeon_enum::index::DWARF); }
  static void build_flame(engine::game_object& in_root) { build(in_root, dungeon_enum::index::FLAME); }
  static void build_gate(engine::game_object& in_root) { build(in_root, dungeon_enum::index::GATE); }

 protected:
  void init() override {}
  bool add_event() override;
  bool remove_event() override;

 private:
  static void build(engine::game_object& in_root, dungeon_enum::index in_dungeon);
  void sweep(int in_count);

  dungeon_enum::index dungeon_index_ = dungeon_enum::index::NONE;
  engine::ref<engine::ui::text> txt_reward_;
  engine::ref<ns_pic::badge> badge_;
  engine::ref<engine::ui::image> img_reward_;
  engine::ref<btn_buy> btn_sweep_1_;
  engine::ref<btn_buy> btn_sweep_10_;
};

}  // namespace ns_dungeon::sweep
