// Ease curves of the tween library: pure functions of a pass's progress t in [0, 1].
// Every curve answers 0 at t = 0 and 1 at t = 1, except punch, which jolts towards the end value
// and settles back at the start (0 at both ends). Overshooting curves (back, elastic, spring)
// leave [0, 1] in between.
#pragma once

namespace engine {

enum class ease_type {
  linear,
  in_quad, out_quad, in_out_quad,
  in_cubic, out_cubic, in_out_cubic,
  in_quart, out_quart, in_out_quart,
  in_quint, out_quint, in_out_quint,
  in_sine, out_sine, in_out_sine,
  in_expo, out_expo, in_out_expo,
  in_circ, out_circ, in_out_circ,
  spring,
  in_bounce, out_bounce, in_out_bounce,
  in_back, out_back, in_out_back,
  in_elastic, out_elastic, in_out_elastic,
  punch,
};

class ease {
 public:
  // The eased progress; t is clamped to [0, 1] first.
  static float evaluate(ease_type type, float t);
  // from + (to - from) * evaluate(type, t).
  static float interpolate(ease_type type, float from, float to, float t);
};

}  // namespace engine
