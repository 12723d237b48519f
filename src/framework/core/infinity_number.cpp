// The big number's storage, construction, reading, copies and texts. The operations live beside it
// by kind: infinity_number_add.cpp, _sub.cpp, _compare.cpp, _multiply.cpp, _divide.cpp and
// _refresh.cpp (normalisation), over the private headers infinity_number_digits.h (integer
// arithmetic on coefficients and scales), _group.h (one group's value and the group arrays) and
// _sweep.h (the fraction pass's steps that normalisation, multiplying and dividing share).
//
// Every result must equal the kept reference's (tests/reference/reference_infinity_number.cpp,
// the first implementation: a keyed table of decimal groups) exactly, value and scale of every
// group, refusals, texts and saved forms; the differential tests hold it to that. Each fast path
// below names the reference routine it stands for.
#include "src/framework/core/infinity_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "src/framework/core/infinity_number_digits.h"
#include "src/framework/core/infinity_number_group.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"

namespace lib_infinity_number {

// --- Storage ---

void infinity_number::reserve_group(int in_digit) {
  if (in_digit >= capacity()) {
    const int cap = std::max(capacity() * 2, in_digit + 1);
    auto grown = std::make_unique<far_groups>();
    grown->cap = cap;
    grown->whole.resize(static_cast<std::size_t>(cap));
    grown->frac.resize(static_cast<std::size_t>(cap));
    grown->scale.resize(static_cast<std::size_t>(cap));
    grown->kind.resize(static_cast<std::size_t>(cap));
    const auto n = static_cast<std::size_t>(size_);
    std::copy_n(whole_data(), n, grown->whole.data());
    std::copy_n(frac_data(), n, grown->frac.data());
    std::copy_n(scale_data(), n, grown->scale.data());
    std::copy_n(kind_data(), n, grown->kind.data());
    far_ = std::move(grown);
  }
  if (in_digit >= size_) {
    std::fill(kind_data() + size_, kind_data() + in_digit + 1, gv::ABSENT);
    size_ = in_digit + 1;
  }
}

void infinity_number::materialise_order() {
  order_.clear();
  walk_keys(false, [this](int g) {
    order_.push_back(g);
    return true;
  });
  sorted_ = false;
}

bool infinity_number::find_plain() const {
  if (shape_ == SHAPE_DENSE) return kind_data()[0] == gv::WHOLE && (shape_ = SHAPE_PLAIN);
  if (!has_store_ || digit_ != infinity_number_enum::DIGIT_DEFAULT || !sorted_ || count_ != size_) return false;
  const std::int64_t* w = whole_data();
  const std::uint8_t* k = kind_data();
  bool plain = true;
  for (int g = 0; g < size_; ++g) plain &= (k[g] == gv::WHOLE) & (static_cast<std::uint64_t>(w[g]) < BASE);
  if (plain) shape_ = SHAPE_PLAIN;
  return plain;
}

void infinity_number::clear_groups() {
  shape_ = has_store_ && digit_ == infinity_number_enum::DIGIT_DEFAULT ? SHAPE_PLAIN : SHAPE_UNKNOWN;
  size_ = 0;
  count_ = 0;
  sorted_ = true;
  order_.clear();
}

void infinity_number::copy_nonzero_groups(const infinity_number& in_src) {
  if (&in_src == this) {
    // Drop the zero groups in place, keeping the order of the rest.
    const infinity_number copy(std::move(*this));
    digit_ = copy.digit_;
    digit_offset_value_ = copy.digit_offset_value_;
    has_store_ = true;
    copy_nonzero_groups(copy);
    return;
  }
  clear_groups();
  shape_ = SHAPE_UNKNOWN;
  if (in_src.size_ <= INLINE_GROUPS && in_src.check_plain()) {
    // Whole groups: the arrays as they are, then the zero groups out.
    far_.reset();
    const int n = in_src.size_;
    const std::int64_t* sw = in_src.whole_data();
    std::uint64_t zero = 0;  // the groups of 0, by bit
    int g = 0;
#if defined(__SSE2__)
    // Two groups a step: copied, and a group of 0 where both its halves are.
    for (; g + 2 <= n; g += 2) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sw + g));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(whole_ + g), v);
      const __m128i halves = _mm_cmpeq_epi32(v, _mm_setzero_si128());
      const __m128i both = _mm_and_si128(halves, _mm_shuffle_epi32(halves, _MM_SHUFFLE(2, 3, 0, 1)));
      zero |= static_cast<std::uint64_t>(_mm_movemask_pd(_mm_castsi128_pd(both))) << g;
    }
