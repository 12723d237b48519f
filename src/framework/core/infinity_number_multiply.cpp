// Multiplying every group by a factor: the reference's calc(MULTIPLY, value) (and, in the general
// form here, calc(DIVIDE, value) too), then its refresh where asked or where a group passed the
// single-group limit. The fast paths take short factors (x2, x1.5, x1.25) on whole groups, with the
// fraction and carry passes in the same loop.
#include "src/framework/core/infinity_number.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>
#include <vector>

#include "src/framework/core/infinity_number_digits.h"
#include "src/framework/core/infinity_number_group.h"
#include "src/framework/core/infinity_number_sweep.h"

namespace lib_infinity_number {

namespace {

constexpr int MAX_SHORT_PLACES = 4;

// The coefficient of a short factor (x2, x1.5, x1.25, x0.75, the damage ratio's x1.0734: positive,
// below 2^28, at most four places, not 1) with its places in out_places; 0 otherwise.
std::uint64_t short_factor(const decimal& in_value, int& out_places) {
  const int s = in_value.scale();
  const std::uint32_t lo = in_value.lo();
  if (in_value.is_negative() || (in_value.mid() | in_value.hi()) != 0 || s > MAX_SHORT_PLACES || lo >= (1u << 28) || lo == 0 ||
      lo == POW10_64[s]) {
    return 0;
  }
  out_places = s;
  return lo;
}

}  // namespace

bool infinity_number::multiply(const decimal& in_value, bool in_need_refresh) {
  // The commonest factors first (a short one on whole groups), without the general checks.
  int places = 0;
  if (const std::uint64_t c = short_factor(in_value, places);
      c != 0 && has_store_ && count_ != 0 && plain_above_zero()) {
    return multiply_groups(in_value, c, places, in_need_refresh);
  }
  return calc(infinity_number_enum::MULTIPLY, in_value, in_need_refresh);
}

namespace detail {

// A float factor as the decimal reads it (7 significant digits). Battles scale by the same few
// factors again and again (a hit's x1.5, then its damage ratio), so the last four are kept, the
// oldest making room (main thread only, as the numbers are).
std::optional<decimal> float_factor(float in_value) {
  struct entry {
    std::uint32_t bits;
    std::optional<decimal> value;
  };
  static entry kept[4] = {{std::bit_cast<std::uint32_t>(1.5f), decimal::from_float(1.5f)},
                          {std::bit_cast<std::uint32_t>(1.5f), decimal::from_float(1.5f)},
                          {std::bit_cast<std::uint32_t>(1.5f), decimal::from_float(1.5f)},
                          {std::bit_cast<std::uint32_t>(1.5f), decimal::from_float(1.5f)}};
  static unsigned next = 0;
  const auto bits = std::bit_cast<std::uint32_t>(in_value);
  for (const entry& e : kept) {
    if (e.bits == bits) return e.value;
  }
  entry& e = kept[next++ % 4];
  e = {bits, decimal::from_float(in_value)};
  return e.value;
}

}  // namespace detail

bool infinity_number::multiply(float in_value, bool in_need_refresh) {
  const auto v = float_factor(in_value);
  return v && multiply(*v, in_need_refresh);
}

// Must equal the reference's calc(MULTIPLY or DIVIDE, value), refusals included, then refresh().
bool infinity_number::calc(infinity_number_enum::operator_type in_operator_type, const decimal& in_value,
                           bool in_need_refresh) {
  if (!has_store_ || in_value.sign() <= 0) return false;
  if (in_operator_type != infinity_number_enum::MULTIPLY && in_operator_type != infinity_number_enum::DIVIDE)
    return false;
  const u128 fc = coefficient(in_value);
  const int fs = in_value.scale();
  if (fc == pow10(fs) || count_ == 0) return false;  // exactly 1
  const bool is_mul = in_operator_type == infinity_number_enum::MULTIPLY;
  // A factor below 2^32, or a divisor of 10^-10 and more, cannot take a group below 2^62 out of
  // the decimal's range: then every group is done in place, with no refusal possible.
  bool in_place = is_mul ? (fc >> 32) == 0 : fs <= 10;
  if (in_place && shape_ == SHAPE_UNKNOWN) {  // a known shape holds no group beyond 2^62
    walk_keys(false, [&](int g) {
      in_place = kind_data()[g] != gv::BIG;
      return in_place;
    });
  }
  bool exceeded = false;
  if (in_place && !is_mul && fs == 0 && fc < (static_cast<u128>(1) << 32) && plain_above_zero()) {
    return divide_groups(in_value, static_cast<std::uint64_t>(fc), in_need_refresh);
  }
  if (in_place && is_mul && fs <= MAX_SHORT_PLACES && fc < (std::uint64_t{1} << 28) && plain_above_zero()) {
    return multiply_groups(in_value, static_cast<std::uint64_t>(fc), fs, in_need_refresh);
  }
  if (in_place && is_mul && fs <= 2 && check_plain()) {
    // The same for a larger factor, where a product may leave the integer range.
    shape_ = SHAPE_UNKNOWN;
    std::int64_t* w = whole_data();
    u128* fr = frac_data();
    std::uint8_t* sc = scale_data();
    std::uint8_t* k = kind_data();
    const auto c = static_cast<std::uint64_t>(fc);
    const int n = size_;  // a local: the byte stores below could alias the member
    for (int g = 0; g < n; ++g) {
      if (w[g] == 0) continue;
      const u128 p = static_cast<u128>(static_cast<std::uint64_t>(w[g])) * c;  // below 2^66
      const int e = fit_scale(p, std::min(sc[g] + fs, decimal::MAX_SCALE) - fs);
      std::uint64_t q = 0, r = 0;
      const auto p64 = static_cast<std::uint64_t>(p);
      if ((p >> 64) != 0 || e < 0 || p >= static_cast<u128>(WHOLE_MAX)) {
        const gv r = *gv::scaled(read(g), in_value, fc, fs, true);
        if (r.above(LIMIT)) exceeded = true;
        put(g, r);
        w = whole_data();
        fr = frac_data();
        sc = scale_data();
        k = kind_data();
        continue;
      }
      switch (fs) {
        case 0:
          q = p64;
          break;
        case 1:
          q = p64 / 10;
          r = p64 % 10;
          break;
        default:
          q = p64 / 100;
          r = p64 % 100;
          break;
      }
      w[g] = static_cast<std::int64_t>(q);
      sc[g] = static_cast<std::uint8_t>(e + fs);
      if (r != 0) {
        fr[g] = static_cast<u128>(r) * pow10(e);
        k[g] = gv::SPLIT;
      }
      if (w[g] > LIMIT || (w[g] == LIMIT && r != 0)) exceeded = true;
    }
  } else if (in_place) {
    walk_keys(false, [&](int g) {
      const gv v = read(g);
      if (v.is_zero()) return true;
      const gv r = *gv::scaled(v, in_value, fc, fs, is_mul);
      if (r.above(LIMIT)) exceeded = true;
      put(g, r);
      return true;
    });
  } else {
    std::vector<std::pair<int, gv>> results;
    bool ok = true;
    walk_keys(false, [&](int g) {
      const gv v = read(g);
      if (v.is_zero()) return true;
      const auto r = gv::scaled(v, in_value, fc, fs, is_mul);
      if (!r) ok = false;
      if (ok) {
        if (r->above(LIMIT)) exceeded = true;
        results.emplace_back(g, *r);
      }
      return ok;
    });
    if (!ok) return false;
    for (const auto& [g, v] : results) put(g, v);
  }
  if (in_need_refresh || exceeded) refresh();
  return true;
}

// Each whole group times a factor of coefficient in_c (below 2^28) at scale FS (0..4), as the
// decimal gives it: P / 10^FS with P = w * c, its coefficient P * 10^s at scale s + FS, dropping
// as few zeros as it must to fit. Answers whether a group went beyond the single-group limit.
template <int FS>
// Must equal the reference's calc(MULTIPLY, value) on whole groups.
bool infinity_number::multiply_plain(std::uint64_t in_c, int in_first) {
  constexpr std::uint64_t unit = POW10_64[FS];
  shape_ = SHAPE_UNKNOWN;
  std::int64_t* w = whole_data();
  u128* fr = frac_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* k = kind_data();
  const int n = size_;  // a local: the byte stores below could alias the member
  bool exceeded = false;
  for (int g = in_first; g < n; ++g) {
    const auto wg = static_cast<std::uint64_t>(w[g]);
    if (wg == 0) continue;
    const std::uint64_t p = wg * in_c;  // below 2^62
    const int cap = std::min(sc[g] + FS, decimal::MAX_SCALE) - FS;
    const int e = fit_scale64(static_cast<std::int64_t>(p), cap);
    const std::uint64_t q = p / unit, r = p % unit;
    w[g] = static_cast<std::int64_t>(q);
    sc[g] = static_cast<std::uint8_t>(e + FS);
    if (FS != 0 && r != 0) {
      fr[g] = static_cast<u128>(r) * pow10(e);
      k[g] = gv::SPLIT;
    }
    exceeded |= p > static_cast<std::uint64_t>(LIMIT) * unit;  // q > LIMIT, or q == LIMIT with r > 0
  }
  return exceeded;
}

namespace {

// For a group w + f / 10^s (0 <= w < B, 0 < f < 10^s, s up to 19) times a whole factor c below
// 2^28: true, with io_w set to the floor, where the product reaches B and the decimal's rounding
// of it into 96 bits cannot change its floor, which is then all the carry pass keeps of it.
// False, and nothing changed, otherwise.
bool carried_floor(std::int64_t& io_w, u128 in_f, int in_s, std::uint64_t in_c) {
  if (in_s > 19) return false;
  const u128 p = (static_cast<u128>(io_w) * pow10(in_s) + in_f) * in_c;  // below 2^124
  u128 q = 0, r = 0;
  divmod_pow10(p, in_s, q, r);
  if (q < static_cast<u128>(BASE)) return false;
  if ((p >> 96) != 0) {
    // The rounding drops fewer than `most` places (one more where it rounds up out of 96 bits):
    // the floor stays unless the fraction lies within 10^most of 1.
    const int bits = 128 - __builtin_clzll(static_cast<std::uint64_t>(p >> 64));
    const int most = (((bits - 96) * 77) >> 8) + 3;
    if (most >= in_s || r >= pow10(in_s) - pow10(most)) return false;
  }
  io_w = static_cast<std::int64_t>(q);  // below 2^28 * B
  return true;
}

}  // namespace

// Must equal the reference's calc(MULTIPLY, value) then refresh_carry.
// The same for a whole factor with every group present, with the carry pass in the same ascending
// loop: each group's product as above, then the carry from the group below added to it and its
// own carry taken off, as the carry sweep does it. Answers as the carry sweep does.
int infinity_number::multiply_carry(std::uint64_t in_c, int in_first) {
  shape_ = SHAPE_UNKNOWN;
  std::int64_t* w = whole_data();
  std::uint8_t* sc = scale_data();
  std::uint8_t* k = kind_data();
  const int n = size_;  // a local: the byte stores below could alias the member
  if (n == 0) return carry_sweep_from_clean();
  // A group's product at the largest scale up to its own where it fits (a group of 0 keeps its
  // scale, as it fits at any).
  auto product_scale = [&](std::int64_t in_p, int in_g) {
    return fit_scale64(in_p, std::min<int>(sc[in_g], decimal::MAX_SCALE));
  };
  // Group g's value v (its product and the carry from below) at scale s, settled once the group
  // above is known to take its carry.
  std::int64_t v = w[0];
  int s = sc[0];
  if (in_first == 0) {
    v = static_cast<std::int64_t>(static_cast<std::uint64_t>(w[0]) * in_c);  // below 2^62
    s = product_scale(v, 0);
  }
  // (Group 0 below B times a factor below 2^28 stays inside the integer range, as every group.)
  // Only group 0 can hold a fraction (the groups above are whole): it keeps it unless it carries
  // (once the loop below has passed it).
  const bool carried_0 = n > 1 && v >= BASE;
  int g = 0;
  for (; g + 1 < n; ++g) {
    const std::int64_t p = static_cast<std::int64_t>(static_cast<std::uint64_t>(w[g + 1]) * in_c);
    const int sp = product_scale(p, g + 1);
    const auto q = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) / BASE);  // v is 0 or more
    const bool over = q != 0;
    const std::int64_t up = p + q;
    if (up > CARRY_LIMIT[sp]) {
      // The carry does not fit the group above at its scale: the rest of the products, and the
      // carry sweep from here (the groups below are settled). (Tested whether or not a carry
      // goes up, which a branch could not foresee: a product alone at that limit takes the same
      // way, and the carry sweep settles it as well.)
      w[g] = v;
      sc[g] = static_cast<std::uint8_t>(s);
      w[g + 1] = p;
      sc[g + 1] = static_cast<std::uint8_t>(sp);
      // A group 0 settled with its carry has lost its fraction (its scale is the carry's now).
      if (carried_0 && g > 0) k[0] = gv::WHOLE;
      for (int h = g + 2; h < n; ++h) {
        const std::int64_t ph = static_cast<std::int64_t>(static_cast<std::uint64_t>(w[h]) * in_c);
        sc[h] = static_cast<std::uint8_t>(product_scale(ph, h));
        w[h] = ph;
      }
      return carry_sweep_from_clean();
    }
    w[g] = v - q * BASE;
    sc[g] = over ? std::uint8_t{11} : static_cast<std::uint8_t>(s);
    v = up;
    s = sp;
  }
  if (carried_0) k[0] = gv::WHOLE;
  w[g] = v;
  sc[g] = static_cast<std::uint8_t>(s);
  if (v < BASE) {
    shape_ = k[0] == gv::SPLIT ? SHAPE_DENSE : SHAPE_PLAIN;
    return -1;
  }
  return carry_sweep_from_clean();
}

