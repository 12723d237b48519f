/*
 * Walks the scene's object tree and turns what is visible into a back-to-front list of draw items,
 * with flat coloured shapes standing for pictures and rigs. build runs one walker over the roots;
 * walk hands each child a copy of its context (projection, sort key, alpha, clip), so a change
 * made at a node reaches its descendants only. Items enter through add, which stores the item in
 * scratch_ and its key and index in keys_. build then sorts the keys alone and moves the items out
 * in that order.
 */
#include "engine/window/frame_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/core/kind_cache.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig_animation.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/window/placeholder.h"

namespace engine {

namespace {

// Bits, because one component can be several things at once: an outline derives from shadow and so
// carries both bits, which effects relies on.
enum kind_flags : unsigned {
  k_canvas = 1,
  k_group = 2,
  k_mask = 4,
  k_image = 8,
  k_text = 16,
  k_rig_graphic = 32,
  k_sprite = 64,
  k_rig = 128,
  k_particles = 256,
  k_renderer = 512,
  k_shadow = 1024,
  k_outline = 2048,
};

// What a component is to the drawing.
unsigned kind_of(const component* c) {
  // The tests look at the component's type and never at its state, so callers still check alive
  // and enabled themselves.
  return cached_kind(*c, [](const component& x) {
    unsigned k = 0;
    if (dynamic_cast<const ui::canvas*>(&x)) k |= k_canvas;
    if (dynamic_cast<const ui::canvas_group*>(&x)) k |= k_group;
    if (dynamic_cast<const ui::rect_mask_2d*>(&x)) k |= k_mask;
    if (dynamic_cast<const ui::image*>(&x)) k |= k_image;
    if (dynamic_cast<const ui::text*>(&x)) k |= k_text;
    if (dynamic_cast<const rig_graphic*>(&x)) k |= k_rig_graphic;
    if (dynamic_cast<const sprite_renderer*>(&x)) k |= k_sprite;
    if (dynamic_cast<const rig_animation*>(&x)) k |= k_rig;
    if (dynamic_cast<const particle_system*>(&x)) k |= k_particles;
    if (dynamic_cast<const renderer*>(&x)) k |= k_renderer;
    if (dynamic_cast<const ui::shadow*>(&x)) k |= k_shadow;
    if (dynamic_cast<const ui::outline*>(&x)) k |= k_outline;
    return k;
  });
}

// World (or canvas world) points to window pixels: an orthographic camera without rotation is
// a scale and an offset per axis; y turns to point down.
struct projector {
  // Pixel x is ax * x + bx; y is scaled the same way and then subtracted from height, the window's
  // height in pixels.
  float ax = 1.0f, bx = 0.0f, ay = 1.0f, by = 0.0f, height = 0.0f;

  vec2 operator()(vec3 w) const { return {ax * w.x + bx, height - (ay * w.y + by)}; }

