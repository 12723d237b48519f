/*
 * Works out the gold blessing's bonus from the running countdown and level 1's furthest point,
 * then turns it into display text and a global buff ability. get_buff_ratio_goldy holds the
 * conditions; refresh_global_buff and the overview popup both ask it, so the bonus shown follows
 * the same rules as the one applied. The ratio is worked out anew at each call, but the ability
 * carries the value it had when it was built, so a blessing that starts or ends needs another
 * rebuild to count.
 */
#include "src/features/buff_bless/buff_bless_mgr.h"

#include <memory>

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/buff_bless/buff_bless_time_goldy_mgr.h"

namespace ns_buff_bless {

buff_bless_mgr& buff_bless_mgr::instance() {
  static buff_bless_mgr mgr;
  return mgr;
}

void buff_bless_mgr::init() {
  util_global_buff_.init();
  did_show_goldy_overview_ = false;
}

std::string buff_bless_mgr::str_name(buff_bless_enum::index in_index) const {
  if (in_index != buff_bless_enum::index::GOLDY) return std::string();
  return lang_mgr::instance().get_text("BUFF_BLESS_GOLDY");
}

std::string buff_bless_mgr::str_buff_goldy(float in_ratio) const {
  // The negated comparison also turns NaN away, which "in_ratio <= 0.0f" would let through.
  if (!(in_ratio > 0.0f)) return std::string();
  const util_mgr& u = util_mgr::instance();
  // Two fills: the percent text first goes into "+{0}", and the result then replaces {0} in the
  // localized sentence.
  const std::string value = lang_mgr::fill_placeholder("+{0}", 0, u.str_percent(in_ratio, true));
  return u.str_color(lang_mgr::fill_placeholder(lang_mgr::instance().get_text("BUFF_BLESS_GOLDY_BUFF"), 0, value),
                     COLOR_BUFF);
}

bool buff_bless_mgr::add_time(buff_bless_enum::index in_index, int in_hour) {
  // Hours below 1 must stop here: the countdown's end makes the same request with -1 hours as a
  // plain query, so such a value would not go out as a grant.
  if (in_index != buff_bless_enum::index::GOLDY || in_hour < 1) return false;
  return buff_bless_connect_mgr::instance().buff_goldy_refresh(true, in_hour, true);
}

float buff_bless_mgr::ratio_of_point(int in_chapter, int in_stage) {
  using e = buff_bless_enum;
  switch (in_chapter) {
    case 1:
      // Only chapter 1 looks at the stage; from chapter 2 on the chapter alone decides, so chapter
      // 2 stage 1 already has the chapter 2 ratio.
      return in_stage >= e::BUFF_GOLDY_ENABLE_STAGE ? e::BUFF_GOLDY_RATIO_CHAPTER_1 : 0.0f;
    case 2:
      return e::BUFF_GOLDY_RATIO_CHAPTER_2;
    case 3:
      return e::BUFF_GOLDY_RATIO_CHAPTER_3;
    case 4:
      return e::BUFF_GOLDY_RATIO_CHAPTER_4;
    case 5:
      return e::BUFF_GOLDY_RATIO_CHAPTER_5;
    // Takes in whatever lies outside 1 to 5, so chapter 6 and chapter 20 get the same ratio.
    default:
      return e::BUFF_GOLDY_RATIO;
  }
}

float buff_bless_mgr::get_buff_ratio_goldy(ns_scene::scene_enum::index in_scene) const {
  if (in_scene != ns_scene::scene_enum::index::GAME) return 0.0f;
  if (!buff_bless_time_goldy_mgr::instance().is_playing()) return 0.0f;
  if (!ns_stage::stage_mgr::instance().is_clear_already(1, 1, buff_bless_enum::BUFF_GOLDY_ENABLE_STAGE_CLEAR))
    return 0.0f;
  // Level 1's furthest point, whatever level is being played.
  const std::shared_ptr<ns_stage::stage_info> point = ns_stage::stage_info_mgr::instance().get_item(1);
  if (!point) return 0.0f;
  return ratio_of_point(point->chapter, point->stage);
}

bool buff_bless_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                         bool in_need_force) {
  ns_global_buff::global_buff_mgr::ability_list abilities;
  // Outside GAME or at ratio 0 the list stays empty and is still handed to rebuild, so a rebuild
  // then carries no gold bonus.
  if (in_scene == ns_scene::scene_enum::index::GAME) {
    const float ratio = get_buff_ratio_goldy(in_scene);
    if (ratio > 0.0f) {
      abilities.push_back(std::make_shared<ns_ability::ability_stat_data>(
          ns_ability::ability_enum::index::GOLD_ADD_STAGE, ratio, 1.0f, -1.0f, -1.0f,
          ns_skill::skill_enum::target_type::TEAM_MY, ns_unit::stat_enum::index::NONE));
    }
  }
  return util_global_buff_.rebuild(in_scene, in_team, in_need_force, abilities);
}

}  // namespace ns_buff_bless
