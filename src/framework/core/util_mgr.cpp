/*
 * Turns numbers into display texts, reads numbers back out of text and lists, and carries helpers
 * for rounding, random draws, indexes and scene objects. The integer and float readers end in
 * parse_int or parse_float, and their list forms pass through item_at first, so a bad index, an
 * empty item or unparsable text yields the caller's default. Percent texts are rounded by
 * convert_decimal_point and then written by str_float. Integer draws all go through the 64-bit
 * random_value. The object holds no data itself; the state it touches lives in game_random, the
 * log and the engine.
 */
#include "src/framework/core/util_mgr.h"

#include <algorithm>
#include <charconv>
#include <cxxabi.h>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/core/app.h"
#include "engine/core/check.h"
#include "src/framework/core/game_random.h"
#include "src/framework/core/log_mgr.h"

namespace {

// The result is a view into the caller's text, so it must not outlive it. Just the six ASCII
// blanks listed here are cut, whatever the locale.
std::string_view trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// True when the whole trimmed text is one number that fits Int. Callers must go by the return
// value, since a failed parse such as "12abc" can still have written 12 to out.
template <class Int>
bool parse_int(std::string_view text, Int& out) {
  std::string_view s = trim(text);
  // std::from_chars takes no leading plus, so it is removed here. A second sign must then be
  // refused by hand, or "+-5" would be read as -5.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) return false;
  }
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Both tests are needed: ec catches text without digits and overflow ("3000000000" for an int),
  // the end pointer catches leftovers such as "12abc".
  return ec == std::errc() && end == s.data() + s.size();
}

// Same rules as parse_int. The general format also reads exponents ("1.5e3"), and the decimal mark
// is the point in every locale, so "1,5" fails.
bool parse_float(std::string_view text, float& out) {
  std::string_view s = trim(text);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) return false;
  }
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
  return ec == std::errc() && end == s.data() + s.size();
}

// Null stands for both an index outside the list and an empty item, which lets the readers use one
// test for their default. The pointer refers into the list and is valid until the list changes.
const std::string* item_at(const std::vector<std::string>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  const std::string& s = list[static_cast<std::size_t>(index)];
  return s.empty() ? nullptr : &s;
}

}  // namespace

util_mgr& util_mgr::instance() {
  static util_mgr mgr;
  return mgr;
}

// --- Number texts ---

