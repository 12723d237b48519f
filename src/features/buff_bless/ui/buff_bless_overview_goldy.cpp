/*
 * Fills and updates the gold blessing's popup. set_info writes both texts and fails if either has
 * nothing to show; after that the time event rewrites only the time, or closes the popup once no
 * time is left. The time comes from the countdown manager and the bonus from buff_bless_mgr, so
 * the popup keeps no figures of its own.
 */
#include "src/features/buff_bless/ui/buff_bless_overview_goldy.h"

#include <array>
#include <memory>

#include "engine/core/game_object.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/buff_bless/buff_bless_mgr.h"
#include "src/features/buff_bless/buff_bless_time_goldy_mgr.h"

namespace ns_buff_bless::overview {

namespace {

// How many chapters have a ratio of their own; it must agree with cases 1 to 5 of ratio_of_point
// and with the array in set_desc.
constexpr int CHAPTER_LINES = 5;

}  // namespace

void buff_bless_overview_goldy::init() {
  util_mgr::instance().check_null(TAG, txt_time_.get(), "txt_time");
  util_mgr::instance().check_null(TAG, txt_desc_.get(), "txt_desc");
}

bool buff_bless_overview_goldy::add_event() {
  if (!popup::add_event()) return false;
  buff_bless_mgr::instance().event_buff_goldy_time_refresh.add(this,
                                                               &buff_bless_overview_goldy::onBuffGoldyTimeRefresh);
  return true;
}

bool buff_bless_overview_goldy::remove_event() {
  if (!popup::remove_event()) return false;
  // Has to name the same object and method as add_event, or the manager's event would keep calling
  // a popup that is gone.
  buff_bless_mgr::instance().event_buff_goldy_time_refresh.remove(this,
                                                                  &buff_bless_overview_goldy::onBuffGoldyTimeRefresh);
  return true;
}

bool buff_bless_overview_goldy::set_info(const obj_list&) { return set_time() && set_desc(); }

bool buff_bless_overview_goldy::set_time() {
  const buff_bless_time_goldy_mgr& time = buff_bless_time_goldy_mgr::instance();
  // Both tests are needed: a countdown that is marked as playing but has no seconds left gives no
  // text either.
  if (!txt_time_ || !time.is_playing() || !(time.cooltime_remain_sec() > 0.0f)) return false;
  const std::string t = ns_time::time_mgr::instance().time_to_str_num(static_cast<int>(time.cooltime_remain_sec()));
  txt_time_->set_text(lang_mgr::fill_placeholder(lang_mgr::instance().get_text("BUFF_BLESS_GOLDY_TIME"), 0, t));
  return true;
}

bool buff_bless_overview_goldy::set_desc() {
  using scene = ns_scene::scene_enum::index;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // The current scene is checked here because get_buff_ratio_goldy judges only the scene it is
  // given, and below it is given GAME as a constant.
  if (!txt_desc_ || !scenes || scenes->current_scene_index() != scene::GAME) return false;
  const buff_bless_mgr& mgr = buff_bless_mgr::instance();
  const float ratio = mgr.get_buff_ratio_goldy(scene::GAME);
  if (!(ratio > 0.0f)) return false;
  // The ratio is already known; the point is read again only to choose between the single line and
  // the list.
  const std::shared_ptr<ns_stage::stage_info> point = ns_stage::stage_info_mgr::instance().get_item(1);
  if (!point) return false;
  // From chapter 6 on the ratio no longer depends on the chapter, so one line is enough. A player
  // at chapter 3 gets all five lines, including the ratios still ahead.
  if (point->chapter >= CHAPTER_LINES + 1) {
    txt_desc_->set_text(lang_mgr::fill_placeholder("- {0}", 0, mgr.str_buff_goldy(ratio)));
    return true;
  }
  // In chapter order, because the loop reads chapter c at index c - 1. The constants are used
  // directly since ratio_of_point would also want a stage for chapter 1.
  constexpr std::array<float, CHAPTER_LINES> ratios = {
      buff_bless_enum::BUFF_GOLDY_RATIO_CHAPTER_1, buff_bless_enum::BUFF_GOLDY_RATIO_CHAPTER_2,
      buff_bless_enum::BUFF_GOLDY_RATIO_CHAPTER_3, buff_bless_enum::BUFF_GOLDY_RATIO_CHAPTER_4,
      buff_bless_enum::BUFF_GOLDY_RATIO_CHAPTER_5};
  // "{0}\n{1}\n{2}\n{3}\n{4}", one line per chapter.
  std::string text;
  const ns_stage::stage_mgr& stages = ns_stage::stage_mgr::instance();
  for (int c = 1; c <= CHAPTER_LINES; ++c) {
    // The break goes before each line but the first, so five lines have four breaks and no empty
    // line at the end. For c = 2 the text gains a break, the name of chapter 2 and ratios[1].
    if (c > 1) text += "\n";
    text += lang_mgr::fill_placeholders(
        "- {0} : {1}", {stages.str_lv_chapter(1, c), mgr.str_buff_goldy(ratios[static_cast<std::size_t>(c - 1)])});
  }
  txt_desc_->set_text(text);
  return true;
}

void buff_bless_overview_goldy::onBuffGoldyTimeRefresh(float in_remain_sec) {
  // Also while it is still fading in; not once it has begun to close.
  if (!game_obj().active_in_hierarchy() || state() == ns_popup::popup_enum::state::HIDING) return;
  // The countdown's -1 after a stop ends up here too, so a blessing that is cut short closes the
  // popup as well.
  if (!(in_remain_sec > 0.0f)) {
    hide(true);
    return;
  }
  // The bonus lines stay as they were when the popup was filled.
  set_time();
}

void buff_bless_overview_goldy::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {560.0f, 420.0f});
  auto* p = in_root.add_component<buff_bless_overview_goldy>();
  auto* title = kit::make_text(window, "txt_title", {0.0f, 170.0f}, {520.0f, 50.0f});
  title->set_alignment(engine::ui::text_anchor::middle_center);
  title->set_text(lang_mgr::instance().get_text("BUFF_BLESS_GOLDY"));
  auto* time = kit::make_text(window, "txt_time", {0.0f, 120.0f}, {520.0f, 40.0f});
  time->set_alignment(engine::ui::text_anchor::middle_center);
  p->set_txt_time(time);
  auto* desc = kit::make_text(window, "txt_desc", {0.0f, -20.0f}, {520.0f, 220.0f});
  // str_buff_goldy returns text with colour markup, which needs rich text to be drawn as colour.
  desc->set_supports_rich_text(true);
  desc->set_alignment(engine::ui::text_anchor::middle_left);
  p->set_txt_desc(desc);
  // The cast gives the button the base type that onCloseClick belongs to, so object and method
  // match.
  kit::make_button(window, "btn_close", {0.0f, -170.0f}, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);
}

}  // namespace ns_buff_bless::overview
