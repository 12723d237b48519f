/*
 * Builds calendar texts: str_date floors the time to its day, prints year, month and day without
 * zero padding, and asks str_dayofweek for the weekday name.
 */
#include "src/framework/core/util_date.h"

#include <array>

util_date& util_date::instance() {
  static util_date u;
  return u;
}

std::string util_date::str_dayofweek(int in_dayofweek) const {
  static constexpr std::array<const char*, 7> names = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  if (in_dayofweek < 0 || in_dayofweek > 6) return {};
  return names[static_cast<std::size_t>(in_dayofweek)];
}

std::string util_date::str_date(std::chrono::local_seconds in_datetime, std::string_view in_str_color,
                                bool in_use_day_of_week) const {
  // Floor instead of truncation keeps times before 1970 on their own day; date and weekday are
  // both taken from this value.
  const auto day = std::chrono::floor<std::chrono::days>(in_datetime);
  const std::chrono::year_month_day ymd{day};
  std::string out = std::to_string(static_cast<int>(ymd.year())) + "/" +
                    std::to_string(static_cast<unsigned>(ymd.month())) + "/" +
                    std::to_string(static_cast<unsigned>(ymd.day())) + " ";
  // c_encoding counts from Sunday as 0, the index order of names.
  if (in_use_day_of_week) out += str_dayofweek(static_cast<int>(std::chrono::weekday{day}.c_encoding()));
  if (in_str_color.empty()) return out;
  return "<color=" + std::string(in_str_color) + ">" + out + "</color>";
}
