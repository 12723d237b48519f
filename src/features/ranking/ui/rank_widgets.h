// ns_ranking::manage: the widgets every ranking page is made of (the stage and PvP pages of the
// ranking popup, the raid lobby's ranking page): a row as the pages show it (rank_entry), the
// three leaders on their podium (ranker), the paged list of the ranks from 4 on (list, item,
// item_data, rank_item) and the player's own line (my_record). Ranks 1 to 3 belong to the podium
// and never to the list. Every name shown is escaped for rich text. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/model/battle/unit/unit_ui.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/services/app/ui/pic/pic_hero.h"

namespace ns_ranking::manage {

// One ranked player as a page shows it; -1 for none. desc is the page's description text (the
// reached stage, the PvP score, the raid's damage).
struct rank_entry {
  std::string uid;
  std::string name;
  int rank = -1;
  std::int64_t hero_lv = -1;
  std::string desc;
  int weapon_index = -1;
  int armor_index = -1;
  int soldier[3] = {-1, -1, -1};
  int badge_index = -1;
  // Where the player stands in the campaign (the stage ranking's rows; -1 elsewhere).
  int lv = -1;
  int chapter = -1;
  int stage = -1;
};

// "{0} {1}": the hero's level text and the name (escaped; shortened to 10 characters and ".."
// with in_is_brief); the player's own row "{0}({1})" with the "ME" text.
std::string str_name(const rank_entry& in_entry, bool in_is_brief);
// The paging rule of every ranking list: with in_count rows loaded, the next page is due once
// less than a screenful of them lies below the view (2 x last - first >= count).
bool is_next_page_due(int in_first, int in_last, int in_count);

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(rank_entry in_entry) : ranking_data(std::move(in_entry)) {}
  int rank() const { return ranking_data.rank; }
  rank_entry ranking_data;
};

// The content of one list row: rank, name, description, the hero's picture and the three
// soldiers (the raid's rows are texts only: their picture and soldiers are absent).
class rank_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_ranking.manage.rank_item";
  struct widgets {
    engine::ui::text* txt_rank = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_desc = nullptr;
    ns_pic::pic_hero* pic_hero = nullptr;
    engine::ui::image* img_soldier[3] = {nullptr, nullptr, nullptr};
  };
  void set_widgets(const widgets& in_widgets);
  void set_sprite_slot_empty(engine::sprites::sprite_ptr in_sprite) { sprite_slot_empty_ = std::move(in_sprite); }

  // False for null; else keeps the row and draws it.
  bool set_info(const rank_entry* in_entry);
  // Clears the row and the texts; the soldier images show the empty slot.
  void reset();
  // Nothing without a row or while a list scrolls; else the click sound and the player's profile.
  void onProfileClick();

  const rank_entry* ranking_data() const { return has_entry_ ? &entry_ : nullptr; }
  engine::ui::text* txt_rank() const { return txt_rank_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  engine::ui::image* img_soldier(int in_slot) const { return img_soldier_[in_slot].get(); }

 private:
  engine::ref<engine::ui::text> txt_rank_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<ns_pic::pic_hero> pic_hero_;
  engine::ref<engine::ui::image> img_soldier_[3];
  engine::sprites::sprite_ptr sprite_slot_empty_;
  rank_entry entry_;
  bool has_entry_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_ranking.manage.item";
  bool init() override;
  // False without data or without its rank_item.
  bool refresh() override;
  void set_rank_item(rank_item* in_item) { rank_item_ = in_item; }
  rank_item* get_rank_item() const { return rank_item_.get(); }

  // A row template: the texts, and with in_is_pictured the hero's picture and the soldiers.
  static void build(engine::game_object& in_root, bool in_is_pictured);
  static void build_pictured(engine::game_object& in_root) { build(in_root, true); }
  static void build_texts(engine::game_object& in_root) { build(in_root, false); }

 private:
  engine::ref<rank_item> rank_item_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_ranking.manage.list";
  // Appends, in order, every row ranked above 3, then a forced view update; false for no rows.
  bool make_items(const std::vector<rank_entry>& in_rows);
  // Every row recycled.
  void reset() { RecycleAll(); }
  // The rank of the last data row; -1 without one.
  int last_rank() const;
};