std::string util_mgr::type_name(const std::type_info& in_type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it is copied into a string and released
  // with free. When it fails, the raw name from type_info is used; free accepts the null pointer.
  char* name = abi::__cxa_demangle(in_type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : in_type.name();
  std::free(name);
  return out;
}

// unpack comes here after its accepted matches have failed, so the two types differ and the check
// reports. unpack then still returns the caller's default.
void util_mgr::report_wrong_type(int in_index, const std::type_info& in_wanted, const std::type_info& in_held) {
  TW_CHECK(in_held == in_wanted, std::string(TAG) + ": parameter " + std::to_string(in_index) + " is " +
                                    type_name(in_held) + ", not " + type_name(in_wanted));
}

// Groups characters, not digits: a sign or a decimal point would be counted too, so the numeric
// overloads pass plain digits of at least four places.
std::string util_mgr::str_num(std::string_view in_str) const {
  std::string out;
  int taken = 0;
  for (std::size_t i = in_str.size(); i-- > 0;) {
    out.insert(out.begin(), in_str[i]);
    // The i > 0 test prevents a leading comma when the length is a multiple of three: "123456"
    // becomes "123,456".
    if (++taken % 3 == 0 && i > 0) out.insert(out.begin(), ',');
  }
  return out;
}

std::string util_mgr::str_num(std::int64_t in_value) const {
  const std::string text = std::to_string(in_value);
  // Smaller and negative values skip the grouping: 999 and -5000 keep their plain text.
  return in_value >= 1000 ? str_num(std::string_view(text)) : text;
}

std::string util_mgr::str_num(std::uint64_t in_value) const {
  const std::string text = std::to_string(in_value);
  return in_value > 999 ? str_num(std::string_view(text)) : text;
}

std::string util_mgr::str_num(float in_value) const {
  if (in_value < 1000.0f) return str_float(in_value);
  const double whole = std::floor(static_cast<double>(in_value));
  // The limit lies just under the top of the 64-bit range, so the cast below cannot overflow.
  // Larger values and infinity are written by str_float instead.
  if (whole >= 9.2e18) return str_float(in_value);
  return str_num(static_cast<std::int64_t>(whole));
}

std::string util_mgr::str_money(std::int64_t in_value) const { return "$" + str_num(in_value); }

// Goes through the float form, so 12.5 gives "$12.5" and 1234.75 gives "$1,234".
std::string util_mgr::str_money(double in_value) const { return "$" + str_num(static_cast<float>(in_value)); }

// Works in two stages: first find the seven significant digits and the decimal exponent, then lay
// them out in plain or exponent form. NaN, the infinities and zero leave early because they have
// no such digits.
std::string util_mgr::str_float(float in_value) {
  if (std::isnan(in_value)) return "NaN";
  if (std::isinf(in_value)) return in_value > 0 ? "Infinity" : "-Infinity";
  if (in_value == 0.0f) return "0";  // and never "-0"
  // Seven significant digits, rounded to nearest; an exact tie at the eighth digit goes away
  // from zero (16388445 is 1.638845E+07, 123456.25 is 123456.3).
  const double v = std::fabs(static_cast<double>(in_value));
  // Room for the longest request below: one digit, the point, 120 decimals and the exponent. The
  // results' error codes are not tested, so asking for more decimals means enlarging this.
  char buf[160];
  // The text has the shape d.ddddddde+XX: buf[0] and buf[2] to buf[7] are the seven digits to
  // keep, buf[8] is the eighth.
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 7);
  std::string digits;
  int exp10 = 0;
  const auto read_exponent = [&](char* end) {
    // The exponent's plus is skipped because std::from_chars refuses it; a minus is read as part
    // of the number.
    const char* e = std::find(buf, end, 'e') + 1;
    std::from_chars(*e == '+' ? e + 1 : e, end, exp10);
  };
  // A 5 here is just a candidate, as it may come from rounding: 1.23456749 prints as 1.2345675 but
  // lies below the tie.
  bool tie = buf[8] == '5';
  if (tie) {
    // Only a value whose exact expansion ends in that 5 is a tie.
    res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 120);
    tie = buf[8] == '5';
    // No float has as many significant digits as were asked for, so these are exact. One non-zero
    // digit after the 5 puts the value above the tie, and ordinary rounding then handles it.
    for (const char* c = buf + 9; tie && c != res.ptr && *c != 'e'; ++c) {
      if (*c != '0') {
        tie = false;
        break;
      }
    }
  }
  // For a tie, take the seven digits unrounded and add one to the last by hand: 123456.25 has
  // digits 1234562 and exponent 5, which become 1234563 and then "123456.3".
  if (tie) {
    digits.assign(buf, 1);
    digits.append(buf + 2, 6);
    read_exponent(res.ptr);
    int i = 6;
    // Carries over trailing nines, turning each into 0 until a digit can be raised.
    for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
    // All seven digits were nines: 9999999 becomes 1000000 with the exponent one higher.
    if (i < 0) {
      digits[0] = '1';
      ++exp10;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  } else {
    // No tie is left here, so rounding to nearest by std::to_chars gives the wanted digits.
    res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    digits.assign(buf, 1);
    digits.append(buf + 2, 6);
    read_exponent(res.ptr);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = in_value < 0 ? "-" : "";
  // Exponent form is used below 0.0001 and from 10,000,000 on, judged after rounding since a carry
  // may have raised the exponent.
  if (exp10 < -4 || exp10 >= 7) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    const int mag = exp10 < 0 ? -exp10 : exp10;
    out += exp10 < 0 ? "E-" : "E+";
    // The exponent has at least two digits, as in "1E-05".
    if (mag < 10) out += '0';
    out += std::to_string(mag);
  } else if (exp10 < 0) {
    // The exponent counts the leading zeros: 0.05 has digit 5 and exponent -2, so one zero goes
    // between the point and the 5.
    out += "0." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
  } else {
    // Number of digits before the point. With exponent 3 this is 4, so digits "12" are padded to
    // "1200" while "12345" is split into "1234.5".
    const auto whole = static_cast<std::size_t>(exp10 + 1);
    if (digits.size() <= whole) {
      out += digits + std::string(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole) + "." + digits.substr(whole);
    }
  }
  return out;
}

