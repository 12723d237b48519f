#include "tests/reference/reference_infinity_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "tests/reference/reference_util_infinity_number.h"
#include "src/framework/core/util_mgr.h"

namespace reference_infinity_number {

namespace {

// Digits per group above this would let a group's limit (ten times the base) leave the
// decimal's range.
constexpr int DIGIT_MAX = 18;

// Group results gathered before any is stored, so that a refused operation leaves the number as
// it was. Inline room for the handful of groups a number has; no allocation on that path.
class group_buffer {
 public:
  void push(int in_digit, const decimal& in_value) {
    if (count_ < INLINE) {
      inline_[count_] = {in_digit, in_value};
    } else {
      heap_.emplace_back(in_digit, in_value);
    }
    ++count_;
  }
  template <class F>
  void for_each(F&& in_f) const {
    for (int i = 0; i < count_; ++i) {
      const auto& e = i < INLINE ? inline_[static_cast<std::size_t>(i)] : heap_[static_cast<std::size_t>(i - INLINE)];
      in_f(e.first, e.second);
    }
  }

 private:
  static constexpr int INLINE = 16;
  std::array<std::pair<int, decimal>, INLINE> inline_{};
  std::vector<std::pair<int, decimal>> heap_;
  int count_ = 0;
};

}  // namespace

infinity_number::infinity_number(zero_tag, int in_digit)
    : digit_(in_digit < 1 || in_digit > DIGIT_MAX ? infinity_number_enum::DIGIT_DEFAULT : in_digit) {
  init();
}

infinity_number::infinity_number(const decimal& in_value, int in_digit) : infinity_number(zero_tag{}, in_digit) {
  add(in_value, true);
}

infinity_number::infinity_number(float in_value, int in_digit) : infinity_number(zero_tag{}, in_digit) {
  add(in_value, true);
}

infinity_number::infinity_number(const infinity_number* in_src) {
  if (in_src == nullptr) {
    has_store_ = false;
    return;
  }
  digit_ = in_src->digit_;
  init();
  clone(in_src);
}

infinity_number& infinity_number::operator=(const infinity_number& in_src) {
  if (this == &in_src) return *this;
  digit_ = in_src.digit_;
  init();
  clone(&in_src);
  return *this;
}

void infinity_number::init() {
  items_.init();
  has_store_ = true;
  set_digit_offset_value();
}

bool infinity_number::set_digit_offset_value() {
  if (digit_ < 1) return false;
  // 1.0 times 10.0, digit_ times: the base carries the scale this gives (10000000000.00000000000).
  // Made once per group size, since every number computes it.
  static const std::array<decimal, DIGIT_MAX + 1> bases = [] {
    std::array<decimal, DIGIT_MAX + 1> out{};
    const decimal ten = *decimal::parse("10.0");
    decimal v = *decimal::parse("1.0");
    out[0] = v;
    for (int i = 1; i <= DIGIT_MAX; ++i) out[static_cast<std::size_t>(i)] = v = v * ten;
    return out;
  }();
  if (digit_ > DIGIT_MAX) return false;
  digit_offset_value_ = bases[static_cast<std::size_t>(digit_)];
  return true;
}

decimal infinity_number::get_value(int in_digit) const {
  if (in_digit < 0 || !has_store_) return decimal();
  const decimal* v = items_.find(in_digit);
  return v ? *v : decimal();
}

bool infinity_number::set_value(int in_digit, const decimal& in_value) {
  if (in_digit < 0 || !has_store_) return false;
  put(in_digit, in_value);
  return true;
}

void infinity_number::put(int in_digit, const decimal& in_value) {
  if (decimal* v = items_.find(in_digit)) {
    *v = in_value;
  } else {
    items_.add(in_digit, in_value);
  }
}

bool infinity_number::is_empty() const {
  if (!has_store_) return true;
  for (const int g : items_.index_list()) {
    if (!get_value(g).is_zero()) return false;
  }
  return true;
}

int infinity_number::max_digit() const {
  int best = 0;
  if (!has_store_) return best;
  const decimal one(1);
  for (const int g : items_.index_list()) {
    if (g > best && get_value(g) >= one) best = g;
  }
  return best;
}

decimal infinity_number::real_value() const {
  decimal r;
  if (!has_store_) return r;
  const float base = digit_offset_value_.to_float();
  for (const int g : items_.index_list()) {
    const decimal v = get_value(g);
    if (v.is_zero()) continue;
    // The float power of the base, taken to 7 digits: exactly 1, 10^10 and 10^20 for groups 0..2.
    const auto m = decimal::from_float(std::pow(base, static_cast<float>(g)));
    if (!m) return decimal::max_value();
    const auto p = decimal::checked_mul(v, *m);
    if (!p) return decimal::max_value();
    const auto s = decimal::checked_add(r, *p);
    if (!s) return decimal::max_value();
    r = *s;
  }
  return r;
}

// --- Changing ---

bool infinity_number::add(const decimal& in_value, bool in_need_refresh) {
  if (in_value.sign() <= 0) return false;
  return calc(infinity_number_enum::ADD, 0, in_value, in_need_refresh);
}

bool infinity_number::add(float in_value, bool in_need_refresh) {
  if (const auto v = decimal::from_float(in_value)) return add(*v, in_need_refresh);
  // Beyond one decimal (7.9 * 10^28 and up) a float still names a number: its 7 significant
  // digits go into the group its exponent points at, so huge float results are not refused.
  if (!std::isfinite(in_value) || in_value <= 0.0f) return false;
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof(buf), in_value, std::chars_format::scientific, 6);
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));  // "d.dddddde+XX"
  const std::size_t e_pos = text.find('e');
  const auto mantissa = decimal::parse(text.substr(0, e_pos));
  int exponent = 0;
  std::from_chars(text.data() + e_pos + 2, text.data() + text.size(), exponent);
  if (!mantissa) return false;
  decimal v = *mantissa;
  for (int i = 0; i < exponent % digit_; ++i) v = v * decimal(10);
  return add(exponent / digit_, v, in_need_refresh);
}