// The player's own line: rank, name, description, the crown of the first three, the picture
// and soldiers (the raid's line: texts and crown only). Hidden until a record with a rank comes.
class my_record : public engine::component {
 public:
  static constexpr const char* TAG = "ns_ranking.manage.my_record";
  struct widgets {
    rank_item::widgets row;
    engine::ui::image* img_crown = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  // False (the line hidden) for null or a rank below 1; else drawn and shown.
  bool set_info(const rank_entry* in_entry);
  void show();
  void hide();
  // Nothing while a list scrolls; else the click sound and the player's own profile.
  void onProfileClick();
  bool is_shown() const;
  engine::ui::image* img_crown() const { return img_crown_.get(); }
  rank_item* line() const { return line_.get(); }

 protected:
  void awake() override { hide(); }

 private:
  engine::ref<rank_item> line_;
  engine::ref<engine::ui::image> img_crown_;
};

// One of the three leaders: the hero's model (and, where the page shows them, the three
// soldiers'), the texts and the badge. Empty (texts hidden, no models) until a row fills it.
class ranker : public engine::component {
 public:
  static constexpr const char* TAG = "ns_ranking.manage.ranker";
  struct widgets {
    engine::game_object* transform_hero = nullptr;
    engine::game_object* transform_soldier[3] = {nullptr, nullptr, nullptr};
    engine::game_object* game_obj_info = nullptr;
    engine::ui::text* txt_rank = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_desc = nullptr;
    ns_pic::badge* badge = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  // What a tap on the leader does instead of opening the player's profile (the stage page:
  // "coming soon").
  void set_on_click(std::function<void(const std::string& in_uid)> in_on_click) { on_click_ = std::move(in_on_click); }

  // Null resets; otherwise the models replaced, the texts and badge drawn, the info shown. True.
  bool set_info(const rank_entry* in_entry);
  // No uid, models disposed, info and badge hidden. True.
  bool reset();
  void onClick();

  // The model a leader stands as: null for a unit index below 0, no parent, a rank other than 1
  // to 3 or a type other than hero or soldier; scaled 0.65 (hero) or 0.5 (soldier) times 1, 0.95
  // or 0.9 by rank.
  static ns_unit::unit_ui* make_unit(int in_rank, ns_unit::unit_enum::unit_type in_type, int in_unit_index,
                                     int in_weapon_index, int in_armor_index, engine::game_object* in_parent);
  static float model_scale(int in_rank, ns_unit::unit_enum::unit_type in_type);

  const std::string& uid() const { return uid_; }
  ns_unit::unit_ui* hero() const { return hero_.get(); }
  ns_unit::unit_ui* soldier(int in_slot) const { return soldier_[in_slot].get(); }
  engine::game_object* game_obj_info() const { return game_obj_info_.get(); }
  engine::ui::text* txt_name() const { return txt_name_.get(); }

 private:
  static void dispose_unit(engine::ref<ns_unit::unit_ui>& io_unit);

  engine::ref<engine::game_object> transform_hero_;
  engine::ref<engine::game_object> transform_soldier_[3];
  engine::ref<engine::game_object> game_obj_info_;
  engine::ref<engine::ui::text> txt_rank_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<ns_pic::badge> badge_;
  engine::ref<ns_unit::unit_ui> hero_;
  engine::ref<ns_unit::unit_ui> soldier_[3];
  std::string uid_;
  std::function<void(const std::string&)> on_click_;
};

// The podium and list of one page together: rows of a page arrive, the list takes the ranks from
// 4 on and the podium the first three.
struct rank_board {
  list* rows = nullptr;
  ranker* podium[3] = {nullptr, nullptr, nullptr};

  // The list takes its rows, the leaders theirs.
  void show_page(const std::vector<rank_entry>& in_rows) const;
  // The list emptied, the leaders reset.
  void reset() const;
  // The paging rule on the list's first-visible-row event: the rank the next page starts from,
  // or -1 when none is due.
  int next_page_rank(int in_first, int in_last, bool in_is_move_to_first) const;
};

// Builders of the shared widgets' objects (row template, podium slot, own line).
struct rank_builders {
  static ranker* make_ranker(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                             bool in_with_soldiers);
  static my_record* make_my_record(engine::game_object* in_parent, engine::vec2 in_pos, bool in_is_pictured);
};

}  // namespace ns_ranking::manage