// --- Percent and rounding ---

double util_mgr::round_half_even(double in_value) {
  // Exact steps only: adding 0.5 first would round 0.49999999999999994 up to 1 and move values
  // of 2^52 and above. A tie (a fraction of exactly one half) goes to the even neighbour.
  const double frac = in_value - std::trunc(in_value);
  // Half of a tie ends in .25 or .75, so round never meets a tie itself and doubling gives an even
  // number: 2.5 gives 1.25, 1, then 2; 3.5 gives 1.75, 2, then 4.
  if (std::fabs(frac) == 0.5) return 2.0 * std::round(in_value / 2.0);
  return std::round(in_value);
}

// Scales up, rounds and scales back: 0.125 with two digits becomes 12.5, then 12, then 0.12.
// Values within a few of the smallest float steps count as zero.
float util_mgr::convert_decimal_point(float in_value, int in_digit) const {
  if (std::fabs(in_value) < 8.0f * std::numeric_limits<float>::denorm_min()) return 0.0f;
  float factor = 1.0f;
  // A zero or negative digit count leaves the factor at 1, which rounds to a whole number.
  for (int i = 0; i < in_digit; ++i) factor *= 10.0f;
  const float scaled = in_value * factor;
  return static_cast<float>(round_half_even(static_cast<double>(scaled))) / factor;
}

decimal util_mgr::convert_decimal_point(const decimal& in_value, int in_digit) const {
  if (in_value.is_zero()) return decimal();
  // Scaling by 10^digit, rounding half to even and scaling back is exactly a rounding to digit
  // places; beyond 28 places nothing is left to round.
  if (in_digit > decimal::MAX_SCALE) return in_value;
  // Negative counts become 0, matching the float version, where they leave the factor at 1.
  return in_value.round(in_digit < 1 ? 0 : in_digit);
}

// The factor 100 is applied before rounding, so in_digit counts places of the percentage and not
// of the ratio.
float util_mgr::convert_percent(float in_value, int in_digit) const {
  return convert_decimal_point(in_value * 100.0f, in_digit);
}

std::string util_mgr::str_percent(float in_value, bool in_add_symbol) const {
  if (std::fabs(in_value) < 8.0f * std::numeric_limits<float>::denorm_min()) return in_add_symbol ? "0%" : "0";
  const std::string text = str_float(convert_decimal_point(in_value * 100.0f, 2));
  return in_add_symbol ? text + "%" : text;
}

// --- Wrappers ---

std::string util_mgr::str_bold(std::string_view in_str) const {
  if (in_str.empty()) return std::string(in_str);
  return "<b=>" + std::string(in_str) + "</b>";
}

// Apply it to the raw text before adding wrappers such as str_color, whose own tags it would
// otherwise disable.
std::string util_mgr::escape_rich_text(std::string_view in_str) const {
  std::string out;
  out.reserve(in_str.size());
  // Going byte by byte is enough for UTF-8, because the byte of "<" never occurs inside a longer
  // character.
  for (char c : in_str) {
    if (c == '<') {
      out += "\xEF\xBC\x9C";
    } else {
      out += c;
    }
  }
  return out;
}

