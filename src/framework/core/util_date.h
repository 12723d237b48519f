// util_date: calendar date texts ("2021/7/5 Mon"). The weekday abbreviations are English and
// not localised. Plain utility object without state.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

class util_date {
 public:
  static constexpr const char* TAG = "util_date";

  static util_date& instance();

  // "Sun" (0) to "Sat" (6); "" for any other number.
  std::string str_dayofweek(int in_dayofweek) const;
  // "{year}/{month}/{day} {weekday}" (the weekday empty unless asked, its space kept), wrapped
  // in "<color=...>" ... "</color>" when a colour is given.
  std::string str_date(std::chrono::local_seconds in_datetime, std::string_view in_str_color,
                       bool in_use_day_of_week) const;

 private:
  util_date() = default;
};