#endif
    for (; g < n; ++g) {
      whole_[g] = sw[g];
      zero |= static_cast<std::uint64_t>(sw[g] == 0) << g;
    }
    // (Every source holds at least INLINE_GROUPS scale bytes: one fixed copy.)
    std::memcpy(scale_, in_src.scale_data(), sizeof scale_);
    std::memset(kind_, gv::WHOLE, sizeof kind_);
    for (std::uint64_t z = zero; z != 0; z &= z - 1) kind_[__builtin_ctzll(z)] = gv::ABSENT;
    const std::uint64_t present = ~zero & ((std::uint64_t{1} << n) - 1);
    size_ = present == 0 ? 0 : 64 - __builtin_clzll(present);
    count_ = zero == 0 ? n : __builtin_popcountll(present);  // (no population count in the base instruction set)
    shape_ = count_ == size_ && digit_ == infinity_number_enum::DIGIT_DEFAULT ? SHAPE_PLAIN : SHAPE_UNKNOWN;
    return;
  }
  const std::uint8_t* sk = in_src.kind_data();
  const std::int64_t* sw = in_src.whole_data();
  const u128* sf = in_src.frac_data();
  const std::uint8_t* ss = in_src.scale_data();
  auto nonzero = [&](int g) {
    return sk[g] == gv::SPLIT || (sk[g] == gv::WHOLE ? sw[g] != 0 : !in_src.read(g).is_zero());
  };
  if (in_src.sorted_) {
    int top = in_src.size_ - 1;
    while (top >= 0 && (sk[top] == gv::ABSENT || !nonzero(top))) --top;
    if (top < 0) return;
    reserve_group(top);
    std::int64_t* w = whole_data();
    u128* f = frac_data();
    std::uint8_t* s = scale_data();
    std::uint8_t* k = kind_data();
    for (int g = 0; g <= top; ++g) {
      if (sk[g] == gv::ABSENT || !nonzero(g)) {
        k[g] = gv::ABSENT;
        continue;
      }
      w[g] = sw[g];
      if (sk[g] != gv::WHOLE) f[g] = sf[g];
      s[g] = ss[g];
      k[g] = sk[g];
      ++count_;
    }
    // A dense source (a fraction in group 0) that lost no group is copied dense.
    if (in_src.shape_ == SHAPE_DENSE && count_ == size_ && digit_ == infinity_number_enum::DIGIT_DEFAULT) {
      shape_ = SHAPE_DENSE;
    }
    return;
  }
  for (const int g : in_src.order_) {
    if (nonzero(g)) put(g, in_src.read(g));
  }
}

// --- Construction ---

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
  if (in_src->has_store_) {
    // The base the group size gives, as the source has it.
    digit_offset_value_ = in_src->digit_offset_value_;
    if (in_src->count_ > 0) copy_nonzero_groups(*in_src);
    return;
  }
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

infinity_number::infinity_number(infinity_number&& in_src) noexcept { *this = std::move(in_src); }

infinity_number& infinity_number::operator=(infinity_number&& in_src) noexcept {
  if (this == &in_src) return *this;
  if (in_src.far_) {
    far_ = std::move(in_src.far_);
  } else {
    far_.reset();
    const auto n = static_cast<std::size_t>(in_src.size_);
    std::copy_n(in_src.whole_, n, whole_);
    std::copy_n(in_src.frac_, n, frac_);
    std::copy_n(in_src.scale_, n, scale_);
    std::copy_n(in_src.kind_, n, kind_);
  }
  size_ = in_src.size_;
  count_ = in_src.count_;
  sorted_ = in_src.sorted_;
  order_ = std::move(in_src.order_);
  digit_ = in_src.digit_;
  digit_offset_value_ = in_src.digit_offset_value_;
  has_store_ = in_src.has_store_;
  shape_ = in_src.shape_;
  in_src.clear_groups();
  return *this;
}

infinity_number::~infinity_number() = default;

