/*
 * Builds the list of unlocked levels and reports the level tapped. part_level passes the wanted
 * level to list, which asks stage_info_mgr for each level's record and adds a row where one
 * exists. Each item composes its texts at refresh time from stage_mgr, stage_info_mgr and
 * lang_mgr, so it shows the progress of that moment. The list's select_item_data_ carries the
 * choice from one build to the next and is replaced during each build.
 */
#include "src/model/battle/stage/ui/select/level.h"

#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_info.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_stage::select::level {

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, img_select_.get(), "img_select");
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  set_title(data()->lv());
  set_desc();
  set_visible_select(data()->is_select());
  return true;
}

bool item::set_title(int in_lv) {
  std::string title = stage_mgr::instance().str_lv(in_lv);
  if (in_lv == stage_info_mgr::instance().current_lv()) {
    // Filled in two steps: with the title "A", "{0}({1})" becomes "A({1})", and then the STAGE_ING
    // text goes between the brackets.
    title = lang_mgr::fill_placeholder(lang_mgr::fill_placeholder("{0}({1})", 0, title), 1,
                                       lang_mgr::instance().get_text("STAGE_ING"));
  }
  return util_mgr::instance().set_text(txt_title_.get(), title, "");
}

bool item::set_desc() {
  // The second line is the level's ranking, which the rankings bring.
  const std::string desc = lang_mgr::fill_placeholder(lang_mgr::fill_placeholder("{0}\n{1}", 0, str_stage_max()), 1, "");
  return util_mgr::instance().set_text(txt_desc_.get(), desc, "");
}

std::string item::str_stage_max() const {
  if (!data()) return std::string();
  const auto record = stage_info_mgr::instance().get_item(data()->lv());
  if (!record) return std::string();
  std::string text = lang_mgr::fill_placeholder("- {0}", 0, lang_mgr::instance().get_text("STAGE_MAX"));
  // Slot 0 is filled a second time because the text just inserted can carry its own {0}, which
  // takes the chapter. Slot 1 is then blanked.
  text = lang_mgr::fill_placeholder(text, 0, stage_mgr::instance().str_chapter(record->chapter));
  return lang_mgr::fill_placeholder(text, 1, "");
}

// --- list ---

bool list::make_items(int in_lv) {
  if (!data_items()) return false;
  // A choice made before wins over the one asked for.
  int wanted = in_lv;
  if (select_item_data_) {
    wanted = select_item_data_->lv();
    // The old data belongs to rows about to be replaced, so only its level is carried over. With
    // level 3 chosen and 1 asked for, the new row of level 3 is marked.
    select_item_data_.reset();
  }
  RecycleAll();
  const stage_info_mgr& place = stage_info_mgr::instance();
  for (int lv = 1; lv <= stage_enum::MAX_LV; ++lv) {
    // A level without a record is locked and gets no row, and the loop goes on, so a gap does not
    // hide later levels.
    if (!place.get_item(lv)) continue;
    auto data = std::make_shared<item_data>(lv);
    if (lv == wanted) mark_selection(data);
    AddDataItem(data);
  }
  ViewUpdate(true);
  return true;
}

void list::onItemClick(item* in_item) {
  // Sent only for a tap that take_selection accepts, which also guards the dereference.
  if (take_selection(in_item)) stage_mgr::instance().dispatch_level_select(select_item_data_->lv());
}

// --- page ---

void part_level::init() { util_mgr::instance().check_null(TAG, list_.get(), "list"); }

bool part_level::refresh(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  // The fallback -1 matches no row, since levels start at 1; a choice kept by the list still gets
  // its mark.
  return make_list(util_mgr::instance().unpack<int>(in_obj_list, 0, -1));
}

bool part_level::make_list(int in_lv) { return list_ && list_->make_items(in_lv); }

}  // namespace ns_stage::select::level
