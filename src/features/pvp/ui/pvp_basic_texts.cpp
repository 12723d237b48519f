#include "src/features/pvp/ui/pvp_basic_texts.h"

#include <cmath>

#include "src/features/pvp/pvp_enum.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"

namespace ns_pvp_basic::ui {

namespace {

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
std::string num(std::int64_t in_value) { return util_mgr::instance().str_num(in_value); }
std::string color(const std::string& in_text, std::string_view in_color) {
  return util_mgr::instance().str_color(in_text, in_color);
}

// Whole seconds left, rounded up; a count-down that is not set reads below 1.
int whole_sec(float in_sec) {
  if (!(in_sec > 0.0f)) return 0;
  const float up = std::ceil(in_sec);
  return up >= 2147483647.0f ? 2147483647 : static_cast<int>(up);
}

}  // namespace

std::string str_rank_number(int in_rank) {
  if (in_rank < 1) return std::string();
  return lang_mgr::fill_placeholder(text("RANK"), 0, num(in_rank));
}

std::string str_rank_bracket(int in_rank, int in_next_rank) {
  if (in_rank < 1) return std::string();
  if (in_next_rank < 1) return lang_mgr::fill_placeholders("{0} ~ ", {str_rank_number(in_rank)});
  // The difference in 64 bits: ranks near the integer limit must not wrap.
  if (std::int64_t{in_next_rank} - in_rank < 2) return str_rank_number(in_rank);
  return lang_mgr::fill_placeholders("{0} ~ {1}", {str_rank_number(in_rank), str_rank_number(in_next_rank - 1)});
}

std::string str_signed_score(int in_score) {
  if (in_score >= 0) return color("+" + num(in_score), "#3D3C38");
  return color(num(in_score), "#FF0000");
}

std::string str_score_change(int in_score_diff) {
  if (in_score_diff >= 1) return color("+" + num(in_score_diff), "#3D3C38");
  return color(num(in_score_diff), "#FF0000");
}

std::string str_result_word(int in_score_diff) { return text(in_score_diff > 0 ? "WIN2" : "LOSE2"); }

std::string str_result_score(int in_score, int in_score_diff, int in_rank) {
  const bool won = in_score_diff >= 1;
  const std::string change =
      lang_mgr::fill_placeholders("({0}{1})", {won ? "+" : "", num(in_score_diff)});
  return lang_mgr::fill_placeholders(
      "{0} / {1}{2}", {ns_ranking::ranking_mgr::instance().str_rank(in_rank), ns_pvp::pvp_mgr::instance().str_score(in_score),
                       color(change, won ? ns_pvp::pvp_enum::STR_COLOR_WIN : ns_pvp::pvp_enum::STR_COLOR_LOSE)});
}

std::string str_end_time(float in_season_remain_sec, float in_daily_remain_sec) {
  const int season = whole_sec(in_season_remain_sec);
  const int daily = whole_sec(in_daily_remain_sec);
  const ns_time::time_mgr& time = ns_time::time_mgr::instance();
  const std::string season_line =
      season < 1 ? std::string()
                 : lang_mgr::fill_placeholder(text("PVP_SEASON_END_TIME"), 0, time.time_to_str_num2_brief(season));
  const std::string daily_line =
      daily < 1 || daily > season
          ? std::string()
          : lang_mgr::fill_placeholder(text("PVP_DAILY_END_TIME"), 0, time.time_to_str_num2_brief(daily));
  return lang_mgr::fill_placeholders("{0}\n{1}", {season_line, daily_line});
}

std::string str_win_lose4(int in_win, int in_lose) {
  return lang_mgr::fill_placeholders("{0} {1}", {lang_mgr::fill_placeholder(text("WIN4"), 0, num(in_win)),
                                                 lang_mgr::fill_placeholder(text("LOSE4"), 0, num(in_lose))});
}

std::string str_win_lose(int in_win, int in_lose) {
  return lang_mgr::fill_placeholders(text("WIN_LOSE"), {num(in_win), num(in_lose)});
}

std::string str_period_record(int in_rank, int in_score, int in_win, int in_lose) {
  return color(lang_mgr::fill_placeholders(
                   "{0}/{1}/{2}", {ns_ranking::ranking_mgr::instance().str_rank(in_rank),
                                   ns_pvp::pvp_mgr::instance().str_score(in_score), str_win_lose4(in_win, in_lose)}),
               "#00FF00");
}

}  // namespace ns_pvp_basic::ui