void infinity_number::init() {
  has_store_ = true;
  clear_groups();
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

// --- Reading ---

decimal infinity_number::get_value(int in_digit) const {
  if (in_digit < 0 || in_digit >= size_ || !has_store_ || kind_data()[in_digit] == gv::ABSENT) return decimal();
  return read(in_digit).to_decimal();
}

bool infinity_number::set_value(int in_digit, const decimal& in_value) {
  if (in_digit < 0 || !has_store_) return false;
  put(in_digit, gv::of(in_value));
  return true;
}

data_struct<int, decimal> infinity_number::items() const {
  data_struct<int, decimal> out;
  walk_keys(false, [&](int g) {
    out.add(g, get_value(g));
    return true;
  });
  return out;
}

const std::vector<int>& infinity_number::index_list() const {
  key_view_.clear();
  walk_keys(false, [this](int g) {
    key_view_.push_back(g);
    return true;
  });
  return key_view_;
}

bool infinity_number::is_empty() const {
  bool empty = true;
  walk_keys(false, [&](int g) {
    empty = read(g).is_zero();
    return empty;
  });
  return empty;
}

int infinity_number::max_digit() const {
  if (!has_store_) return 0;
  const std::uint8_t* k = kind_data();
  const std::int64_t* w = whole_data();
  for (int g = size_ - 1; g > 0; --g) {
    const std::uint8_t kg = k[g];
    if (kg == gv::ABSENT) continue;
    if (kg == gv::BIG ? read(g).at_least(1) : w[g] >= 1) return g;
  }
  return 0;
}

decimal infinity_number::real_value() const {
  decimal r;
  if (!has_store_) return r;
  const float base = digit_offset_value_.to_float();
  bool saturated = false;
  walk_keys(false, [&](int g) {
    const decimal v = get_value(g);
    if (v.is_zero()) return true;
    // The float power of the base, taken to 7 digits: exactly 1, 10^10 and 10^20 for groups 0..2.
    const auto m = decimal::from_float(std::pow(base, static_cast<float>(g)));
    const auto p = m ? decimal::checked_mul(v, *m) : std::nullopt;
    const auto s = p ? decimal::checked_add(r, *p) : std::nullopt;
    if (!s) {
      saturated = true;
      return false;
    }
    r = *s;
    return true;
  });
  return saturated ? decimal::max_value() : r;
}

// --- Zero, copies ---

bool infinity_number::reset() {
  if (!has_store_) return false;
  clear_groups();
  return true;
}

bool infinity_number::reset(const decimal& in_value) {
  if (!has_store_) return false;
  clear_groups();
  add(in_value, true);
  return true;
}

bool infinity_number::reset(float in_value) {
  if (!has_store_) return false;
  clear_groups();
  add(in_value, true);
  return true;
}

bool infinity_number::clone(const infinity_number* in_src) {
  if (!has_store_) return false;
  if (in_src == nullptr || !in_src->has_store_ || in_src->count_ == 0) {
    clear_groups();
    return false;
  }
  copy_nonzero_groups(*in_src);
  return true;
}

// --- Shapes ---

// Plain but for a fraction in group 0 (what x1.5 or a division leaves).
bool infinity_number::find_plain_above_zero() const {
  if (check_plain()) return true;
  if (!has_store_ || digit_ != infinity_number_enum::DIGIT_DEFAULT || !sorted_ || count_ != size_ || size_ == 0) {
    return false;
  }
  const std::int64_t* w = whole_data();
  const std::uint8_t* k = kind_data();
  bool plain = k[0] == gv::SPLIT && static_cast<std::uint64_t>(w[0]) < BASE;
  for (int g = 1; g < size_; ++g) plain &= (k[g] == gv::WHOLE) & (static_cast<std::uint64_t>(w[g]) < BASE);
  if (plain) shape_ = SHAPE_DENSE;
  return plain;
}

// --- Texts ---

std::string infinity_number::ToString(bool in_use_comma) const {
  if (digit_offset_value_ < decimal(1) || !has_store_ || count_ == 0) return "0";
  const decimal one(1);
  int top = -1;
  decimal top_value;
  walk_keys(true, [&](int g) {
    const decimal v = get_value(g);
    if (v < one) return true;
    top = g;
    top_value = v;
    return false;
  });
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
  walk_keys(true, [&](int g) {
    const decimal v = get_value(g);
    if (!v.is_zero()) out += "[" + std::to_string(g) + "]" + v.to_string();
    return true;
  });
  return out;
}

}  // namespace lib_infinity_number
