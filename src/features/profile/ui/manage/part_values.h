// ns_profile::manage::part_values: a value page of the own profile (STAT, PROPERTY, BERSERKER,
// RECORD): one row per kind of its rows_def, each with its title and value for the hero and team
// the popup refreshed it with (and, for PROPERTY, the element symbol). It builds its list at its
// first refresh and redraws the rows afterwards; a page that follows the records also redraws
// whenever a record changes, shown or not.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "src/features/profile/ui/manage/list_item.h"
#include "src/features/profile/ui/manage/profile_rows.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/framework/widget/part_abstract.h"

namespace ns_unit::hero {
class hero_info;
}  // namespace ns_unit::hero
namespace ns_pic {
class property;
}  // namespace ns_pic

namespace ns_profile::manage {

// What a page is refreshed with.
struct page_params {
  std::shared_ptr<ns_unit::hero::hero_info> hero_info;
  team_type team = team_type::NONE;
};

// What tells one value page from another.
struct rows_def {
  int count = 0;
  std::string (*title)(int in_type) = nullptr;
  std::string (*value)(int in_type, const ns_unit::hero::hero_info* in_hero, team_type in_team) = nullptr;
  // The element symbol of a row (-1: none); null for pages without symbols.
  int (*symbol)(int in_type, team_type in_team) = nullptr;
  bool follows_records = false;
};

class value_item_data : public ListView::ListViewItemInspectorData {
 public:
  value_item_data(const rows_def* in_def, int in_type, std::shared_ptr<ns_unit::hero::hero_info> in_hero,
                  team_type in_team)
      : def(in_def), type(in_type), hero_info(std::move(in_hero)), team(in_team) {}
  const rows_def* def = nullptr;
  int type = -1;
  std::shared_ptr<ns_unit::hero::hero_info> hero_info;
  team_type team = team_type::NONE;
};

class value_item : public ListView::ListViewItem<value_item_data> {
 public:
  static constexpr const char* TAG = "ns_profile.manage.value_item";

  // Blank without data, a kind or (where the page needs one) a hero.
  bool refresh() override;
  void set_widgets(list_item* in_item, ns_pic::property* in_symbol);
  list_item* item() const { return item_.get(); }

  static void build(engine::game_object& in_root);

 private:
  engine::ref<list_item> item_;
  engine::ref<ns_pic::property> symbol_;
};

class value_list : public ListView::ListViewControllerUI_V<value_item_data, value_item> {
 public:
  static constexpr const char* TAG = "ns_profile.manage.value_list";
  static constexpr const char* ITEM_TEMPLATE = "prefab/popup/profile/profile_manage_value_item";
  // The rows again, one per kind in order.
  bool make_items(const rows_def& in_def, const page_params& in_params);
};

class part_values : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_profile.manage.part_values";

  void set_list(value_list* in_list) { list_ = in_list; }
  value_list* list() const { return list_.get(); }
  const rows_def& def() const { return def_; }

  // Reads the page_params (the RECORD page needs none); false, page untouched, without a hero
  // where the page needs one.
  bool refresh(const obj_list& in_obj_list) override;
  bool add_event() override;
  bool remove_event() override;
  void init() override {}

 protected:
  explicit part_values(rows_def in_def) : def_(in_def) {}

 private:
  void onRecordRefresh();

  rows_def def_;
  engine::ref<value_list> list_;
  page_params params_;
};

namespace stat {
class part_stat : public part_values {
 public:
  static constexpr const char* TAG = "ns_profile.manage.stat.part_stat";
  part_stat();
};
}  // namespace stat

namespace property {
class part_property : public part_values {
 public:
  static constexpr const char* TAG = "ns_profile.manage.property.part_property";
  part_property();
  // The strong / weak overview of the elements.
  void onStrongWeakClick();
};
}  // namespace property

namespace berserker {
class part_berserker : public part_values {
 public:
  static constexpr const char* TAG = "ns_profile.manage.berserker.part_berserker";
  part_berserker();
};
}  // namespace berserker

namespace record {
class part_record : public part_values {
 public:
  static constexpr const char* TAG = "ns_profile.manage.record.part_record";
  part_record();
};
}  // namespace record

}  // namespace ns_profile::manage