std::string util_mgr::str_color(std::string_view in_str, std::string_view in_str_color) const {
  // Empty text stays empty instead of becoming a pair of tags, so a later test for emptiness still
  // works.
  if (in_str.empty() || in_str_color.empty()) return std::string(in_str);
  return "<color=" + std::string(in_str_color) + ">" + std::string(in_str) + "</color>";
}

std::string util_mgr::str_size(std::string_view in_str, int in_size) const {
  // A size below 1 means no tag. Unlike in str_color, empty text does get wrapped.
  if (in_size < 1) return std::string(in_str);
  return "<size=" + std::to_string(in_size) + ">" + std::string(in_str) + "</size>";
}

// Turns a decimal comma into the point that parse_float needs: "1,5" becomes "1.5". Every comma is
// replaced, so text grouped by str_num must not be passed: "1,234,567" would become "1.234.567".
std::string util_mgr::check_exception_decimal(std::string_view in_str) const {
  std::string s(in_str);
  std::replace(s.begin(), s.end(), ',', '.');
  return s;
}

// --- Readers ---

int util_mgr::convert_to_int(std::string_view in_str, int in_default_value) const {
  int v = 0;
  return parse_int(in_str, v) ? v : in_default_value;
}

int util_mgr::convert_to_int(const str_list& in_str_list, int in_index, int in_default_value) const {
  const std::string* s = item_at(in_str_list, in_index);
  return s ? convert_to_int(*s, in_default_value) : in_default_value;
}

int util_mgr::convert_to_int(const std::shared_ptr<str_list>& in_str_list, int in_index, int in_default_value) const {
  return in_str_list ? convert_to_int(*in_str_list, in_index, in_default_value) : in_default_value;
}

std::int64_t util_mgr::convert_to_long(std::string_view in_str, std::int64_t in_default_value) const {
  std::int64_t v = 0;
  return parse_int(in_str, v) ? v : in_default_value;
}

std::int64_t util_mgr::convert_to_long(const str_list& in_str_list, int in_index, std::int64_t in_default_value) const {
  const std::string* s = item_at(in_str_list, in_index);
  return s ? convert_to_long(*s, in_default_value) : in_default_value;
}

std::int64_t util_mgr::convert_to_long(const std::shared_ptr<str_list>& in_str_list, int in_index,
                                       std::int64_t in_default_value) const {
  return in_str_list ? convert_to_long(*in_str_list, in_index, in_default_value) : in_default_value;
}

float util_mgr::convert_to_float(std::string_view in_str, float in_default_value) const {
  float v = 0.0f;
  return parse_float(in_str, v) ? v : in_default_value;
}

float util_mgr::convert_to_float(const str_list& in_str_list, int in_index, float in_default_value) const {
  const std::string* s = item_at(in_str_list, in_index);
  return s ? convert_to_float(*s, in_default_value) : in_default_value;
}

float util_mgr::convert_to_float(const std::shared_ptr<str_list>& in_str_list, int in_index,
                                 float in_default_value) const {
  return in_str_list ? convert_to_float(*in_str_list, in_index, in_default_value) : in_default_value;
}

decimal util_mgr::convert_to_decimal(std::string_view in_str, const decimal& in_default_value) const {
  if (in_str.empty()) return in_default_value;
  const std::optional<decimal> v = decimal::parse(in_str);
  return v ? *v : in_default_value;
}

bool util_mgr::convert_to_bool(const str_list& in_str_list, int in_index) const {
  // The default of 0 makes a missing, empty or unreadable item false. Other numbers such as 2 are
  // false too, and so is the word "true".
  return convert_to_int(in_str_list, in_index, 0) == 1;
}

bool util_mgr::convert_to_bool(const std::shared_ptr<str_list>& in_str_list, int in_index) const {
  return in_str_list && convert_to_bool(*in_str_list, in_index);
}

