/*
 * Maps progress to eased progress with closed formulas that keep no state between calls.
 * evaluate() pins t into [0, 1], hands it in double precision to evaluate_d() and narrows the
 * answer to float; interpolate() scales that answer onto a range. The formulas lean on the
 * pinning: with t = 1.2, in_circ would take the root of a negative number.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr double pi = 3.14159265358979323846;

// Four parabolas joined where each reaches 1: n1 is 2.75 squared, so the first gives 1 at t = 1 /
// 2.75. The later ones are shifted to their own lowest points, at heights 0.75, 0.9375 and
// 0.984375, and the last is back at 1 when t = 1.
double out_bounce(double t) {
  constexpr double n1 = 7.5625;
  constexpr double d1 = 2.75;
  if (t < 1.0 / d1) return n1 * t * t;
  if (t < 2.0 / d1) {
    t -= 1.5 / d1;
    return n1 * t * t + 0.75;
  }
  if (t < 2.5 / d1) {
    t -= 2.25 / d1;
    return n1 * t * t + 0.9375;
  }
  t -= 2.625 / d1;
  return n1 * t * t + 0.984375;
}

// Penner's in-out form built from the in curve: the first half runs the in curve over double
// speed, the second half its mirror.
template <class F>
double in_out(F in, double t) {
  // With x * x, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; the halves
  // meet at 0.5.
  return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

double evaluate_d(ease_type type, double t) {
  constexpr double back_c1 = 1.70158;
  constexpr double back_c3 = back_c1 + 1.0;
  constexpr double back_c2 = back_c1 * 1.525;
  constexpr double elastic_c4 = 2.0 * pi / 3.0;
  constexpr double elastic_c5 = 2.0 * pi / 4.5;
  auto pw = [](double base, double e) { return std::pow(base, e); };
  switch (type) {
    case ease_type::linear: return t;
    case ease_type::in_quad: return t * t;
    case ease_type::out_quad: return 1.0 - (1.0 - t) * (1.0 - t);
    case ease_type::in_out_quad: return in_out([](double x) { return x * x; }, t);
    case ease_type::in_cubic: return t * t * t;
    case ease_type::out_cubic: return 1.0 - pw(1.0 - t, 3);
    case ease_type::in_out_cubic: return in_out([](double x) { return x * x * x; }, t);
    case ease_type::in_quart: return pw(t, 4);
    case ease_type::out_quart: return 1.0 - pw(1.0 - t, 4);
    case ease_type::in_out_quart: return in_out([](double x) { return std::pow(x, 4); }, t);
    case ease_type::in_quint: return pw(t, 5);
    case ease_type::out_quint: return 1.0 - pw(1.0 - t, 5);
    case ease_type::in_out_quint: return in_out([](double x) { return std::pow(x, 5); }, t);
    case ease_type::in_sine: return 1.0 - std::cos(t * pi / 2.0);
    case ease_type::out_sine: return std::sin(t * pi / 2.0);
    case ease_type::in_out_sine: return -(std::cos(pi * t) - 1.0) / 2.0;
    // The power alone gives 2^-10, about 0.001, at t = 0, so the start is answered outright;
    // out_expo has the same gap at its end.
    case ease_type::in_expo: return t <= 0.0 ? 0.0 : pw(2.0, 10.0 * t - 10.0);
    case ease_type::out_expo: return t >= 1.0 ? 1.0 : 1.0 - pw(2.0, -10.0 * t);
    case ease_type::in_out_expo:
      if (t <= 0.0) return 0.0;
      if (t >= 1.0) return 1.0;
      return t < 0.5 ? pw(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - pw(2.0, -20.0 * t + 10.0)) / 2.0;
    case ease_type::in_circ: return 1.0 - std::sqrt(1.0 - t * t);
    case ease_type::out_circ: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case ease_type::in_out_circ: return in_out([](double x) { return 1.0 - std::sqrt(1.0 - x * x); }, t);
    case ease_type::spring:
      // A damped wobble around the end value that lands on it exactly: cos(4.5 pi) is 0.
      return t >= 1.0 ? 1.0 : 1.0 - std::cos(4.5 * pi * t) * std::exp(-6.0 * t);
    case ease_type::in_bounce: return 1.0 - out_bounce(1.0 - t);
    case ease_type::out_bounce: return out_bounce(t);
    case ease_type::in_out_bounce:
      return t < 0.5 ? (1.0 - out_bounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + out_bounce(2.0 * t - 1.0)) / 2.0;
    // Negative until t reaches back_c1 / back_c3, about 0.63: t = 0.5 gives about -0.088. The two
    // constants differ by 1, which brings the end to 1.
    case ease_type::in_back: return back_c3 * t * t * t - back_c1 * t * t;
    case ease_type::out_back: return 1.0 + back_c3 * pw(t - 1.0, 3) + back_c1 * pw(t - 1.0, 2);
    case ease_type::in_out_back:
      return t < 0.5 ? (pw(2.0 * t, 2) * ((back_c2 + 1.0) * 2.0 * t - back_c2)) / 2.0
                     : (pw(2.0 * t - 2.0, 2) * ((back_c2 + 1.0) * (t * 2.0 - 2.0) + back_c2) + 2.0) / 2.0;
    case ease_type::in_elastic:
      if (t <= 0.0) return 0.0;
      if (t >= 1.0) return 1.0;
      // One wave lasts 0.3 of t, since 10 * 0.3 * elastic_c4 is a full turn, and its height
      // doubles every 0.1.
      return -pw(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * elastic_c4);
    case ease_type::out_elastic:
      if (t <= 0.0) return 0.0;
      if (t >= 1.0) return 1.0;
      return pw(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * elastic_c4) + 1.0;
    case ease_type::in_out_elastic:
      if (t <= 0.0) return 0.0;
      if (t >= 1.0) return 1.0;
      return t < 0.5 ? -(pw(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * elastic_c5)) / 2.0
                     : (pw(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * elastic_c5)) / 2.0 + 1.0;
    case ease_type::punch:
      // Three half-waves that die away: out towards the end value, back past the start, home.
      return t >= 1.0 ? 0.0 : std::sin(3.0 * pi * t) * (1.0 - t) * (1.0 - t);
  }
  return t;
}

}  // namespace

float ease::evaluate(ease_type type, float t) {
  // The test is negated because t <= 0.0f is false for NaN and would let it through to the curve.
  if (!(t > 0.0f)) t = 0.0f;  // NaN counts as the start
  if (t > 1.0f) t = 1.0f;
  return static_cast<float>(evaluate_d(type, static_cast<double>(t)));
}

float ease::interpolate(ease_type type, float from, float to, float t) {
  // The result is not held between from and to: 10 to 20 with in_back at t = 0.5 answers about
  // 9.12.
  return from + (to - from) * evaluate(type, t);
}

}  // namespace engine
