// ns_stage::select::chapter: the stage select popup's chapter grid for one level: chapters from
// the furthest one (at least the twelfth) down to 1, each with its vorun's picture, its theme's
// name and a mark once fully passed; the one chosen marked. A tap raises the stage rules'
// chapter selection. A rebuild forgets the choice.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/app.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/services/app/ui/widget/select_list.h"
#include "src/framework/widget/part_abstract.h"
#include "src/model/battle/stage/ui/select/row_abstract.h"

namespace ns_stage::select::chapter {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_stage.select.chapter.item_data";

  item_data(int in_lv, int in_chapter) : lv_(in_lv), chapter_(in_chapter) {}
  int lv() const { return lv_; }
  int chapter() const { return chapter_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  int lv_ = -1;
  int chapter_ = -1;
  bool is_select_ = false;
};

class item : public row_abstract<item, item_data> {
 public:
  static constexpr const char* TAG = "ns_stage.select.chapter.item";

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::image* img_vorun = nullptr;
    engine::game_object* obj_complete = nullptr;
    engine::ui::image* img_select = nullptr;
    engine::ui::text* txt_chapter = nullptr;
  };
  void set_widgets(const widgets& in_w);

  bool init() override;
  bool refresh() override;
  bool set_title(int in_chapter);
  // The vorun of the chapter's theme; hidden without a picture.
  bool set_vorun(int in_chapter);
  // The mark shows once the level's furthest point lies in a later chapter.
  bool set_complete();
  // The theme's name.
  bool set_chapter(int in_chapter);

  engine::game_object* obj_complete() const { return obj_complete_.get(); }
  engine::ui::image* img_vorun() const { return img_vorun_.get(); }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::image> img_vorun_;
  engine::ref<engine::game_object> obj_complete_;
  engine::ref<engine::ui::text> txt_chapter_;
};

class list : public select_list<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_stage.select.chapter.list";

  // Rebuilds the chapter rows of the level in descending order, the wanted one selected; false
  // before the list is set up and for a locked level.
  bool make_items(int in_lv, int in_chapter);
  void onItemClick(item* in_item) override;
};

class part_chapter : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_stage.select.chapter.part_chapter";

  void init() override;
  // [level, chapter]; false with fewer than two.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list(int in_lv, int in_chapter);

  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }

 private:
  engine::ref<list> list_;
};

}  // namespace ns_stage::select::chapter