std::int64_t util_mgr::convert_to_long(float in_value) const {
  // NaN needs its own test: it would pass both range comparisons below, and casting it to an
  // integer is undefined.
  if (std::isnan(in_value)) return 0;
  const double r = round_half_even(static_cast<double>(in_value));
  // As a double this literal is 2^63, one above the largest 64-bit value, so equality must
  // saturate as well.
  if (r >= 9.223372036854775807e18) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9.223372036854775808e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

// --- Clamps and interpolation ---

float util_mgr::find_value(float in_value, float in_min, float in_max) const {
  if (in_value < in_min) return in_min;
  if (in_value > in_max) return in_max;
  return in_value;
}

int util_mgr::find_value(int in_value, int in_min, int in_max) const {
  if (in_value < in_min) return in_min;
  if (in_value > in_max) return in_max;
  return in_value;
}

// These two forms answer the minimum when the bounds are crossed.
double util_mgr::find_value(double in_value, double in_min, double in_max) const {
  return std::max(in_min, std::min(in_value, in_max));
}

std::int64_t util_mgr::find_value(std::int64_t in_value, std::int64_t in_min, std::int64_t in_max) const {
  return std::max(in_min, std::min(in_value, in_max));
}

// The ratio is not clamped, so values outside 0 to 1 run past the ends: 10 to 20 at 1.5 gives 25.
float util_mgr::interpolate(float in_min, float in_max, float in_ratio) const {
  return (1.0f - in_ratio) * in_min + in_ratio * in_max;
}

int util_mgr::interpolate(int in_min, int in_max, float in_ratio) const {
  // The cast cuts toward zero and does not round: 0 to 10 at 0.25 gives 2.
  return static_cast<int>((1.0f - in_ratio) * static_cast<float>(in_min) + in_ratio * static_cast<float>(in_max));
}

// Maps a value from one range onto another and holds it at the ends: 100 to 200 over 0 to 10 gives
// 150 at 5 and 200 at 12.
float util_mgr::interpolate(float in_min, float in_max, float in_ratio_value_min, float in_ratio_value_max,
                            float in_ratio_value) const {
  const float diff = in_ratio_value_max - in_ratio_value_min;
  // An empty or reversed ratio range answers 0, not in_min; this also keeps the division from a
  // zero divisor.
  if (diff <= 0.0f) return 0.0f;
  const float t = std::clamp((in_ratio_value - in_ratio_value_min) / diff, 0.0f, 1.0f);
  return (1.0f - t) * in_min + t * in_max;
}

int util_mgr::interpolate(int in_min, int in_max, int in_ratio_value_min, int in_ratio_value_max,
                          int in_ratio_value) const {
  const int diff = in_ratio_value_max - in_ratio_value_min;
  if (diff < 1) return 0;
  const float t = std::clamp(
      static_cast<float>(in_ratio_value - in_ratio_value_min) / static_cast<float>(diff), 0.0f, 1.0f);
  // Cut toward zero, as in the ratio form above.
  return static_cast<int>((1.0f - t) * static_cast<float>(in_min) + t * static_cast<float>(in_max));
}

// --- Random ---

int util_mgr::random_value(int in_value_min, int in_value_max, bool in_is_use_max) const {
  // The casts select the 64-bit overload; without them this would call itself. The result lies
  // within the int bounds, so narrowing loses nothing.
  return static_cast<int>(random_value(static_cast<std::int64_t>(in_value_min), static_cast<std::int64_t>(in_value_max),
                                       in_is_use_max));
}

std::int64_t util_mgr::random_value(std::int64_t in_value_min, std::int64_t in_value_max, bool in_is_use_max) const {
  // Equal bounds answer that value even with the maximum excluded, where the range would otherwise
  // be empty.
  if (in_value_min == in_value_max) return in_value_min;
  game_random& r = game_random::instance();
  // Crossed bounds are put in order first, so both ends can be drawn either way round.
  if (in_is_use_max) return r.range_inclusive(std::min(in_value_min, in_value_max), std::max(in_value_min, in_value_max));
  // The excluded end is max, also when the bounds come crossed.
  if (in_value_min < in_value_max) return r.range_inclusive(in_value_min, in_value_max - 1);
  // With 5 as min and 1 as max the draw covers 2 to 5. Adding 1 cannot overflow, as max is below
  // min here.
  return r.range_inclusive(in_value_max + 1, in_value_min);
}

float util_mgr::random_value(float in_value_min, float in_value_max) const {
  if (in_value_min == in_value_max) return in_value_min;
  const float t = game_random::instance().value01();
  const float v = in_value_min + (in_value_max - in_value_min) * t;
  // Rounding may step past an end; keep the draw inside [min, max].
  const float lo = std::min(in_value_min, in_value_max);
  const float hi = std::max(in_value_min, in_value_max);
  // std::clamp needs its lower bound first, hence the ordered lo and hi for crossed bounds.
  return std::clamp(v, lo, hi);
}

bool util_mgr::is_random_prob_ok(float in_prob) const {
  // The draw comes before the early returns so that the shared random sequence advances equally
  // for every probability; moving it down would change later draws.
  const float r = game_random::instance().value01();
  if (in_prob >= 1.0f) return true;
  // Without this, a draw of exactly 0 would pass the <= test at probability 0.
  if (in_prob <= 0.0f) return false;
  return r <= in_prob;
}

// The same test as is_random_prob_ok, on a value the caller has already drawn.
bool util_mgr::is_prob_ok(float in_value, float in_prob) const {
  if (in_prob >= 1.0f) return true;
  if (in_prob <= 0.0f) return false;
  return in_value <= in_prob;
}

// --- Index utilities ---

std::vector<int> util_mgr::make_sorted_index_list(const std::vector<int>& in_index_list) const {
  std::vector<int> out;
  out.reserve(in_index_list.size());
  for (int v : in_index_list) {
    if (v >= 0) out.push_back(v);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::shared_ptr<std::vector<int>> util_mgr::make_sorted_index_list(
    const std::shared_ptr<std::vector<int>>& in_index_list) const {
  if (!in_index_list) return nullptr;
  return std::make_shared<std::vector<int>>(make_sorted_index_list(*in_index_list));
}

// In a sorted list without gaps each value equals its position, so the first mismatch is the
// answer: {3, 0, 1} gives 2, {0, 1, 2} gives 3 and an empty list gives 0. This finds the lowest
// free index for distinct values.
int util_mgr::find_new_index(const std::vector<int>& in_index_list) const {
  const std::vector<int> sorted = make_sorted_index_list(in_index_list);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i] != static_cast<int>(i)) return static_cast<int>(i);
  }
  return static_cast<int>(sorted.size());
}