  static projector overlay(float h) { return {1.0f, 0.0f, 1.0f, 0.0f, h}; }
  static projector through(const camera& cam, float h) {
    // Fits the camera's world rectangle onto its pixel rectangle. With world x from -8 to 8 and
    // pixels 0 to 1280, ax is 80 and bx is 0 + 8 * 80 = 640, so world x 0 lands at 640. An empty
    // world rectangle gives a scale of 0 instead of a division by zero.
    const rect r = cam.world_rect();
    const rect p = cam.pixel_rect();
    projector pr;
    pr.height = h;
    pr.ax = r.width != 0.0f ? p.width / r.width : 0.0f;
    pr.bx = p.x - r.x * pr.ax;
    pr.ay = r.height != 0.0f ? p.height / r.height : 0.0f;
    pr.by = p.y - r.y * pr.ay;
    return pr;
  }
};

color multiply(color a, color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Alpha is kept; k below 1 darkens (rims and bands), above 1 lightens (the notches).
color shade(color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// A backdrop's colour: most of the way to the sky behind it, so it recedes.
color recede(color c, color sky) {
  // A channel of 0.2 before a sky of 1.0 becomes 0.2 + 0.8 * 0.7 = 0.76.
  constexpr float k = 0.7f;
  return {c.r + (sky.r - c.r) * k, c.g + (sky.g - c.g) * k, c.b + (sky.b - c.b) * k, c.a};
}
// The luma weights add up to 1, so white stays white and brightness is kept.
color grey(color c) {
  const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {l, l, l, c.a};
}
// One step of an 8-bit alpha channel; anything at or below it is not worth an item.
constexpr float invisible = 1.0f / 255.0f;

// The upright box around a quad that may be rotated or mirrored, hence the search over its
// corners.
rect bounds(const std::array<vec2, 4>& q) {
  float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
  for (const vec2& p : q) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return rect::min_max(x0, y0, x1, y1);
}

rect intersect(const rect& a, const rect& b) {
  const float x0 = std::max(a.x_min(), b.x_min());
  const float y0 = std::max(a.y_min(), b.y_min());
  // The far edges never fall below the near ones, so rectangles that miss each other give an empty
  // one: 0..10 with 20..30 gives x0 = 20 and x1 = max(20, 10) = 20.
  const float x1 = std::max(x0, std::min(a.x_max(), b.x_max()));
  const float y1 = std::max(y0, std::min(a.y_max(), b.y_max()));
  return rect::min_max(x0, y0, x1, y1);
}

// A point of the quad (tl, tr, br, bl) at u across and v up from its bottom left.
vec2 quad_point(const std::array<vec2, 4>& q, float u, float v) { return q[3] + (q[2] - q[3]) * u + (q[0] - q[3]) * v; }

// Cuts along the quad's own edges, so it also works when rotated. v runs up, so v1 is the top
// edge, and the result keeps the corner order top left, top right, bottom right, bottom left.
std::array<vec2, 4> sub_quad(const std::array<vec2, 4>& q, float u0, float v0, float u1, float v1) {
  return {quad_point(q, u0, v1), quad_point(q, u1, v1), quad_point(q, u1, v0), quad_point(q, u0, v0)};
}

// Where a ray from c (inside the unit square) at `degrees` leaves the square.
vec2 square_exit(vec2 c, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  const float dx = std::cos(a);
  const float dy = std::sin(a);
  // The nearest side in the ray's direction wins: from (0.5, 0.5) at 0 degrees t is 0.5 and the
  // exit is (1, 0.5). The 1e-6 margins do more than avoid dividing by nearly zero. From the corner
  // (0, 0) at 90 degrees, rounding can leave a tiny negative cosine, which would give t = 0 and
  // pull the point back to the corner.
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  if (t > 1e8f) t = 0.0f;
  return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

// The radial fill of an image as a fan in (u, v): centre, then the edge from the start angle
// through the swept part.
std::vector<vec2> radial_fan(ui::fill_method m, int origin, bool clockwise, float amount) {
  vec2 centre{0.5f, 0.5f};
  float start = 0.0f;
  float range = 360.0f;
  // Brings any origin into 0..3, negative ones too: -1 gives (-1 + 4) % 4 = 3.
  const int o = ((origin % 4) + 4) % 4;
  if (m == ui::fill_method::radial90) {
    // Corners in the order bottom left, top left, top right, bottom right. base is the angle at
    // which the quarter facing into the square begins, counterclockwise; a clockwise fill starts
    // at the quarter's other end and sweeps back.
    static constexpr vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr float base[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    centre = corners[o];
    range = 90.0f;
    start = clockwise ? base[o] + 90.0f : base[o];
  } else if (m == ui::fill_method::radial180) {
    // Middles of the bottom, left, top and right edges, with base as the start of the half turn
    // that faces inwards.
    static constexpr vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static constexpr float base[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    centre = edges[o];
    range = 180.0f;
    start = clockwise ? base[o] + 180.0f : base[o];
  } else {
    static constexpr float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    start = starts[o];
  }
  // Angles grow counterclockwise, so a clockwise fill has a negative sweep.
  const float sweep = (clockwise ? -1.0f : 1.0f) * range * amount;
  // Steps of at most 6 degrees, and never fewer than two: a half-filled full circle sweeps 180
  // degrees in 30 steps, which makes 31 edge points and the centre.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 6.0f)));
  std::vector<vec2> fan;
  fan.reserve(static_cast<std::size_t>(steps) + 2);
  fan.push_back(centre);
  for (int i = 0; i <= steps; ++i)
    fan.push_back(square_exit(centre, start + sweep * static_cast<float>(i) / static_cast<float>(steps)));
  return fan;
}

// A stable number from an id and an index, 0..1.
float unit_hash(std::int64_t id, int i) {
  // The same id and index give the same number in every frame, so a particle keeps its direction
  // and phase without any stored state.
  std::uint64_t x =
      static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(i) * 0xBF58476D1CE4E5B9ull;
  x ^= x >> 31;
  x *= 0x94D049BB133111EBull;
  x ^= x >> 29;
  // The top 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
  return static_cast<float>(x >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace

// The state of a single build: it holds references into the builder and its scratch list and must
// not outlive the call.
struct frame_builder::walker {
  // What a subtree inherits from above.
  struct context {
    // False until a canvas is met on the way down; images, texts and rig graphics outside one are
    // not drawn.
    bool in_canvas = false;
    sort_key key;
    // Used for what a canvas holds; sprites and rigs in the world go through world_proj instead.
    projector proj;
    // The fade gathered from canvas groups. It applies to canvas content only.
    float alpha = 1.0f;
    bool clipped = false;
    // In window pixels, and meaningful only while clipped is set.
    rect clip;
  };

  frame_builder& fb;
  std::vector<draw_item>& items;
  float screen_h;
  const camera* main_cam;
  projector world_proj;
  // One counter for items and canvas batches alike, rising in walk order.
  std::int64_t seq = 0;

  void add(draw_item&& it, const sort_key& k, const context& ctx) {
    sort_key kk = k;
    // Unique and rising, so items with otherwise equal keys draw in the order they were added.
    kk.item = seq++;
    it.clipped = ctx.clipped;
    it.clip = ctx.clip;
    // Recorded before the push, while items.size() is still the index this item will get.
    fb.keys_.emplace_back(kk, items.size());
    items.push_back(std::move(it));
  }

  sort_key world_key(const renderer* r, const game_object& o) const {
    sort_key k;
    if (r) {
      k.layer = r->sorting_layer_index();
      k.order = r->sorting_order();
    } else {
      k.layer = sorting_layers::count();  // effects without a renderer draw over the world
    }
    // Depth relative to the main camera along z; build draws larger values first, so what lies
    // further along z goes behind.
    k.distance = o.transform().position().z - (main_cam ? main_cam->transform().position().z : 0.0f);
    return k;
  }

  std::array<vec2, 4> rect_quad(const ui::rect_transform& rt, const projector& p) const {
    const auto c = rt.world_corners();  // bottom left, top left, top right, bottom right
    return {p(c[1]), p(c[2]), p(c[3]), p(c[0])};
  }

  // Window pixels per local unit of an object (its world scale through the projection).
  static float pixels_per_unit(const engine::transform& t, const projector& p) {
    // Measured as the projected length of a step along local y, so rotation does not change it;
    // the x scale plays no part.
    const vec2 a = p(t.transform_point({0, 0, 0}));
    const vec2 b = p(t.transform_point({0, 1, 0}));
    return vec2::distance(a, b);
  }

  static std::string short_label(std::string_view name) { return placeholder::label_for(name); }

  static float label_size(const std::array<vec2, 4>& q, std::size_t chars) {
    const rect b = bounds(q);
    // For a 100 by 40 quad and 5 characters, height allows 12.8 px and width 100 / 3.1 = 32 px, so
    // the label gets 12.8. Without characters only the height counts.
    const float by_height = b.height * 0.32f;
    const float by_width = chars ? b.width / (static_cast<float>(chars) * 0.62f) : by_height;
    return std::clamp(std::min(by_height, by_width), 0.0f, 18.0f);
  }

  // Whether a picture without art carries its object's name: nothing inside it reads already (no
  // text with words on it or below it), it is not a fill of a bar, and it is not a cover of most
  // of the screen (a dimmer, a page's ground).
  static bool names_itself(const ui::image& img, const game_object& o, const std::array<vec2, 4>& q) {
    if (img.type() == ui::image_type::filled) return false;
    const rect b = bounds(q);
    const float screen_area = static_cast<float>(screen::width()) * static_cast<float>(screen::height());
    if (b.width * b.height > 0.5f * screen_area) return false;
    for (const ui::text* t : o.get_components_in_children<ui::text>(false)) {
      if (!t->get_text().empty()) return false;
    }
    return true;
  }

  // Expects the item's final quad and fill, since the size and the label's alpha come from them;
  // callers cut or shrink the quad first.
  void place_label(draw_item& it, std::string text) {
    std::size_t widest = 0, line = 0;
    for (const char ch : text) {
      if (ch == '\n') {
        line = 0;
        continue;
      }
      // UTF-8 continuation bytes are skipped, so a three-byte Hangul syllable counts as one
      // character.
      if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) widest = std::max(widest, ++line);
    }
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    float px = label_size(it.quad, widest);
    // Each line takes 1.3 times the font size: two lines in a height of 40 allow 40 / 2.6, about
    // 15 px.
    px = std::min(px, bounds(it.quad).height / (static_cast<float>(lines) * 1.3f));
    if (px < 8.0f) return;  // too small to read: the shape alone
    it.label = std::move(text);
    it.label_px = px;
    it.label_color = color(1.0f, 1.0f, 1.0f, std::min(1.0f, it.fill.a * 1.2f));
  }

  // Shadows and outlines of a graphic, drawn before it: copies at their offsets.
  void effects(const game_object& o, const draw_item& base, float ppu, float graphic_alpha, const sort_key& key,
               const context& ctx) {
    // Has to run before the graphic itself is added. The copies share its key, so only their lower
    // item numbers put them underneath.
    for (const auto& c : o.components()) {
      if (!c->alive() || !c->is_active_and_enabled() || !(kind_of(c.get()) & k_shadow)) continue;
      const auto* s = static_cast<const ui::shadow*>(c.get());
      color ec = s->effect_color();
      // graphic_alpha already contains the inherited fade, so either branch applies ctx.alpha
      // exactly once.
      ec.a *= s->use_graphic_alpha() ? graphic_alpha : ctx.alpha;
      if (ec.a <= invisible) continue;
      std::vector<vec2> offsets;
      if (kind_of(c.get()) & k_outline) {
        for (const vec2 d : static_cast<const ui::outline*>(s)->offsets()) offsets.push_back(d);
      } else {
        offsets.push_back(s->effect_distance());
      }
      for (const vec2 d : offsets) {
        draw_item copy = base;
        // Effect distances have y up while window pixels have y down: (1, -1) at 2 pixels per unit
        // shifts the copy by (2, 2), to the right and down.
        const vec2 shift{d.x * ppu, -d.y * ppu};
        for (vec2& p : copy.quad) p += shift;
        for (vec2& p : copy.fan) p += shift;
        // A copy is a silhouette in a single colour, so it carries neither label nor rim.
        copy.label.clear();
        copy.edge = color::clear();
        if (copy.kind == draw_kind::text) {
          copy.text_color = ec;
          copy.plain_color = true;
        } else {
          copy.fill = ec;
        }
        add(std::move(copy), key, ctx);
      }
    }
  }

  // The steps build on each other: the quad is fitted to the sprite's aspect, then cut to the fill
  // amount, and only then copied for the effects, framed, labelled and added.
  void draw_image(ui::image& img, game_object& o, const context& ctx) {
    auto* rt = o.get_component<ui::rect_transform>();
    if (!rt) return;
    color c = img.drawn_color();
    c.a *= ctx.alpha;
    if (c.a <= invisible) return;
    if (const auto& m = img.custom_material();
        m && m->shader() && m->shader()->name().find("gray") != std::string::npos) {
      c = grey(c);
    }
    const auto& spr = img.get_sprite();
    const color fill = multiply(placeholder::color_for(spr ? spr->name() : o.name()), c);
    std::array<vec2, 4> q = rect_quad(*rt, ctx.proj);
    const float graphic_alpha = img.drawn_color().a * ctx.alpha;
    const float ppu = pixels_per_unit(o.transform(), ctx.proj);

    // Shrinks the longer direction around the centre. A square sprite in a 200 by 100 quad gives f
    // = 100 * 1 / 200 = 0.5, so u runs from 0.25 to 0.75.
    if (spr && img.preserve_aspect() && spr->size().x > 0 && spr->size().y > 0) {
      const float w = vec2::distance(q[0], q[1]);
      const float h = vec2::distance(q[0], q[3]);
      const float want = spr->size().x / spr->size().y;
      if (w > 0 && h > 0) {
        if (w / h > want) {
          const float f = (h * want) / w;
          q = sub_quad(q, 0.5f - f * 0.5f, 0.0f, 0.5f + f * 0.5f, 1.0f);
        } else {
          const float f = (w / want) / h;
          q = sub_quad(q, 0.0f, 0.5f - f * 0.5f, 1.0f, 0.5f + f * 0.5f);
        }
      }
    }

    draw_item it;
    it.kind = draw_kind::shape;
    it.quad = q;
    it.fill = fill;
    if (img.type() == ui::image_type::filled) {
      const float a = img.fill_amount();
      // An empty fill draws nothing at all, its shadows included.
      if (a <= 0.0f) return;
      const int origin = img.fill_origin();
      switch (img.get_fill_method()) {
        case ui::fill_method::horizontal:
          // Origin 1 fills from the right, others from the left: an amount of 0.3 covers u 0.7..1
          // or 0..0.3. The vertical case does the same from the top or the bottom.
          it.quad = origin == 1 ? sub_quad(q, 1.0f - a, 0.0f, 1.0f, 1.0f) : sub_quad(q, 0.0f, 0.0f, a, 1.0f);
          break;
        case ui::fill_method::vertical:
          it.quad = origin == 1 ? sub_quad(q, 0.0f, 1.0f - a, 1.0f, 1.0f) : sub_quad(q, 0.0f, 0.0f, 1.0f, a);
          break;
        default:
          // A full radial fill stays a plain quad, since an empty fan means that the quad is
          // drawn. With a fan, the quad stays whole and still places the label.
          if (a < 1.0f) {
            for (const vec2 uv : radial_fan(img.get_fill_method(), origin, img.fill_clockwise(), a)) {
              it.fan.push_back(quad_point(q, uv.x, uv.y));
            }
          }
          break;
      }
    } else {
      it.edge = shade(fill, 0.6f);
    }
    // After the fill cut, so that shadows take the visible shape, and before anything of the image
    // is added.
    effects(o, it, ppu, graphic_alpha, ctx.key, ctx);

    if (img.type() == ui::image_type::sliced) {
      // The frame of a nine-sliced panel as a darker band, the centre inside it.
      draw_item frame = it;
      frame.fill = shade(fill, 0.7f);
      add(std::move(frame), ctx.key, ctx);
      const rect b = bounds(q);
      // A 200 by 50 panel gets a band of 50 * 0.12 = 6 px, which insets u by 0.03 and v by 0.12.
      const float band = std::clamp(std::min(b.width, b.height) * 0.12f, 2.0f, 10.0f);
      // At least 1, so a collapsed quad cannot cause a division by zero below.
      const float w = std::max(1.0f, vec2::distance(q[0], q[1]));
      const float h = std::max(1.0f, vec2::distance(q[0], q[3]));
      // The limits at 0.5 keep the centre of a tiny panel from turning inside out; it shrinks to a
      // line or a point instead.
      it.quad = sub_quad(q, std::min(0.5f, band / w), std::min(0.5f, band / h), std::max(0.5f, 1.0f - band / w),
                         std::max(0.5f, 1.0f - band / h));
      // The frame added above already carries the rim.
      it.edge = color::clear();
    }
    if (spr) {
      place_label(it, short_label(spr->name()));
    } else if (names_itself(img, o, q)) {
      place_label(it, short_label(o.name()));
    }
    add(std::move(it), ctx.key, ctx);

    if (img.type() == ui::image_type::tiled && spr && spr->size().x > 0 && spr->size().y > 0) {
      // Tiles per axis in the rect's own units, fractions allowed: a width of 250 over a sprite of
      // 100 gives 2.5 columns and lines at u = 0.4 and 0.8. The outer edges get no line, and an
      // axis has at most 63.
      const float cols = rt->size().x / spr->size().x;
      const float rows = rt->size().y / spr->size().y;
      draw_item grid;
      grid.kind = draw_kind::lines;
      grid.fill = shade(fill, 0.6f);
      grid.point_px = 1.0f;
      for (int i = 1; i < std::min(64.0f, cols); ++i) {
        const float u = static_cast<float>(i) / cols;
        grid.points.push_back(quad_point(q, u, 0.0f));
        grid.points.push_back(quad_point(q, u, 1.0f));
      }
      for (int i = 1; i < std::min(64.0f, rows); ++i) {
        const float v = static_cast<float>(i) / rows;
        grid.points.push_back(quad_point(q, 0.0f, v));
        grid.points.push_back(quad_point(q, 1.0f, v));
      }
      if (!grid.points.empty()) add(std::move(grid), ctx.key, ctx);
    }
  }

  void draw_text(ui::text& t, game_object& o, const context& ctx) {
    auto* rt = o.get_component<ui::rect_transform>();
    if (!rt) return;
    color c = t.drawn_color();
    c.a *= ctx.alpha;
    if (c.a <= invisible || t.get_text().empty()) return;
    const float ppu = pixels_per_unit(o.transform(), ctx.proj);
    draw_item it;
    it.kind = draw_kind::text;
    // Font sizes are in canvas units; ppu turns them into pixels, so text scales with its object
    // and its canvas.
    it.font_px = static_cast<float>(t.drawn_font_size()) * ppu;
    it.unit_px = ppu;
    if (it.font_px < 1.0f) return;
    it.quad = rect_quad(*rt, ctx.proj);
    it.runs = t.runs();
    it.text_color = c;
    it.alignment = t.alignment();
    it.style = t.style();
    it.line_spacing = t.line_spacing();
    // c.a already includes the inherited fade, as effects expects of its graphic alpha.
    effects(o, it, ppu, c.a, ctx.key, ctx);
    add(std::move(it), ctx.key, ctx);
  }

  // A rig stand-in's figure: a box over its bones in a colour from the model, the bones and
  // their links, a notch on the side it faces, and the model's and the animation's names.
  void draw_figure(const rig_skeleton* sk, const rig_state* st, const std::string& model, const engine::transform& t,
                   const projector& p, color tint, const sort_key& key, const context& ctx, bool backdrop = false) {
    if (!sk || tint.a <= invisible) return;
    const auto& bones = sk->data()->bones();
    // Starting extents, so a rig without bones still gets a box 0.6 wide around its origin.
    float x0 = -0.3f, x1 = 0.3f, y0 = 0.0f, y1 = 0.0f;
    std::vector<vec2> rest;
    rest.reserve(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
      // Positions come from the live skeleton, looked up by name. A bone not found there counts as
      // the origin, which keeps rest index for index in step with bones.
      const rig_bone* b = sk->find_bone(bones[i].name);
      const vec2 pos = b ? b->position : vec2{};
      rest.push_back(pos);
      x0 = std::min(x0, pos.x - 0.1f);
      x1 = std::max(x1, pos.x + 0.1f);
      y0 = std::min(y0, pos.y);
      y1 = std::max(y1, pos.y);
    }
    // Half a unit of headroom over the highest bone, and a top of at least 1: a highest bone at
    // 1.8 gives 2.3.
    y1 = std::max(y1 + 0.5f, 1.0f);
    const float sx = sk->scale_x();
    const float sy = sk->scale_y();
    // The skeleton's own scale is applied before the object's transform, so a negative scale_x
    // mirrors box, notch and bones together.
    auto to_px = [&](vec2 s) { return p(t.transform_point({s.x * sx, s.y * sy, 0.0f})); };
    color fill = multiply(placeholder::color_for(model), multiply(sk->get_color(), tint));
    if (fill.a <= invisible) return;
    if (backdrop) fill = recede(fill, frame_builder::background());

    draw_item box;
    box.quad = {to_px({x0, y1}), to_px({x1, y1}), to_px({x1, y0}), to_px({x0, y0})};
    // Mirroring has swapped left and right; swapping the corners back restores the top-left-first
    // order that draw_item asks for.
    if (sx < 0) box.quad = {box.quad[1], box.quad[0], box.quad[3], box.quad[2]};
    box.fill = fill;
    if (backdrop) {
      // Scenery: the shape alone.
      add(std::move(box), key, ctx);
      return;
    }
    box.edge = shade(fill, 0.6f);
    std::string anim;
    if (st) {
      // Without a state, or with nothing playing on track 0, the label is the model's name alone.
      if (const auto cur = st->current(0)) anim = cur->animation_name();
    }
    const std::string label = placeholder::label_for(model, 12) + (anim.empty() ? "" : "\n" + anim);
    place_label(box, label);
    add(std::move(box), key, ctx);

    const float h = y1 - y0;
    draw_item notch;
    notch.fill = shade(fill, 1.35f);
    notch.fill.a = fill.a;
    // A small triangle on the x1 side, between 55 and 65 percent of the height. It goes through
    // to_px, so it changes sides when the rig is mirrored.
    notch.fan = {to_px({x1, y0 + h * 0.55f}), to_px({x1 + 0.15f, y0 + h * 0.6f}), to_px({x1, y0 + h * 0.65f})};
    add(std::move(notch), key, ctx);

    if (!bones.empty()) {
      draw_item links;
      links.kind = draw_kind::lines;
      links.fill = color(1.0f, 1.0f, 1.0f, 0.7f * fill.a);
      links.point_px = 2.0f;
      draw_item joints;
      joints.kind = draw_kind::points;
      joints.fill = color(1.0f, 0.95f, 0.6f, fill.a);
      joints.point_px = 5.0f;
      for (std::size_t i = 0; i < bones.size(); ++i) {
        joints.points.push_back(to_px(rest[i]));
        const int parent = bones[i].parent;
        // Links a bone only to a parent listed before it; a negative parent marks a bone without
        // one.
        if (parent >= 0 && static_cast<std::size_t>(parent) < i) {
          links.points.push_back(to_px(rest[static_cast<std::size_t>(parent)]));
          links.points.push_back(to_px(rest[i]));
        }
      }
      if (!links.points.empty()) add(std::move(links), key, ctx);
      // Added after the links, so the joints cover the line ends.
      add(std::move(joints), key, ctx);
    }
  }

  // A particle system as a dozen points drifting out from its object over each lifetime.
  void draw_particles(const particle_system& ps, const game_object& o, const projector& p, const sort_key& key,
                      float alpha, const context& ctx) {
    if (!ps.is_alive(false)) return;
    const float radius = std::max(0.25f, ps.start_size_max());
    const float life = ps.start_lifetime();
    const vec3 centre = o.transform().position();
    const float scale = o.transform().lossy_scale().x;
    draw_item it;
    it.kind = draw_kind::points;
    it.fill = ps.start_color();
    it.fill.a *= alpha;
    if (it.fill.a <= invisible) return;
    const float ppu = std::fabs(p.ax) * std::fabs(scale);
    // About 8 percent of the projected start size, within 3 to 8 px: size 0.5 at 100 pixels per
    // unit gives 4 px.
    it.point_px = std::clamp(ps.start_size_max() * ppu * 0.08f, 3.0f, 8.0f);
    for (int i = 0; i < 12; ++i) {
      const float phase = unit_hash(ps.instance_id(), i);
      // The index shifted by 100 draws a different number from the hash, so direction and phase
      // are unrelated.
      const float angle = unit_hash(ps.instance_id(), i + 100) * 2.0f * std::numbers::pi_v<float>;
      // Each point loops from the centre outwards at its own phase: time 3, lifetime 2 and phase
      // 0.75 give 2.25, so age 0.25. With no lifetime the points stand still at their phases.
      const float age = life > 0.0f ? std::fmod(ps.time() / life + phase, 1.0f) : phase;
      const float r = radius * age * scale;
      it.points.push_back(p({centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r, centre.z}));
    }
    add(std::move(it), key, ctx);
  }

  // ctx is taken by value, so siblings do not see each other's changes. Checking active_self is
  // enough, as an inactive object ends the walk for everything below it.
  void walk(game_object& o, context ctx) {
    if (!o.alive() || !o.active_self()) return;
    // Gathered first, so the passes below are skipped for objects that have nothing for them.
    unsigned kinds = 0;
    for (const auto& c : o.components()) {
      if (c->alive()) kinds |= kind_of(c.get());
    }
    // Canvas and group come before the graphics, because an image on the same object already needs
    // their projection, key and alpha.
    if (kinds & (k_canvas | k_group)) {
      for (const auto& c : o.components()) {
        if (!c->alive()) continue;
        const unsigned k = kind_of(c.get());
        if (k & k_canvas) {
          auto* cv = static_cast<ui::canvas*>(c.get());
          if (!cv->is_active_and_enabled()) return;  // a disabled canvas draws nothing below it
          if (cv->is_root() || cv->override_sorting()) {
            // Done before the position is read for the distance and before any corner below is
            // projected.
            if (cv->is_root()) cv->refresh_placement();
            const camera* view = cv->view_camera();
            ctx.in_canvas = true;
            // A nested canvas that neither is a root nor overrides sorting skips this block and
            // keeps the projection and key it inherited.
            ctx.proj = view ? projector::through(*view, screen_h) : projector::overlay(screen_h);
            ctx.key = sort_key{};
            // Overlay canvases sort after every canvas seen through a camera, whatever their
            // layers and orders.
            ctx.key.group = cv->is_overlay() ? 1 : 0;
            ctx.key.layer = cv->effective_sorting_layer_index();
            ctx.key.order = cv->effective_sorting_order();
            ctx.key.distance = view ? o.transform().position().z - view->transform().position().z : 0.0f;
            // Keeps the items of one canvas together when another has the same layer, order and
            // distance.
            ctx.key.batch = seq++;
          } else if (!ctx.in_canvas) {
            ctx.in_canvas = true;
            ctx.proj = projector::overlay(screen_h);
            ctx.key.batch = seq++;
          }
        }
        if ((k & k_group) && c->is_active_and_enabled()) {
          const auto* g = static_cast<const ui::canvas_group*>(c.get());
          // A group of 0.5 inside a group of 0.5 gives 0.25, or 0.5 when it ignores its parents.
          ctx.alpha = g->ignore_parent_groups() ? g->alpha() : ctx.alpha * g->alpha();
        }
      }
    }
    if (kinds & (k_image | k_text | k_rig_graphic | k_sprite | k_rig | k_particles)) {
      for (const auto& c : o.components()) {
        if (!c->alive() || !c->is_active_and_enabled()) continue;
        const unsigned k = kind_of(c.get());
        // Only canvas content is dropped by a faded-out group; world sprites and rigs below are
        // tested on their own.
        if (ctx.in_canvas && ctx.alpha > invisible) {
          if (k & k_image) draw_image(*static_cast<ui::image*>(c.get()), o, ctx);
          if (k & k_text) draw_text(*static_cast<ui::text*>(c.get()), o, ctx);
          if (k & k_rig_graphic) {
            auto* rg = static_cast<rig_graphic*>(c.get());
            color tint = rg->drawn_color();
            tint.a *= ctx.alpha;
            draw_figure(rg->skeleton(), rg->state(), rg->model(), o.transform(), ctx.proj, tint, ctx.key, ctx);
          }
        }
        if ((k & k_sprite) && main_cam) {
          const auto* sr = static_cast<const sprite_renderer*>(c.get());
          draw_sprite(*sr, o, ctx);
        }
        if ((k & k_rig) && main_cam) {
          const auto* rig = static_cast<const rig_animation*>(c.get());
          const auto* mr = o.get_component<mesh_renderer>();
          // An invisible mesh renderer hides the rig; a rig without a mesh renderer is drawn in
          // plain white tint.
          if (mr && !mr->is_visible()) continue;
          color tint = color::white();
          if (mr && mr->shared_material()) tint = mr->shared_material()->get_color();
          if (mr) tint.a = mr->alpha();
          context world = ctx;
          // The clip comes from canvas masks, so it does not apply to figures placed in the world.
          world.clipped = false;
          draw_figure(rig->skeleton(), rig->state(), rig->model(), o.transform(), world_proj, tint, world_key(mr, o),
                      world, mr && mr->is_backdrop());
        }
        if (k & k_particles) {
          const auto* ps = static_cast<const particle_system*>(c.get());
          // Inside a canvas, particles take its projection, key and fade; outside they need the
          // main camera and sort with the world. Their renderer may be null there, which world_key
          // accepts.
          if (ctx.in_canvas) {
            draw_particles(*ps, o, ctx.proj, ctx.key, ctx.alpha, ctx);
          } else if (main_cam) {
            draw_particles(*ps, o, world_proj, world_key(o.get_component<renderer>(), o), 1.0f, ctx);
          }
        }
      }
    }
    // After the object's own graphics, so a mask clips its descendants and not itself.
    if ((kinds & k_mask) && ctx.in_canvas) {
      for (auto* m : o.get_components<ui::rect_mask_2d>()) {
        if (!m->is_active_and_enabled()) continue;
        if (const auto* rt = o.get_component<ui::rect_transform>()) {
          // The clip is an upright rectangle, so a rotated mask clips to the box around it; nested
          // masks narrow it further.
          const rect r = bounds(rect_quad(*rt, ctx.proj));
          ctx.clip = ctx.clipped ? intersect(ctx.clip, r) : r;
          ctx.clipped = true;
        }
      }
    }
    // Children follow their parent and each other in walk order, which puts later ones on top
    // where keys tie.
    for (engine::transform* child : o.transform().children()) walk(child->game_obj(), ctx);
  }

  void draw_sprite(const sprite_renderer& sr, const game_object& o, const context& ctx) {
    if (!sr.is_visible()) return;
    const color c = sr.get_color();
    if (c.a <= invisible) return;
    const vec2 size = sr.size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const auto& spr = sr.get_sprite();
    const std::string& name = spr ? spr->name() : o.name();
    const bool backdrop = sr.is_backdrop();
    color fill = multiply(placeholder::color_for(name), c);
    if (backdrop) fill = recede(fill, frame_builder::background());
    const engine::transform& t = o.transform();
    // The quad is centred on the object's origin, half the size to each side; the transform then
    // adds rotation and scale.
    const float hx = size.x * 0.5f;
    const float hy = size.y * 0.5f;
    auto px = [&](float x, float y) { return world_proj(t.transform_point({x, y, 0.0f})); };
    context world = ctx;
    // Canvas masks do not clip world sprites.
    world.clipped = false;
    const sort_key key = world_key(&sr, o);
    draw_item it;
    it.quad = {px(-hx, hy), px(hx, hy), px(hx, -hy), px(-hx, -hy)};
    it.fill = fill;
    if (backdrop) {
      add(std::move(it), key, world);
      return;
    }
    it.edge = shade(fill, 0.6f);
    if (spr) place_label(it, short_label(spr->name()));
    add(std::move(it), key, world);
    // The side the picture faces, so flips show.
    const float fx = sr.flip_x() ? -1.0f : 1.0f;
    const float fy = sr.flip_y() ? -1.0f : 1.0f;
    draw_item notch;
    notch.fill = shade(fill, 1.35f);
    notch.fill.a = fill.a;
    // Sits above the middle on the facing side and sticks out by 15 percent of the half width.
    // With half sizes of 1 and flip_x set, its points are (-1, 0.2), (-1.15, 0.35) and (-1, 0.5);
    // flip_y moves it below the middle.
    notch.fan = {px(fx * hx, fy * hy * 0.2f), px(fx * hx * 1.15f, fy * hy * 0.35f), px(fx * hx, fy * hy * 0.5f)};
    add(std::move(notch), key, world);
  }
};

color frame_builder::background() {
  // Made opaque whatever alpha the camera's colour has; backdrops also fade towards this colour.
  if (const camera* c = camera::main()) return c->background_color().with_alpha(1.0f);
  return {0.12f, 0.12f, 0.14f, 1.0f};
}

void frame_builder::build(const app& a, std::vector<draw_item>& out) {
  keys_.clear();
  scratch_.clear();
  const float h = static_cast<float>(screen::height());
  const camera* cam = camera::main();
  // Without a main camera the overlay projection only fills the field, since sprites, rigs and
  // world particles are then skipped.
  walker w{*this, scratch_, h, cam, cam ? projector::through(*cam, h) : projector::overlay(h)};
  for (game_object* root : a.roots()) w.walk(*root, {});
  std::sort(keys_.begin(), keys_.end(), [](const auto& x, const auto& y) {
    const sort_key& p = x.first;
    const sort_key& q = y.first;
    if (p.group != q.group) return p.group < q.group;
    if (p.layer != q.layer) return p.layer < q.layer;
    if (p.order != q.order) return p.order < q.order;
    // The one descending comparison: a distance of 10 is drawn before 5, so nearer things cover
    // farther ones.
    if (p.distance != q.distance) return p.distance > q.distance;
    if (p.batch != q.batch) return p.batch < q.batch;
    // item is unique, so no two keys compare equal and the result does not hang on std::sort,
    // which does not keep the order of equal elements.
    return p.item < q.item;
  });
  out.clear();
  out.reserve(keys_.size());
  // Every index occurs once in keys_, so each item is moved out exactly once; the emptied scratch
  // items are cleared at the next build.
  for (const auto& k : keys_) out.push_back(std::move(scratch_[k.second]));
}

}  // namespace engine
