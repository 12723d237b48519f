// ns_dungeon::overview: the dungeons' overview popups (DUNGEON_OVERVIEW_DWARF, _FLAME, _GATE,
// _VORUN), the lobby of a dungeon: what a level pays, the best run, the deck of the dungeon's scene
// and the key cost, with the buttons that lead on (enter, sweep, deck copy, the vorun's monster
// information). They decide nothing: every rule is dungeon_mgr's. Opened by dungeon_mgr::
// show_overview with overview_params (not read: each overview knows its dungeon).
//
// dwarf, flame and gate share one layout with a level input running 1..the highest unlocked level
// and starting at it; the vorun overview always offers its highest unlocked level.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/ui/overview/deck.h"
#include "src/features/dungeon/ui/overview/lv_input.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/goods_enum.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/btn/btn_buy_abstract.h"
#include "src/services/game/scene_enum.h"

namespace ns_dungeon::overview {

// What tells one overview from another.
struct overview_def {
  const char* tag = "";
  dungeon_enum::index dungeon = dungeon_enum::index::NONE;
  ns_scene::scene_enum::index scene = ns_scene::scene_enum::index::NONE;
  ns_goods::goods_enum::goods_type key = ns_goods::goods_enum::goods_type::NONE;
  // The goods of the reward texts; NONE: every reward text is empty.
  ns_goods::goods_enum::goods_type reward_goods = ns_goods::goods_enum::goods_type::NONE;
  const char* help_key = "";
};

// What every overview has: the enter button's cost, the deck panel and its copy, the goods
// refresh.
class dungeon_overview_abstract : public ns_popup::popup {
 public:
  using number = lib_infinity_number::infinity_number;

  virtual const overview_def& def() const = 0;
  // The level the enter button offers.
  virtual int select_lv() const = 0;

  void onEnterClick();
  void onDeckCopyClick();
  void onGoodsRefresh(ns_goods::goods_enum::goods_type in_goods_type);

  // The deck panel on the player's set 0 of the dungeon's scene; false without the panel.
  bool set_deck();
  // The key cost on the cost buttons; false without the enter button.
  virtual bool refresh_cost();
  // The key and the cost with the player's count; false without the button or for a negative
  // cost.
  bool set_cost(btn_buy_abstract* in_btn, int in_cost) const;
  // "<goods> x<amount>" of the dungeon's reward goods (null counts as 0); empty without goods.
  std::string str_reward(const number* in_amount) const;

  void set_btn_enter(btn_buy_abstract* in_btn) { btn_enter_ = in_btn; }
  void set_deck_panel(deck* in_deck) { deck_ = in_deck; }
  btn_buy_abstract* btn_enter() const { return btn_enter_.get(); }
  deck* deck_panel() const { return deck_.get(); }

 protected:
  bool add_event() override;
  bool remove_event() override;
  // Busy (fading) or not: the click sound when free.
  bool begin_tap() const;
  virtual bool do_enter();
  // The first visit unlocks level 1; the level clamped to at least 1.
  int open_lv() const;

  engine::ref<btn_buy_abstract> btn_enter_;
  engine::ref<deck> deck_;
};

// dwarf, flame and gate: the level input, the normal, boss and best reward texts, the help and the
// sweep button.
class dungeon_overview_lv : public dungeon_overview_abstract {
 public:
  struct widgets {
    lv_input* input = nullptr;
    engine::ui::text* txt_reward_normal = nullptr;
    engine::ui::text* txt_reward_boss = nullptr;
    engine::ui::text* txt_reward_best = nullptr;
    engine::ui::text* txt_help = nullptr;
    btn_buy_abstract* btn_enter = nullptr;
    btn_buy_abstract* btn_sweep = nullptr;
    deck* deck_panel = nullptr;
  };

  // False, not shown, when the starting level has no row.
  bool set_info(const obj_list& in_obj_list) override;
  int select_lv() const override { return lv_input_ ? lv_input_->count_current() : 1; }

  void onSweepClick();
  void onLvSelect(int in_lv);