bool infinity_number::add(int in_digit, const decimal& in_value, bool in_need_refresh) {
  if (in_digit < 0 || in_value.sign() <= 0) return false;
  return calc(infinity_number_enum::ADD, in_digit, in_value, in_need_refresh);
}

bool infinity_number::add(const infinity_number* in_target_value, bool in_need_refresh) {
  return calc(infinity_number_enum::ADD, in_target_value, in_need_refresh);
}

bool infinity_number::sub(infinity_number* in_target_value, bool in_is_below_0_enable, bool in_need_refresh) {
  if (in_target_value == nullptr) return false;
  const auto c = util_infinity_number::instance().compare(this, in_target_value);
  if (c == infinity_number_enum::SMALL) {
    if (!in_is_below_0_enable) return false;
    return reset();
  }
  return calc(infinity_number_enum::SUB, in_target_value, in_need_refresh);
}

bool infinity_number::sub(const decimal& in_value, bool in_need_refresh) {
  if (in_value.sign() <= 0) return false;
  infinity_number target(in_value, digit_);
  return sub(&target, false, in_need_refresh);
}

bool infinity_number::sub(float in_value, bool in_need_refresh) {
  if (const auto v = decimal::from_float(in_value)) return sub(*v, in_need_refresh);
  infinity_number target(in_value, digit_);  // a float beyond one decimal, as add reads it
  if (target.is_empty()) return false;
  return sub(&target, false, in_need_refresh);
}

bool infinity_number::sub(int in_digit, const decimal& in_value, bool in_need_refresh) {
  if (in_digit < 0 || in_value.sign() <= 0) return false;
  return calc(infinity_number_enum::SUB, in_digit, in_value, in_need_refresh);
}

bool infinity_number::multiply(const decimal& in_value, bool in_need_refresh) {
  return calc(infinity_number_enum::MULTIPLY, in_value, in_need_refresh);
}

bool infinity_number::multiply(float in_value, bool in_need_refresh) {
  const auto v = decimal::from_float(in_value);
  return v && multiply(*v, in_need_refresh);
}

bool infinity_number::divide(const decimal& in_value, bool in_need_refresh) {
  return calc(infinity_number_enum::DIVIDE, in_value, in_need_refresh);
}

