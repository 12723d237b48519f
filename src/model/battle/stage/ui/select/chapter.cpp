/*
 * Builds the chapter rows of one level and reports the chapter tapped. part_chapter unpacks level
 * and chapter and passes them to list, which creates one item_data per chapter; item then draws
 * itself from that data. Texts, pictures and completion come from stage_mgr, monster_mgr and
 * stage_info_mgr at refresh time, so a row stores only level, chapter and its selected flag. A tap
 * goes out through stage_mgr, not straight to the popup.
 */
#include "src/model/battle/stage/ui/select/chapter.h"

#include <algorithm>

#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_stage::select::chapter {

// --- item ---

void item::set_widgets(const widgets& in_w) {
  txt_title_ = in_w.txt_title;
  img_vorun_ = in_w.img_vorun;
  obj_complete_ = in_w.obj_complete;
  img_select_ = in_w.img_select;
  txt_chapter_ = in_w.txt_chapter;
}

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, img_vorun_.get(), "img_vorun");
  u.check_null(TAG, obj_complete_.get(), "obj_complete");
  u.check_null(TAG, img_select_.get(), "img_select");
  u.check_null(TAG, txt_chapter_.get(), "txt_chapter");
  return true;
}

// False means only that the row has no data; the results of the single setters are ignored, so a
// missing picture does not fail the row.
bool item::refresh() {
  if (!data()) return false;
  set_title(data()->chapter());
  set_vorun(data()->chapter());
  set_complete();
  set_chapter(data()->chapter());
  set_visible_select(data()->is_select());
  return true;
}

bool item::set_title(int in_chapter) {
  return util_mgr::instance().set_text(txt_title_.get(), stage_mgr::instance().str_chapter(in_chapter), "");
}

bool item::set_vorun(int in_chapter) {
  if (!img_vorun_) return false;
  const stage_mgr& rules = stage_mgr::instance();
  // The chapter is first mapped to its theme index, that to a vorun index, and that to a picture.
  auto pic = ns_unit::monster::monster_mgr::instance().get_pic(rules.get_vorun_index(stage_mgr::get_chapter_index(in_chapter)));
  if (!pic) return util_mgr::instance().set_visible_obj(img_vorun_.get(), false);
  img_vorun_->set_sprite(pic);
  // Shown again explicitly, because a recycled row may have been hidden by a chapter without a
  // picture.
  return util_mgr::instance().set_visible_obj(img_vorun_.get(), true);
}

bool item::set_complete() {
  if (!data()) return false;
  // Asks about the chapter's last stage, so a chapter counts as complete only when its MAX_STAGE
  // has been passed.
  const bool passed = stage_mgr::instance().is_clear_already(data()->lv(), data()->chapter(), stage_enum::MAX_STAGE);
  return util_mgr::instance().set_visible_obj(obj_complete_.get(), passed);
}

bool item::set_chapter(int in_chapter) {
  const stage_mgr& rules = stage_mgr::instance();
  return util_mgr::instance().set_text(txt_chapter_.get(),
                                       rules.str_chapter_name(stage_mgr::get_chapter_index(in_chapter)), "");
}

// --- list ---

bool list::make_items(int in_lv, int in_chapter) {
  // Dropped before any check, so even a call that returns false forgets the earlier choice.
  select_item_data_.reset();
  if (!data_items()) return false;
  RecycleAll();
  const int furthest = stage_info_mgr::instance().get_chapter(in_lv);
  if (furthest < 1) return false;
  // With a furthest chapter of 5 the rows run from 12 down to 1, with 15 from 15 down to 1. A
  // wanted chapter outside that range leaves no row marked.
  for (int chapter = std::max(furthest, stage_enum::BASE_CHAPTER_COUNT); chapter >= 1; --chapter) {
    auto data = std::make_shared<item_data>(in_lv, chapter);
    if (chapter == in_chapter) mark_selection(data);
    AddDataItem(data);
  }
  ViewUpdate(true);
  return true;
}

void list::onItemClick(item* in_item) {
  // select_item_data_ is read only after take_selection has accepted the tap.
  if (take_selection(in_item)) stage_mgr::instance().dispatch_chapter_select(select_item_data_->chapter());
}

// --- page ---

void part_chapter::init() { util_mgr::instance().check_null(TAG, list_.get(), "list"); }

bool part_chapter::refresh(const obj_list& in_obj_list) {
  // Both values must be present; -1 is the fallback handed to unpack for each.
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& u = util_mgr::instance();
  return make_list(u.unpack<int>(in_obj_list, 0, -1), u.unpack<int>(in_obj_list, 1, -1));
}

// The null test comes first, so a part without a list returns false.
bool part_chapter::make_list(int in_lv, int in_chapter) { return list_ && list_->make_items(in_lv, in_chapter); }

}  // namespace ns_stage::select::chapter