// Must equal the reference's calc(MULTIPLY, value) then refresh() where asked.
bool infinity_number::multiply_groups(const decimal& in_value, std::uint64_t in_c, int in_fs, bool in_need_refresh) {
  // The hot case: a short factor (x2, x1.5, x1.25) on whole groups, straight on the arrays;
  // every product stays below 2^62 (a fraction in group 0 takes the group arithmetic). The
  // number is then dense but for the fractions the products took, which the fraction sweep
  // takes down at once.
  const std::uint64_t c = in_c;
  const int fs = in_fs;
  bool exceeded = false;
  int first = 0;
  const bool carry_pass = fs == 0 && in_need_refresh && count_ == size_;
  if (kind_data()[0] == gv::SPLIT) {
    if (carry_pass && carried_floor(whole_data()[0], frac_data()[0], scale_data()[0], c)) {
      // Group 0 reaches B: the carry keeps only the product's floor, found without the rounding.
      kind_data()[0] = gv::WHOLE;
    } else {
      const gv r = *gv::scaled(read(0), in_value, c, fs, true);
      exceeded = r.above(LIMIT);
      put(0, r);
    }
    first = 1;
  }
  if (carry_pass) return finish_refresh(multiply_carry(c, first));
  if (fs != 0 && in_need_refresh && !far_ && size_ > 1 &&
      (first == 0 || ((kind_[0] == gv::WHOLE || kind_[0] == gv::SPLIT) && whole_[0] >= 0))) {
    switch (fs) {
      case 1: return finish_refresh(multiply_sweep<1>(c, first));
      case 2: return finish_refresh(multiply_sweep<2>(c, first));
      case 3: return finish_refresh(multiply_sweep<3>(c, first));
      default: return finish_refresh(multiply_sweep<4>(c, first));
    }
  }
  switch (fs) {
    case 0: exceeded |= multiply_plain<0>(c, first); break;
    case 1: exceeded |= multiply_plain<1>(c, first); break;
    case 2: exceeded |= multiply_plain<2>(c, first); break;
    case 3: exceeded |= multiply_plain<3>(c, first); break;
    default: exceeded |= multiply_plain<4>(c, first); break;
  }
  // A whole factor leaves no fraction above group 0: only carries are left to do.
  if (in_need_refresh) return finish_refresh(fs == 0 ? carry_sweep_from_clean() : fraction_sweep());
  if (exceeded) refresh();
  return true;
}

