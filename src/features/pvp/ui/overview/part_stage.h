// ns_pvp_basic::overview::stage::part_stage: the lobby's INFO page: the season's and the day's
// count-downs, the player's score, rank and record, the attack count against the one the rewards
// need, the attack and defence decks of the PvP scene on two tabs ("item_attack", "item_defense"
// under "tab") driving one deck panel, and the start button with the key's cost. It decides
// nothing: the start is the lobby's, the deck copy deck_mgr's; it redraws on the goods, the
// record and the two count-downs.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/dungeon/ui/overview/deck.h"
#include "src/framework/core/enum_table.h"
#include "src/framework/widget/part_abstract.h"
#include "src/framework/widget/part_base.h"
#include "src/model/player/goods_enum.h"
#include "src/services/app/ui/btn/btn_buy_abstract.h"
#include "src/services/game/scene_enum.h"

namespace ns_pvp_basic::overview::stage {

class part_stage : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.overview.stage.part_stage";
  using scene_index = ns_scene::scene_enum::index;

  // The deck sets of the PvP scene.
  enum class type : int { ATTACK = 0, DEFENSE = 1 };

  struct widgets {
    engine::ui::text* txt_time = nullptr;
    engine::ui::text* txt_score = nullptr;
    engine::ui::text* txt_attack_count = nullptr;
    engine::ui::text* txt_attack_count_help = nullptr;
    ns_dungeon::overview::deck* deck = nullptr;
    engine::ui::text* txt_deck_help = nullptr;
    btn_buy_abstract* btn_enter = nullptr;
    engine::ui::text* txt_attack_ratio_help = nullptr;
  };

  void init() override;
  // Position 0: the scene whose decks are shown. The first refresh opens ATTACK, later ones show
  // the current tab again; then the cost, the time and the record. False without a scene.
  bool refresh(const obj_list& in_obj_list) override;
  void dispose() override;

  void onClickTab(type in_type);
  bool set_part(type in_type);
  type current_type() const;
  // Copies the campaign's deck into the current tab's set and shows it again.
  void onDeckCopyClick();

  bool set_btn_enter();
  bool set_time();
  bool set_my_info();

  void set_widgets(const widgets& in_w);
  engine::ui::text* txt_time() const { return txt_time_.get(); }
  engine::ui::text* txt_score() const { return txt_score_.get(); }
  engine::ui::text* txt_attack_count() const { return txt_attack_count_.get(); }
  engine::ui::text* txt_attack_count_help() const { return txt_attack_count_help_.get(); }
  engine::ui::text* txt_deck_help() const { return txt_deck_help_.get(); }
  engine::ui::text* txt_attack_ratio_help() const { return txt_attack_ratio_help_.get(); }
  ns_dungeon::overview::deck* deck() const { return deck_.get(); }
  btn_buy_abstract* btn_enter() const { return btn_enter_.get(); }
  scene_index scene() const { return scene_index_; }

 protected:
  bool add_event() override;
  bool remove_event() override;

 private:
  bool show_tab(type in_type);
  void onGoodsRefresh(ns_goods::goods_enum::goods_type) { set_btn_enter(); }
  void onMyInfoRefresh(scene_index) { set_my_info(); }
  void onCooltimeRefresh(int) { set_time(); }

  engine::ref<engine::ui::text> txt_time_;
  engine::ref<engine::ui::text> txt_score_;
  engine::ref<engine::ui::text> txt_attack_count_;
  engine::ref<engine::ui::text> txt_attack_count_help_;
  engine::ref<ns_dungeon::overview::deck> deck_;
  engine::ref<engine::ui::text> txt_deck_help_;
  engine::ref<btn_buy_abstract> btn_enter_;
  engine::ref<engine::ui::text> txt_attack_ratio_help_;
  std::unique_ptr<part_base<type>> part_base_;
  scene_index scene_index_ = scene_index::NONE;
};

inline constexpr enum_table part_stage_type_names({
    TW_ENUM_ROW(part_stage::type, ATTACK),
    TW_ENUM_ROW(part_stage::type, DEFENSE),
});

}  // namespace ns_pvp_basic::overview::stage