  bool refresh_cost() override;
  bool set_reward_best();
  bool set_reward_normal(const number* in_amount);
  bool set_reward_boss(const number* in_amount);
  // The level's reward texts (and the dwarf's help); false without the level's row.
  virtual bool refresh_desc(int in_lv);
  // The help line "* <help>"; false without the text.
  virtual bool set_help();
  // The level input's range 1..lv_max starting at lv_max; false without the input.
  bool set_lv_input(int in_lv_max);
  // Nothing to do until the dungeons know a last cleared level apart from the highest unlocked.
  bool set_clear_last_lv() { return false; }

  void set_widgets(const widgets& in_w);
  lv_input* input() const { return lv_input_.get(); }
  engine::ui::text* txt_reward_normal() const { return txt_reward_normal_.get(); }
  engine::ui::text* txt_reward_boss() const { return txt_reward_boss_.get(); }
  engine::ui::text* txt_reward_best() const { return txt_reward_best_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }
  btn_buy_abstract* btn_sweep() const { return btn_sweep_.get(); }

 protected:
  void init() override;
  // The level's normal and boss rewards; false without its row.
  virtual bool row_rewards(int in_lv, const number** out_normal, const number** out_boss) const = 0;
  virtual bool sweep() const = 0;
  // What an overview adds at opening (the dwarf's king chance).
  virtual void on_open() {}

  engine::ref<lv_input> lv_input_;
  engine::ref<engine::ui::text> txt_reward_normal_;
  engine::ref<engine::ui::text> txt_reward_boss_;
  engine::ref<engine::ui::text> txt_reward_best_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<btn_buy_abstract> btn_sweep_;
};

class dungeon_overview_dwarf : public dungeon_overview_lv {
 public:
  static constexpr const char* TAG = "ns_dungeon.overview.dungeon_overview_dwarf";

  const overview_def& def() const override;
  bool refresh_desc(int in_lv) override;
  // "* <help>" with the level's monster count.
  bool set_help() override;
  // The dwarf king chance in percent; false without the text.
  bool set_boss_prob();
  void onPartyRefresh(ns_scene::scene_enum::index, int, int) { set_boss_prob(); }

  void set_txt_boss_prob(engine::ui::text* in_txt) { txt_boss_prob_ = in_txt; }
  engine::ui::text* txt_boss_prob() const { return txt_boss_prob_.get(); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  bool row_rewards(int in_lv, const number** out_normal, const number** out_boss) const override;
  bool sweep() const override;
  void on_open() override { set_boss_prob(); }

 private:
  engine::ref<engine::ui::text> txt_boss_prob_;
};

class dungeon_overview_flame : public dungeon_overview_lv {
 public:
  static constexpr const char* TAG = "ns_dungeon.overview.dungeon_overview_flame";
  const overview_def& def() const override;
  static void build(engine::game_object& in_root);

 protected:
  bool row_rewards(int in_lv, const number** out_normal, const number** out_boss) const override;
  bool sweep() const override;
};

class dungeon_overview_gate : public dungeon_overview_lv {
 public:
  static constexpr const char* TAG = "ns_dungeon.overview.dungeon_overview_gate";
  const overview_def& def() const override;
  static void build(engine::game_object& in_root);

 protected:
  bool row_rewards(int in_lv, const number** out_normal, const number** out_boss) const override;
  bool sweep() const override;
};

// The vorun overview: the highest unlocked level's monster, title and clear reward.
class dungeon_overview_vorun : public dungeon_overview_abstract {
 public:
  static constexpr const char* TAG = "ns_dungeon.overview.dungeon_overview_vorun";
  static constexpr dungeon_enum::index DUNGEON_INDEX = dungeon_enum::index::VORUN;

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_reward = nullptr;
    engine::ui::image* img_pic = nullptr;
    btn_buy_abstract* btn_enter = nullptr;
    deck* deck_panel = nullptr;
  };

  const overview_def& def() const override;
  bool set_info(const obj_list& in_obj_list) override;
  int select_lv() const override;
  void onInfoClick();

  bool set_pic(int in_lv);
  bool set_title(int in_lv);
  bool set_reward_clear(int in_lv);
  bool refresh_desc(int in_lv) { return set_reward_clear(in_lv); }

  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }
  engine::ui::image* img_pic() const { return img_pic_.get(); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override;
  // Past the last vorun fight the enter tap shows START_FAIL_CLEAR_MAX_LV.
  bool do_enter() override;

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_reward_;
  engine::ref<engine::ui::image> img_pic_;
};

}  // namespace ns_dungeon::overview