bool infinity_number::divide(float in_value, bool in_need_refresh) {
  const auto v = decimal::from_float(in_value);
  return v && divide(*v, in_need_refresh);
}

bool infinity_number::reset() {
  if (!has_store_) return false;
  items_.reset();
  return true;
}

bool infinity_number::reset(const decimal& in_value) {
  if (!has_store_) return false;
  items_.reset();
  add(in_value, true);
  return true;
}

bool infinity_number::reset(float in_value) {
  if (!has_store_) return false;
  items_.reset();
  add(in_value, true);
  return true;
}

bool infinity_number::clone(const infinity_number* in_src) {
  if (!has_store_) return false;
  if (in_src == nullptr || !in_src->has_store_ || in_src->items_.count() == 0) {
    items_.reset();
    return false;
  }
  // Gathered first: the source may be this number.
  group_buffer groups;
  for (const int g : in_src->items_.index_list()) {
    const decimal v = in_src->get_value(g);
    if (!v.is_zero()) groups.push(g, v);
  }
  items_.reset();
  groups.for_each([this](int g, const decimal& v) { items_.add(g, v); });
  return true;
}

bool infinity_number::sort_digit() {
  if (!has_store_ || items_.count() == 0) return false;
  auto& keys = items_.index_list();
  std::sort(keys.begin(), keys.end());
  return true;
}

// --- calc ---

bool infinity_number::calc(infinity_number_enum::operator_type in_operator_type, const infinity_number* in_target_value,
                           bool in_need_refresh) {
  if (in_target_value == nullptr || !has_store_ || !in_target_value->has_store_ || in_target_value->items_.count() == 0) {
    return false;
  }
  if (in_operator_type != infinity_number_enum::ADD && in_operator_type != infinity_number_enum::SUB) return false;
  const bool is_add = in_operator_type == infinity_number_enum::ADD;
  // Every group sum first: one beyond the decimal's range refuses the whole operation.
  group_buffer sums;
  const auto& keys = in_target_value->items_.index_list();
  const std::size_t count = keys.size();
  for (std::size_t i = 0; i < count; ++i) {
    const int g = keys[i];
    if (g < 0) continue;
    const decimal t = in_target_value->get_value(g);
    if (t.sign() <= 0) continue;
    const auto r = is_add ? decimal::checked_add(get_value(g), t) : decimal::checked_sub(get_value(g), t);
    if (!r) return false;
    sums.push(g, *r);
  }
  sums.for_each([this](int g, const decimal& v) { put(g, v); });
  if (in_need_refresh) refresh();
  return true;
}

bool infinity_number::calc(infinity_number_enum::operator_type in_operator_type, int in_digit, const decimal& in_value,
                           bool in_need_refresh) {
  if (in_digit < 0 || !has_store_ || in_value.sign() <= 0) return false;
  if (in_operator_type != infinity_number_enum::ADD && in_operator_type != infinity_number_enum::SUB) return false;
  const decimal cur = get_value(in_digit);
  const auto r = in_operator_type == infinity_number_enum::ADD ? decimal::checked_add(cur, in_value)
                                                               : decimal::checked_sub(cur, in_value);
  if (!r) return false;
  put(in_digit, *r);
  if (in_need_refresh || *r > LIMIT_VALUE) refresh();
  return true;
}

bool infinity_number::calc(infinity_number_enum::operator_type in_operator_type, const decimal& in_value,
                           bool in_need_refresh) {
  if (!has_store_ || in_value.sign() <= 0) return false;
  if (in_operator_type != infinity_number_enum::MULTIPLY && in_operator_type != infinity_number_enum::DIVIDE) return false;
  if (in_value == decimal(1) || items_.count() == 0) return false;
  const bool is_mul = in_operator_type == infinity_number_enum::MULTIPLY;
  group_buffer results;
  bool exceeded = false;
  const auto& keys = items_.index_list();
  const std::size_t count = keys.size();
  for (std::size_t i = 0; i < count; ++i) {
    const int g = keys[i];
    const decimal v = get_value(g);
    if (v.is_zero()) continue;
    const auto r = is_mul ? decimal::checked_mul(v, in_value) : decimal::checked_div(v, in_value);
    if (!r) return false;
    if (*r > LIMIT_VALUE) exceeded = true;
    results.push(g, *r);
  }
  results.for_each([this](int g, const decimal& v) { put(g, v); });
  if (in_need_refresh || exceeded) refresh();
  return true;
}

