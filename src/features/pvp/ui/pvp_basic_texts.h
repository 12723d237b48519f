// The texts the PvP lobby and result popups build from the server's figures: the reward
// brackets, signed score changes, the result line, the season and day count-down lines and the
// records. Stateless free functions over the language texts.
#pragma once

#include <cstdint>
#include <string>

namespace ns_pvp_basic::ui {

// "RANK" with the number; empty below 1.
std::string str_rank_number(int in_rank);
// A reward row's bracket from its first rank to the next row's first rank (below 1: none):
// empty below 1; "<rank> ~ " open-ended without a next rank; the rank alone when the next row
// starts one rank later; else "<rank> ~ <next rank - 1>".
std::string str_rank_bracket(int in_rank, int in_next_rank);
// A score rule's change: "+N" in #3D3C38 for 0 and above, "-N" in #FF0000 below.
std::string str_signed_score(int in_score);
// A battle's change in the history: "+N" in #3D3C38 from 1 up, "N" in #FF0000 for 0 and below.
std::string str_score_change(int in_score_diff);
// "WIN2" for a positive change, else "LOSE2".
std::string str_result_word(int in_score_diff);
// The result popup's score line: "<rank> / <SCORE>(<+change>)", the bracket in #FFFFFF for a
// win, in #FF0000 (no plus) otherwise.
std::string str_result_score(int in_score, int in_score_diff, int in_rank);
// The lobby's count-down lines "<season>\n<day>": a line is empty below one second; the day's
// also when it ends after the season.
std::string str_end_time(float in_season_remain_sec, float in_daily_remain_sec);
// "WIN4 LOSE4" with the wins and losses.
std::string str_win_lose4(int in_win, int in_lose);
// "WIN_LOSE" with the wins and losses.
std::string str_win_lose(int in_win, int in_lose);
// A finished season's or day's record "<rank>/<SCORE>/<WIN4 LOSE4>" in #00FF00.
std::string str_period_record(int in_rank, int in_score, int in_win, int in_lose);

}  // namespace ns_pvp_basic::ui
