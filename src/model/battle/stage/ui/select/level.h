// ns_stage::select::level: the stage select popup's level list: one row per unlocked level in
// ascending order, the one chosen marked. A tap on another row raises the stage rules' level
// selection, which the popup takes over. The list keeps its choice across a rebuild.
#pragma once

#include <memory>
#include <string>

#include "engine/core/app.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/services/app/ui/widget/select_list.h"
#include "src/framework/widget/part_abstract.h"
#include "src/model/battle/stage/ui/select/row_abstract.h"

namespace ns_stage::select::level {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_stage.select.level.item_data";

  explicit item_data(int in_lv) : lv_(in_lv) {}
  int lv() const { return lv_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  int lv_ = -1;
  bool is_select_ = false;
};

class item : public row_abstract<item, item_data> {
 public:
  static constexpr const char* TAG = "ns_stage.select.level.item";

  bool init() override;
  // Title, description and mark of the row's data; false without data.
  bool refresh() override;
  // The level's text; for the level being played followed by "({STAGE_ING})".
  bool set_title(int in_lv);
  bool set_desc();
  // "- {furthest chapter}" from the "STAGE_MAX" text; empty without data or progress record.
  std::string str_stage_max() const;

  void set_widgets(engine::ui::text* in_title, engine::ui::text* in_desc, engine::ui::image* in_select) {
    txt_title_ = in_title;
    txt_desc_ = in_desc;
    img_select_ = in_select;
  }
  engine::ui::text* txt_title() const { return txt_title_.get(); }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
};

class list : public select_list<item_data, item, ListView::ListViewControllerUI_V> {
 public:
  static constexpr const char* TAG = "ns_stage.select.level.list";

  // Rebuilds the rows of the unlocked levels, the wanted one selected (or the one chosen before,
  // which the rebuild keeps); false before the list is set up.
  bool make_items(int in_lv);
  void onItemClick(item* in_item) override;
};

class part_level : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_stage.select.level.part_level";

  void init() override;
  // [level]; false for a missing or empty list.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list(int in_lv);

  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }

 private:
  engine::ref<list> list_;
};

}  // namespace ns_stage::select::level