// --- Normalisation ---

// Each pass repairs the first group that needs it and looks again from the start of the key
// list. A repair changes only group g and its neighbour, so the scan resumes where it was,
// except when the neighbour sits earlier in the list and now needs repair itself: the same
// repairs in the same order, without rescanning a number's groups after every one.
//
// The passes reach the values through pointers taken once per normalisation (a hash map keeps
// its elements in place while it grows), parallel to the key list.
class infinity_number::group_cache {
 public:
  explicit group_cache(data_struct<int, decimal>& in_items) : items_(in_items) {
    for (const int g : items_.index_list()) push(items_.find(g));
  }
  const std::vector<int>& keys() const { return items_.index_list(); }
  std::ptrdiff_t size() const { return static_cast<std::ptrdiff_t>(items_.index_list().size()); }
  decimal& at(std::ptrdiff_t i) {
    return *(i < INLINE ? inline_[static_cast<std::size_t>(i)] : heap_[static_cast<std::size_t>(i - INLINE)]);
  }
  std::ptrdiff_t position(int in_digit) const {
    const auto& k = keys();
    const auto it = std::find(k.begin(), k.end(), in_digit);
    return it == k.end() ? -1 : it - k.begin();
  }
  // The group's value, made as 0 at the end of the key list when absent.
  decimal& slot(int in_digit, std::ptrdiff_t& out_position) {
    out_position = position(in_digit);
    if (out_position < 0) {
      items_.add(in_digit, decimal());
      push(items_.find(in_digit));
      out_position = size() - 1;
    }
    return at(out_position);
  }

 private:
  void push(decimal* in_value) {
    if (count_ < INLINE) {
      inline_[static_cast<std::size_t>(count_)] = in_value;
    } else {
      heap_.push_back(in_value);
    }
    ++count_;
  }
  static constexpr std::ptrdiff_t INLINE = 16;
  data_struct<int, decimal>& items_;
  std::array<decimal*, INLINE> inline_{};
  std::vector<decimal*> heap_;
  std::ptrdiff_t count_ = 0;
};

bool infinity_number::refresh() {
  if (!has_store_) return false;
  group_cache groups(items_);
  refresh_negative(groups);
  refresh_fraction(groups);
  refresh_carry(groups);
  sort_digit();
  return true;
}

// Negatives, first entry to last: a negative group borrows |v| / B from the group above, and
// a borrow from a group that is absent or too small moves on upward, until a group repays it
// (or it fades below the decimal's scale, far under a positive group: rounding only).
// Where nothing above the negative group is positive, borrowing upward could only lose the
// debt (5 - 10^20 would stay 5): the debt moves down instead, exactly (v * B into the group
// below), so the lower groups repay it, and a debt reaching group 0 means a negative total,
// which ends as zero with every group left at 0.
bool infinity_number::refresh_negative(group_cache& io_groups) {
  bool any = false;
  std::ptrdiff_t i = 0;
  while (i < io_groups.size()) {
    const int g = io_groups.keys()[static_cast<std::size_t>(i)];
    const decimal v = io_groups.at(i);
    if (g < 0 || v.sign() >= 0) {
      ++i;
      continue;
    }
    any = true;
    bool positive_above = false;
    for (std::ptrdiff_t k = 0; k < io_groups.size() && !positive_above; ++k) {
      positive_above = io_groups.keys()[static_cast<std::size_t>(k)] > g && io_groups.at(k).sign() > 0;
    }
    std::ptrdiff_t j = -1;
    if (positive_above) {
      const decimal amount = v.abs() / digit_offset_value_;
      if (!amount.is_zero()) {
        decimal& up = io_groups.slot(g + 1, j);
        up = up - amount;
      }
    } else if (g == 0) {
      for (std::ptrdiff_t k = 0; k < io_groups.size(); ++k) io_groups.at(k) = decimal();
      return true;
    } else {
      decimal& down = io_groups.slot(g - 1, j);
      down = down + v * digit_offset_value_;
    }
    io_groups.at(i) = decimal();
    i = (j >= 0 && j < i && io_groups.at(j).sign() < 0) ? j : i + 1;
  }
  return any;
}

