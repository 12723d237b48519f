/*
 * Compares, divides and prints group-based big numbers, and turns them into saved text and back.
 * Calls run both ways: infinity_number::sub asks compare which side is larger and ToString ends in
 * str_digit, while sub and divide here work on a copy of the first operand through its own
 * methods. The letter list is shared state that init() fills and the suffix code reads; while it
 * is empty, texts get no suffix.
 */
#include "tests/reference/reference_util_infinity_number.h"

#include <cstdint>

#include "src/framework/core/util_mgr.h"

namespace reference_infinity_number {

util_infinity_number& util_infinity_number::instance() {
  static util_infinity_number inst;
  return inst;
}

bool util_infinity_number::init() { return init_symbol_list(); }

bool util_infinity_number::init_symbol_list() {
  std::vector<std::string> list;
  list.reserve(26);
  for (char c = 'a'; c <= 'z'; ++c) list.emplace_back(1, c);
  // Replaced as a whole, so a repeated init() does not double the alphabet, whose size is also the
  // base of the suffix.
  symbol_list_ = std::move(list);
  return true;
}

// --- Arithmetic ---

infinity_number_enum::compare_result util_infinity_number::compare(infinity_number* in_src,
                                                                   infinity_number* in_target) const {
  if (in_src == nullptr) return infinity_number_enum::NONE;
  if (in_target == nullptr || !in_target->has_store()) return infinity_number_enum::BIG;
  // The result does not depend on this order, since groups are read by key; both key lists stay
  // ascending afterwards, so neither argument can be const.
  in_src->sort_digit();
  in_target->sort_digit();
  const int ms = in_src->max_digit();
  const int mt = in_target->max_digit();
  // Right only for normalised numbers: with base 10^10, an unrefreshed 3 * 10^10 in group 0 still
  // ranks below 1 in group 1.
  if (ms != mt) return ms > mt ? infinity_number_enum::BIG : infinity_number_enum::SMALL;
  for (int g = ms; g >= 0; --g) {
    // Fractions do not count: 5.2 and 5.9 are SAME, so infinity_number::sub goes on to subtract
    // them, and its refresh turns the -0.7 into zero.
    const decimal a = in_src->get_value(g).floor();
    const decimal b = in_target->get_value(g).floor();
    if (a != b) return a > b ? infinity_number_enum::BIG : infinity_number_enum::SMALL;
  }
  return infinity_number_enum::SAME;
}

namespace {

// The number at the scale of B^top: v(top) + v(top - 1) / B. Ten or more significant digits,
// which is all a float ratio can use.
decimal scaled_top(const infinity_number& in_number, int in_top) {
  decimal v = in_number.get_value(in_top);
  if (in_top > 0) v = v + in_number.get_value(in_top - 1) / in_number.digit_offset_value();
  return v;
}

}  // namespace

float util_infinity_number::calc_ratio(const infinity_number* in_value_current,
                                       const infinity_number* in_value_max) const {
  if (in_value_current == nullptr || in_value_max == nullptr) return 0.0f;
  const decimal cur = in_value_current->real_value();
  const decimal max = in_value_max->real_value();
  if (max.sign() <= 0) return 0.0f;
  // real_value() answers max_value() when a number does not fit, so reaching it means the plain
  // quotient cannot be used.
  if (cur < decimal::max_value() && max < decimal::max_value()) {
    const auto r = decimal::checked_div(cur, max);
    return r ? r->to_float() : 0.0f;
  }
  // Beyond the decimal's range: both numbers at the exponent of the larger one's top group.
  const int top = std::max(in_value_current->max_digit(), in_value_max->max_digit());
  // One shared top lets the scale cancel out, provided both numbers have the same digits per
  // group. With base 10^10, 5 in group 2 against 1 in group 3 gives 0.0000000005 to 1.
  const decimal c = scaled_top(*in_value_current, top);
  const decimal m = scaled_top(*in_value_max, top);
  if (m.sign() <= 0) return 0.0f;
  const auto r = decimal::checked_div(c, m);
  return r ? r->to_float() : 0.0f;
}

std::shared_ptr<infinity_number> util_infinity_number::sub(const infinity_number* in_first,
                                                           infinity_number* in_second) const {
  if (in_first == nullptr || in_second == nullptr) return nullptr;
  auto out = std::make_shared<infinity_number>(in_first);
  // A larger second operand gives zero, not a refusal: 5 - 8 is 0. The comparison inside sorts
  // in_second's key list.
  out->sub(in_second, true, true);
  return out;
}

std::shared_ptr<infinity_number> util_infinity_number::divide(const infinity_number* in_first,
                                                              const infinity_number* in_second) const {
  if (in_first == nullptr || in_second == nullptr) return nullptr;
  auto out = std::make_shared<infinity_number>(in_first);
  const decimal divisor = in_second->real_value();
  if (divisor < decimal::max_value()) {
    // A divisor of 0 or exactly 1 is refused there, and the copy is returned undivided.
    out->divide(divisor, true);
    return out;
  }
  // The divisor does not fit one decimal: divide by its two highest groups, v(k+1) * B + v(k),
  // and move every group of the copy down by k (the parts below group k become fractions of
  // group 0, as a division would leave them).
  const int k = in_second->max_digit() - 1;
  const decimal base = in_second->digit_offset_value();
  const decimal top = in_second->get_value(k + 1) * base + in_second->get_value(k);
  // Takes the dividend's group size while base is the divisor's, so moving groups by k holds only
  // when the two sizes agree.
  infinity_number shifted = infinity_number::with_digit(in_first->digit());
  for (const int g : out->index_list()) {
    const decimal v = out->get_value(g);
    if (v.is_zero()) continue;
    if (g >= k) {
      // Added, not just stored: group 0 may already hold parts of lower groups, depending on key
      // order.
      shifted.set_value(g - k, shifted.get_value(g - k) + v);
    } else if (k - g <= 2) {
      // One division by B per group of distance. Normalised groups three or more below k would add
      // less than 1 / B^2 each and are left out.
      decimal part = v / base;
      if (k - g == 2) part = part / base;
      shifted.set_value(0, shifted.get_value(0) + part);
    }
  }
  shifted.refresh();
  // With base 10^10, 6 * 10^30 by 2 * 10^30: k is 2, top is 2 * 10^10, and the 6 moves from group
  // 3 to 1. The quotient 0.0000000003 there moves down in the refresh as 3 in group 0.
  shifted.divide(top, true);
  *out = shifted;
  return out;
}

// --- Texts ---

std::string util_infinity_number::str_num(const infinity_number* in_infinity_number) const {
  return in_infinity_number == nullptr ? std::string() : in_infinity_number->ToString(true);
}

std::string util_infinity_number::str_digit(int in_digit, std::uint64_t in_value_main, std::string_view in_str_value_sub,
                                            bool in_use_comma) const {
  std::string a = in_use_comma ? util_mgr::instance().str_num(in_value_main) : std::to_string(in_value_main);
  if (!in_str_value_sub.empty()) {
    a += '.';
    a += in_str_value_sub;
  }
  str_digit_internal(in_digit, a);
  return a;
}

std::string util_infinity_number::str_digit(int in_digit, const decimal& in_value) const {
  std::string a = in_value.to_string();
  str_digit_internal(in_digit, a);
  return a;
}

bool util_infinity_number::str_digit_internal(int in_digit, std::string& io_str) const {
  if (symbol_list_.empty() || in_digit < 1) return false;
  // Bijective base 26: 1 "a" .. 26 "z", 27 "aa" .. 702 "zz", 703 "aaa".
  const auto letters = static_cast<int>(symbol_list_.size());
  std::string suffix;
  // The g - 1 is needed because no letter stands for zero: 28 gives "b", then (28 - 1) / 26 = 1
  // gives "a" in front, so "ab".
  for (int g = in_digit; g > 0; g = (g - 1) / letters) suffix.insert(0, symbol_list_[static_cast<std::size_t>((g - 1) % letters)]);
  io_str += suffix;
  return true;
}

std::string util_infinity_number::convert_to_str(const infinity_number* in_number, int in_digit_count_max) const {
  std::string out;
  if (in_number == nullptr || !in_number->has_store() || in_number->items().count() == 0) return out;
  const auto& keys = in_number->index_list();
  int written = 0;
  // Highest group first only while the key list is sorted, as refresh leaves it: 12 in group 2 and
  // 5 in group 0 give "2,12/0,5".
  for (std::size_t i = keys.size(); i-- > 0;) {
    const int g = keys[i];
    if (g < 0) continue;
    const decimal n = in_number->get_value(g).floor();
    if (n.sign() <= 0) continue;
    if (written > 0) out += '/';
    out += std::to_string(g);
    out += ',';
    out += n.to_string();
    ++written;
    // A negative limit writes all groups; the test follows the write, so 0 still lets one through.
    if (in_digit_count_max >= 0 && written >= in_digit_count_max) break;
  }
  return out;
}

std::shared_ptr<infinity_number> util_infinity_number::convert_from_str(std::string_view in_str) const {
  if (in_str.empty()) return nullptr;
  const util_mgr& util = util_mgr::instance();
  std::shared_ptr<infinity_number> out;
  int accepted = 0;
  std::size_t start = 0;
  while (start <= in_str.size()) {
    const std::size_t slash = std::min(in_str.find('/', start), in_str.size());
    const std::string_view piece = in_str.substr(start, slash - start);
    start = slash + 1;
    if (piece.empty()) continue;
    const std::size_t comma = piece.find(',');
    // Exactly one comma is required; a malformed piece is skipped and the rest still read.
    if (comma == std::string_view::npos || piece.find(',', comma + 1) != std::string_view::npos) continue;
    const int g = util.convert_to_int(piece.substr(0, comma), -1);
    if (g < 0 || g > MAX_GROUP_INDEX) continue;
    const decimal n = util.convert_to_decimal(piece.substr(comma + 1), decimal(-1));
    if (n.sign() < 0) continue;
    // Too many groups refuse the whole text; repeats of an index count too.
    if (++accepted > MAX_GROUP_COUNT) return nullptr;
    if (!out) out = std::make_shared<infinity_number>();
    // A repeated index overwrites the earlier value.
    out->set_value(g, n);
  }
  // Stored values may exceed the base: "0,25000000000" becomes 2 in group 1 and 5000000000 in
  // group 0.
  if (out) out->refresh();
  return out;
}

}  // namespace reference_infinity_number