int util_mgr::find_new_index(const std::shared_ptr<std::vector<int>>& in_index_list) const {
  // -1 keeps a null list apart from an empty one, which gives 0.
  return in_index_list ? find_new_index(*in_index_list) : -1;
}

bool util_mgr::check_null(std::string_view in_tag, const void* in_obj, std::string_view in_name) const {
  if (!in_obj) log_mgr::instance().log_error(in_tag, std::string(in_name) + " is null");
  return false;
}

// --- Scene objects ---

bool util_mgr::set_visible_obj(engine::game_object* in_obj, bool in_is_visible) const {
  // True means the object was there and the state was set, not that its visibility changed.
  if (!in_obj || !in_obj->alive()) return false;
  in_obj->set_active(in_is_visible);
  return true;
}

bool util_mgr::set_visible_obj(engine::component* in_obj, bool in_is_visible) const {
  // The component's own state is tested before its object is asked for.
  if (!in_obj || !in_obj->alive()) return false;
  return set_visible_obj(&in_obj->game_obj(), in_is_visible);
}

bool util_mgr::is_visible(const engine::game_object* in_obj, bool in_is_check_children) const {
  if (!in_obj || !in_obj->alive()) return false;
  // The flag chooses between the hierarchy state and the object's own switch; no children are
  // visited here.
  return in_is_check_children ? in_obj->active_in_hierarchy() : in_obj->active_self();
}

bool util_mgr::is_visible(const engine::component* in_obj, bool in_is_check_children) const {
  if (!in_obj || !in_obj->alive()) return false;
  return is_visible(&in_obj->game_obj(), in_is_check_children);
}