// A short factor's product (coefficient c below 2^28, FS places: 1 to 4) on inline whole groups,
// as multiply_plain makes it, with the fraction pass in the same descending loop and the group
// above carried in registers, as the divisions do it; then the carries where a group reached B.
template <int FS>
// Must equal the reference's calc(MULTIPLY, value) then refresh_fraction and refresh_carry.
int infinity_number::multiply_sweep(std::uint64_t in_c, int in_first) {
  constexpr std::uint64_t unit = POW10_64[FS];
  shape_ = SHAPE_UNKNOWN;
  auto& w = whole_;
  auto& sc = scale_;
  auto& k = kind_;
  const int n = size_;
  // Group g times the factor: its whole part and r, the fraction being r / 10^FS at the product's
  // scale (r * 10^(scale - FS) there).
  auto product = [&](int in_g, std::int64_t& out_w, std::uint64_t& out_r, int& out_s) __attribute__((always_inline)) {
    const auto wg = static_cast<std::uint64_t>(w[in_g]);
    const std::uint64_t p = wg * in_c;  // below 2^62
    const std::uint64_t q = p / unit;
    out_w = static_cast<std::int64_t>(q);
    out_r = p - q * unit;
    out_s = wg == 0 ? sc[in_g]
                    : fit_scale64(static_cast<std::int64_t>(p), std::min(sc[in_g] + FS, decimal::MAX_SCALE) - FS) + FS;
  };
  auto fraction_of = [](std::uint64_t in_r, int in_s) {
    return in_r != 0 ? static_cast<u128>(in_r) * pow10(in_s - FS) : 0;  // (an r of 0 comes at any scale)
  };
  auto product_value = [&](int in_g) {
    std::int64_t pw = 0;
    std::uint64_t pr = 0;
    int ps = 0;
    product(in_g, pw, pr, ps);
    return gv{pw, fraction_of(pr, ps), static_cast<std::uint8_t>(ps), pr != 0 ? gv::SPLIT : gv::WHOLE};
  };
  // The rest of the products from group in_g down, then the pass on the arrays.
  auto rest = [&](int in_g) {
    for (int h = in_g; h >= in_first; --h) store_group({whole_, frac_, scale_, kind_, size_}, h, product_value(h));
    return fraction_sweep();
  };
  if (in_first != 0) {
    // (Out of line: the loop below keeps its registers.)
    return [&]() __attribute__((noinline)) {
      return sweep_down<true>(
          in_first,
          [&](int in_g, std::int64_t& out_w, std::uint64_t& out_f, std::uint64_t& out_f_hi, int& out_s) {
            const gv v = product_value(in_g);
            out_w = v.w;
            out_f = static_cast<std::uint64_t>(v.f);
            out_f_hi = static_cast<std::uint64_t>(v.f >> 64);
            out_s = v.s;
          },
          rest);
    }
    ();
  }
  // Every group whole: each product's fraction is r / 10^FS, and only such fractions ever move,
  // each into the group below as the whole number r * 10^(10 - FS). A group is then its whole part,
  // r and its scale, in registers; every step is sweep_down's with what that leaves. A sum whose
  // whole part needs room at its scale drops only zeros of r * 10^(scale - FS): the whole part
  // stays below 2^62, which leaves at least nine places.
  std::int64_t aw = 0, ow = 0;
  std::uint64_t ar = 0, orr = 0;
  int as = 0, os = 0;
  product(n - 1, aw, ar, as);
  for (int g = n - 2; g >= 0; --g) {
    product(g, ow, orr, os);
    if (ar != 0) {
      const std::uint64_t moved = ar * POW10_64[10 - FS];
      const std::int64_t whole = ow + static_cast<std::int64_t>(moved);
      int s = std::max(os, fit_scale_flat(moved, std::min(as + 11, decimal::MAX_SCALE)));
      if (orr == 0) {
        os = fit_scale_flat(static_cast<std::uint64_t>(whole), s);
      } else {
        if (const int ds = fit_scale_flat(static_cast<std::uint64_t>(whole) + 1, s);
            ds >= os && (ds == s || whole != FIT64[ds + 1])) {
          s = ds;
        } else {
          // (Then the whole part needs room at scale s.)
          const int t = fit_scale_flat(static_cast<std::uint64_t>(whole) + 1, s - 1);
          if (whole == FIT64[s] || whole == FIT64[t + 1] || t > 19 || s - t > 19) {
            // An edge of the fitting: the general step there, then the arrays.
            const gv above{aw, fraction_of(ar, as), static_cast<std::uint8_t>(as), gv::SPLIT};
            const gv own{ow, fraction_of(orr, os), static_cast<std::uint8_t>(os), gv::SPLIT};
            return [&, g ]() __attribute__((noinline)) {
              const group_arrays a{whole_, frac_, scale_, kind_, n};
              store_group(a, g + 1, above);
              store_group(a, g, own);
              fraction_step(g + 1);
              return rest(g - 1);
            }
            ();
          }
          s = t;
        }
        os = s;
      }
      ow = whole;
      as = 0;
    }
    w[g + 1] = aw;
    sc[g + 1] = static_cast<std::uint8_t>(as);
    k[g + 1] = gv::WHOLE;
    aw = ow;
    ar = orr;
    as = os;
  }
  // Group 0 keeps its fraction.
  w[0] = aw;
  if (ar != 0) store_halves(frac_, fraction_of(ar, as));
  sc[0] = static_cast<std::uint8_t>(as);
  k[0] = ar != 0 ? gv::SPLIT : gv::WHOLE;
  if (count_ != size_) return fraction_sweep_end();
  // The carries as the carry sweep makes them (the groups above 0 are whole now).
  if (!carry_marks(w, sc, k, n, groups_over(w, n))) return carry_sweep_from_clean();
  shape_ = k[0] == gv::SPLIT ? SHAPE_DENSE : SHAPE_PLAIN;
  return -1;
}

}  // namespace lib_infinity_number
