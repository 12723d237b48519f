/*
 * Splits whole seconds into days, hours, minutes and seconds once, in time_to_str, and builds the
 * clock, long and brief texts from those parts. Its null result for anything below one second
 * becomes "" in each of them, so zero shows as no text and not as "00:00". The stopwatch form
 * works on the float directly.
 */
#include "src/services/game/time_mgr.h"

#include <cstdio>

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_time {

namespace {

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// Replaces {0}, {1} ... in order, each as plain text.
std::string fill(std::string in_template, std::initializer_list<std::string> in_values) {
  // A value's place in the list is the number of its mark, so callers must keep list and template
  // in step.
  int i = 0;
  for (const std::string& v : in_values) in_template = lang_mgr::fill_placeholder(std::move(in_template), i++, v);
  return in_template;
}

}  // namespace

time_mgr& time_mgr::instance() {
  static time_mgr mgr;
  return mgr;
}

std::shared_ptr<time_data> time_mgr::time_to_str(int in_sec) const {
  if (in_sec < 1) return nullptr;
  // 90061 seconds give 1 day, 1 hour, 1 minute and 1 second. Each remainder can be taken from the
  // full count because every unit is a multiple of the smaller ones.
  return std::make_shared<time_data>(in_sec / DAY, (in_sec % DAY) / HOUR, (in_sec % HOUR) / MIN, in_sec % MIN);
}

std::string time_mgr::num_to_str(int in_num) const {
  if (in_num < 0) return {};
  if (in_num > 9) return std::to_string(in_num);
  return "0" + std::to_string(in_num);
}

std::string time_mgr::time_to_str_num(int in_sec) const {
  const auto t = time_to_str(in_sec);
  if (!t) return {};
  // The largest non-zero unit picks the template, but minutes always show. All four values are
  // passed each time; those without a mark are ignored. Days go in unpadded.
  const char* tpl = t->day() >= 1 ? "{3}D {0}:{1}:{2}" : t->hour() >= 1 ? "{0}:{1}:{2}" : "{1}:{2}";
  return fill(tpl, {num_to_str(t->hour()), num_to_str(t->min()), num_to_str(t->sec()), std::to_string(t->day())});
}

std::string time_mgr::time_to_str_num2(int in_sec) const {
  const auto t = time_to_str(in_sec);
  if (!t) return {};
  // Marks 0 to 3 are the numbers and 4 to 7 their unit texts, in the order day, hour, minute,
  // second.
  const char* tpl = t->day() >= 1 ? "{3}{4}{0}{5}{1}{6}{2}{7}" : t->hour() >= 1 ? "{0}{5}{1}{6}{2}{7}" : "{1}{6}{2}{7}";
  return fill(tpl, {num_to_str(t->hour()), num_to_str(t->min()), num_to_str(t->sec()), std::to_string(t->day()),
                    text("DAY"), text("HOUR"), text("MIN"), text("SEC")});
}

std::string time_mgr::time_to_str_num_brief(int in_sec) const {
  return brief(in_sec, "TIME_DAY_BRIEF2", "TIME_HOUR_BRIEF2", "TIME_MIN_BRIEF2", "TIME_SEC_BRIEF2");
}

std::string time_mgr::time_to_str_num2_brief(int in_sec) const { return brief(in_sec, "DAY", "HOUR", "MIN", "SEC"); }

std::string time_mgr::brief(int in_sec, const char* in_day, const char* in_hour, const char* in_min,
                            const char* in_sec_key) const {
  const auto t = time_to_str(in_sec);
  if (!t) return {};
  const int parts[4] = {t->day(), t->hour(), t->min(), t->sec()};
  const char* keys[4] = {in_day, in_hour, in_min, in_sec_key};
  // Stops at 3 at the latest, so seconds are the fallback unit.
  int first = 0;
  while (first < 3 && parts[first] < 1) ++first;
  const std::string one = std::to_string(parts[first]) + text(keys[first]);
  // The test for 3 comes first to keep parts[4] from being read. 3605 seconds show the hour alone,
  // since the minutes are 0 and the 5 seconds are dropped; 3725 show 1 hour and 2 minutes.
  if (first == 3 || parts[first + 1] < 1) return one;
  return one + " " + std::to_string(parts[first + 1]) + text(keys[first + 1]);
}

std::string time_mgr::str_stopwatch(float in_sec) const {
  // Written as a negation so that NaN also gives "".
  if (!(in_sec > 0.0f)) return {};
  const float v = util_mgr::instance().convert_decimal_point(in_sec, 2);
  char buf[64];
  // Width 5 counts the point, so 5.5 becomes "05.50"; 125.5 becomes "125.50", as seconds are not
  // carried into minutes.
  std::snprintf(buf, sizeof buf, "%05.2f", static_cast<double>(v));
  std::string out = buf;
  for (char& c : out) {
    if (c == '.') c = ':';
  }
  return out;
}

}  // namespace ns_time