// Follows a path such as "panel/title" one level per part, looking at direct children and not
// deeper. The first live child with the name is taken without going back, so a same-named sibling
// is not tried if the rest of the path fails.
engine::game_object* util_mgr::find_game_obj(engine::transform* in_transform, std::string_view in_obj_name) const {
  if (!in_transform || in_obj_name.empty()) return nullptr;
  engine::transform* at = in_transform;
  while (!in_obj_name.empty()) {
    const std::size_t slash = in_obj_name.find('/');
    const std::string_view part = in_obj_name.substr(0, slash);
    engine::transform* next = nullptr;
    for (engine::transform* c : at->children()) {
      if (c->game_obj().alive() && c->game_obj().name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    // The last part needs its own case: npos + 1 wraps to 0, which would keep the same name and
    // search for it again one level down. A trailing slash also ends the path here.
    in_obj_name = slash == std::string_view::npos ? std::string_view() : in_obj_name.substr(slash + 1);
  }
  return &at->game_obj();
}

bool util_mgr::has_parent(const engine::transform* in_src_obj, const engine::transform* in_parent_obj) const {
  if (!in_src_obj || !in_parent_obj) return false;
  // The walk starts at the object itself, so an object counts as its own parent.
  for (const engine::transform* t = in_src_obj; t; t = t->parent()) {
    if (t == in_parent_obj) return true;
  }
  return false;
}

// True means the object was destroyed or its destruction was scheduled; a missing or dead one
// gives false.
bool util_mgr::dispose(engine::game_object* in_obj, float in_delay) const {
  if (!in_obj || !in_obj->alive()) return false;
  if (in_delay <= 0.0f) {
    in_obj->destroy();
    return true;
  }
  engine::app& a = in_obj->app();
  // The due time is fixed now: at time 10 a delay of 2.5 gives 12.5, and the first update at or
  // after that destroys the object.
  const double at = a.time() + static_cast<double>(in_delay);
  // The wait holds a ref instead of a raw pointer, so the callback can tell when the object has
  // gone in the meantime.
  auto target = std::make_shared<engine::ref<engine::game_object>>(in_obj);
  // The callback needs its own system id to remove itself, but the id exists only once add_system
  // has returned. Sharing the int lets the stored callback see the value filled in afterwards.
  auto id = std::make_shared<int>(0);
  *id = a.add_system(engine::frame_phase::update, [target, id, at](engine::app& running) {
    // The object was destroyed by someone else during the wait, so there is just the system to
    // remove.
    if (!*target) {
      running.remove_system(*id);
    } else if (running.time() >= at) {
      (*target)->destroy();
      // Removal comes last, so nothing captured is read after the system has been dropped.
      running.remove_system(*id);
    }
  });
  return true;
}

bool util_mgr::dispose(engine::component* in_obj, float in_delay) const {
  if (!in_obj || !in_obj->alive()) return false;
  return dispose(&in_obj->game_obj(), in_delay);
}

std::shared_ptr<util_mgr::obj_ref_list> util_mgr::dispose_game_obj_list(const std::shared_ptr<obj_ref_list>& in_list,
                                                                        bool in_is_null) const {
  if (!in_list) return nullptr;
  // An empty list comes back as it is, even when in_is_null is set.
  if (in_list->empty()) return in_list;
  for (auto& r : *in_list) {
    if (r) r->destroy();
  }
  // The vector itself is not cleared in this case; callers replace their pointer with the null
  // returned.
  if (in_is_null) return nullptr;
  in_list->clear();
  return in_list;
}

// Destroys the scene object but does not delete the item. An item without an object, or with one
// already destroyed, is passed over.
void util_mgr::destroy_game_obj(disposable_game_obj_interface* in_item) {
  engine::game_object* obj = in_item ? in_item->get_game_obj() : nullptr;
  if (obj && obj->alive()) obj->destroy();
}