// Fractions, last entry to first: a fractional group above 0 passes its fraction times B to
// the group below; the first fractional group 0 met ends the pass (it keeps its fraction).
bool infinity_number::refresh_fraction(group_cache& io_groups) {
  auto fractional = [](const decimal& v) { return v.sign() > 0 && !v.is_integral(); };
  bool any = false;
  std::ptrdiff_t i = io_groups.size() - 1;
  while (i >= 0) {
    const int g = io_groups.keys()[static_cast<std::size_t>(i)];
    const decimal v = io_groups.at(i);
    if (g < 0 || !fractional(v)) {
      --i;
      continue;
    }
    if (g == 0) break;
    any = true;
    const decimal whole = v.floor();
    std::ptrdiff_t j = -1;
    decimal& down = io_groups.slot(g - 1, j);
    down = down + (v - whole) * digit_offset_value_;
    io_groups.at(i) = whole;
    i = (j > i && fractional(io_groups.at(j))) ? j : i - 1;
  }
  return any;
}

// Carries, first entry to last: a group at or above B keeps Floor(v) mod B and passes
// Floor(Floor(v) / B) up (a fraction of such a group is dropped).
bool infinity_number::refresh_carry(group_cache& io_groups) {
  bool any = false;
  std::ptrdiff_t i = 0;
  while (i < io_groups.size()) {
    const int g = io_groups.keys()[static_cast<std::size_t>(i)];
    const decimal v = io_groups.at(i);
    if (g < 0 || v < digit_offset_value_) {
      ++i;
      continue;
    }
    any = true;
    const decimal whole = v.floor();
    const decimal carry = (whole / digit_offset_value_).floor();
    std::ptrdiff_t j = -1;
    if (carry.sign() > 0 && g < INT_MAX) {
      decimal& up = io_groups.slot(g + 1, j);
      up = up + carry;
    }
    io_groups.at(i) = whole % digit_offset_value_;
    i = (j >= 0 && j < i && io_groups.at(j) >= digit_offset_value_) ? j : i + 1;
  }
  return any;
}

// --- Texts ---

std::string infinity_number::ToString(bool in_use_comma) const {
  if (digit_offset_value_ < decimal(1) || !has_store_ || items_.count() == 0) return "0";
  const decimal one(1);
  const auto& keys = items_.index_list();
  int top = -1;
  decimal top_value;
  for (std::size_t i = keys.size(); i-- > 0;) {
    const int g = keys[i];
    if (g < 0) continue;
    const decimal v = get_value(g);
    if (v < one) continue;
    top = g;
    top_value = v;
    break;
  }
  if (top < 0) return "0";
  const std::uint64_t main_max = UINT64_MAX;
  std::uint64_t main = top_value.round().to_uint64().value_or(main_max);
  decimal f;
  if (top > 0) f = get_value(top - 1) / digit_offset_value_;
  f = util_mgr::instance().convert_decimal_point(f, 1);
  if (f >= one) {
    if (main < main_max) ++main;
    f = decimal();
  }
  std::string sub;
  if (f.sign() > 0) {
    const auto tenths = (f * decimal(10)).truncate().to_int64().value_or(0);
    sub = std::string(1, static_cast<char>('0' + tenths % 10));
  }
  return util_infinity_number::instance().str_digit(top, main, sub, in_use_comma);
}

std::string infinity_number::ToStringDebug() const {
  std::string out;
  if (!has_store_) return out;
  const auto& keys = items_.index_list();
  for (std::size_t i = keys.size(); i-- > 0;) {
    const decimal v = get_value(keys[i]);
    if (v.is_zero()) continue;
    out += "[" + std::to_string(keys[i]) + "]" + v.to_string();
  }
  return out;
}

}  // namespace reference_infinity_number
