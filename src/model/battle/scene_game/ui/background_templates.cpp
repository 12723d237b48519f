/*
 * Turns small tables of themes, layers and species into templates whose builders run only when a
 * template is instantiated. register_all walks the chapters; register_chapter first registers the
 * theme's pieces, then a chapter builder that copies those pieces into scroll layers, adds the
 * extras and hands all of it to a chapter component. Registration and building read the same layer
 * table and form paths with the same helpers, which keeps the two in step. The bridge strips are
 * built directly, without templates.
 */
#include "src/model/battle/scene_game/ui/background_templates.h"

#include <array>
#include <vector>

#include "engine/core/box_collider_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/model/battle/light/light.h"
#include "src/model/battle/scene_game/background.h"
#include "src/model/battle/scene_ingame/buffer_obj.h"
#include "src/model/battle/scene_ingame/buffer_obj_list.h"
#include "src/model/battle/scene_ingame/chapter.h"
#include "src/model/battle/scene_ingame/fish.h"
#include "src/model/battle/scene_ingame/light_ani.h"
#include "src/model/battle/scene_ingame/light_controller.h"
#include "src/model/battle/scene_ingame/moon.h"
#include "src/model/battle/scene_ingame/particle_controller.h"
#include "src/model/battle/scene_ingame/scroll_obj_list.h"
#include "src/model/battle/scene_ingame/scroll_obj_rig.h"
#include "src/model/battle/scene_ingame/scroll_obj_sprite.h"
#include "src/model/battle/vorun_roam/vorun_roam_as.h"
#include "src/model/battle/vorun_roam/vorun_roam_dekoo.h"
#include "src/model/battle/vorun_roam/vorun_roam_demon.h"
#include "src/model/battle/vorun_roam/vorun_roam_moloch.h"
#include "src/model/battle/vorun_roam/vorun_roam_mushroom_blue.h"
#include "src/model/battle/vorun_roam/vorun_roam_night_cat.h"
#include "src/model/battle/vorun_roam/vorun_roam_papu.h"
#include "src/model/battle/vorun_roam/vorun_roam_rugani.h"
#include "src/model/battle/vorun_roam/vorun_roam_slime.h"
#include "src/model/battle/vorun_roam/vorun_roam_snowman.h"
#include "src/model/battle/vorun_roam/vorun_roam_stone_vorun.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/layer_enum.h"

namespace ns_scene_game {

namespace {

using namespace ns_scene_ingame;

// The view is 10 units high (y -5 to 5); the party walks near y -1.5.
struct piece_kind {
  // Joined to the theme to give both the sprite name and the template path, so it must be unique
  // within a theme.
  const char* suffix;
  float width;
  float height;
  const char* layer;
  // A small skeletal animation instead of a sprite.
  const char* rig = nullptr;
};
// One scroll layer of a chapter.
struct layer_kind {
  // Also a key: register_chapter compares it with "bg" and "field" to choose the slot a layer goes
  // into, so renaming one of those here would move it among the ordinary layers.
  const char* name;
  // Height of the layer's object in the chapter. The ground sits at -3.6 with pieces 2.8 high, so
  // pieces drawn about their centre reach from -5.0, the bottom of the view, up to -2.2.
  float y;
  std::vector<piece_kind> pieces;
  // Nonzero only for the sky (0.2) and the clouds (0.6), which are also the two layers that move
  // along with the camera.
  float vel;
  float padding;
  bool is_move_along_camera;
};

// The table is built on the first call and lives until the program ends, so callers may keep
// references into it. Row order is also the order in which a chapter's layers are created.
const std::vector<layer_kind>& layer_kinds() {
  static const std::vector<layer_kind> kinds = {
      {"bg", 0.0f, {{"sky_a", 12.0f, 10.0f, layer_enum::BG}, {"sky_b", 12.0f, 10.0f, layer_enum::BG}}, 0.2f, 0.0f, true},
      {"cloud", 3.4f, {{"cloud_a", 4.0f, 1.2f, layer_enum::CLOUD}, {"cloud_b", 6.0f, 1.6f, layer_enum::CLOUD}}, 0.6f,
       2.5f, true},
      {"hill", 0.2f, {{"hill_a", 7.0f, 3.0f, layer_enum::OBJ_BTM3}, {"hill_b", 5.0f, 2.2f, layer_enum::OBJ_BTM3}}, 0.0f,
       1.0f, false},
      {"bush", -1.9f, {{"bush", 2.0f, 0.8f, layer_enum::OBJ_BTM, "bg_bush"}}, 0.0f, 5.0f, false},
      {"field", -3.6f, {{"field_a", 10.0f, 2.8f, layer_enum::FIELD}, {"field_b", 8.0f, 2.8f, layer_enum::FIELD}}, 0.0f,
       0.0f, false},
  };
  return kinds;
}

// Theme "snow" with suffix "hill_a" gives "snow_hill_a", which piece_path puts into the {0} of
// PIECE_PATH_FORMAT.
std::string piece_name(const std::string& in_theme, const char* in_suffix) { return in_theme + "_" + in_suffix; }
std::string piece_path(const std::string& in_name) {
  return lang_mgr::fill_placeholder(background_templates::PIECE_PATH_FORMAT, 0, in_name);
}

engine::sprite_renderer* add_sprite(engine::game_object& in_obj, const std::string& in_name, float in_width,
                                    float in_height, const char* in_layer) {
  auto* r = in_obj.add_component<engine::sprite_renderer>();
  r->set_sprite(in_name);
  r->set_size({in_width, in_height});
  r->set_sorting_layer_name(in_layer);
  r->set_backdrop(true);  // scenery recedes behind the units, numbers and HUD
  return r;
}

// The mesh and its rig go on a child named "model", which is returned so that the caller can hand
// it to the component that drives it.
engine::game_object* add_model(engine::game_object& in_parent, const std::string& in_rig, const char* in_layer) {
  auto* model = engine::game_object::create("model", &in_parent);
  auto* r = model->add_component<engine::mesh_renderer>();
  r->set_sorting_layer_name(in_layer);
  r->set_backdrop(true);
  model->add_component<engine::rig_animation>(in_rig);
  return model;
}

// The names are compared exactly, so the spelling here has to match the theme column in
// register_all.
bool has_water(const std::string& in_theme) { return in_theme == "dazzle_foreset" || in_theme == "holy_land"; }
bool has_moon(const std::string& in_theme) {
  // "fog" comes from the vorun_fog scenery, the other three from ordinary chapters; the remaining
  // vorun sceneries, "normal" and "snow", get no moon.
  return in_theme == "night_cat" || in_theme == "demon" || in_theme == "mountain" || in_theme == "fog";
}

// The builder runs long after this call has returned, so it captures the name, the kind and the
// flag by value. The pointers inside the copied kind stay valid because the tables fill them with
// string literals.
void register_piece(const std::string& in_theme, const piece_kind& in_kind) {
  const std::string name = piece_name(in_theme, in_kind.suffix);
  // Only the first ground piece of a water theme has a pond; field_b of the same theme stays dry.
  const bool with_fish = has_water(in_theme) && std::string(in_kind.suffix) == "field_a";
  engine::templates::add(piece_path(name), [name, in_kind, with_fish](engine::game_object& root) {
    if (in_kind.rig) {
      auto* piece = root.add_component<scroll_obj_rig>();
      // A rig has no sprite size to read, so the piece's width and height are carried by a box
      // collider instead.
      piece->set_collider(root.add_component<engine::box_collider_2d>(engine::vec2{},
                                                                      engine::vec2{in_kind.width, in_kind.height}));
      piece->set_game_obj_model(add_model(root, in_kind.rig, in_kind.layer));
      return;
    }
    auto* piece = root.add_component<scroll_obj_sprite>();
    piece->set_sprite_renderer(add_sprite(root, name, in_kind.width, in_kind.height, in_kind.layer));
    if (!with_fish) return;
    // A pond in the ground piece, with its fish.
    auto* pond = engine::game_object::create("pond", &root);
    // Relative to the ground piece, so the pond and its fish travel with every copy of that piece.
    pond->transform().set_local_position({1.5f, 0.6f, 0.0f});
    add_sprite(*pond, name + "_pond", 3.0f, 0.8f, layer_enum::FIELD_FRONT);
    auto* f = pond->add_component<fish>();
    f->set_game_obj_model(add_model(*pond, "bg_fish", layer_enum::FIELD_FRONT));
    f->set_dir(fish::dir::RIGHT);
  });
}

// Creates the layer's object, one original of each piece for the list to copy, and the scroll list
// itself. The piece templates must already be registered when this runs.
scroll_obj_list* build_layer(engine::game_object& in_root, const std::string& in_theme, const layer_kind& in_kind) {
  auto* obj = engine::game_object::create(in_kind.name, &in_root);
  obj->transform().set_local_position({0.0f, in_kind.y, 0.0f});
  auto* holder = engine::game_object::create("prefab", obj);
  // Switched off before anything is put under it, so the originals do not appear in the scene
  // beside their copies.
  holder->set_active(false);
  std::vector<scroll_obj_abstract*> prefabs;
  for (const piece_kind& p : in_kind.pieces) {
    engine::game_object* made = engine::templates::instantiate(piece_path(piece_name(in_theme, p.suffix)), holder);
    // A piece that could not be instantiated keeps its place as a null entry, so the list stays in
    // the same order and length as the pieces in the table.
    prefabs.push_back(made ? made->get_component<scroll_obj_abstract>() : nullptr);
  }
  auto* layer = obj->add_component<scroll_obj_list>();
  layer->set_prefab_items(prefabs);
  layer->set_vel(in_kind.vel);
  layer->set_padding_x(in_kind.padding);
  layer->set_is_move_along_camera(in_kind.is_move_along_camera);
  return layer;
}

// Gives every species a maker with the same plain signature, so that a table of function pointers
// can choose the component type from a string.
template <class Species>
ns_vorun_roam::vorun_roam* make_vorun(engine::game_object& in_obj) {
  return in_obj.add_component<Species>();
}

// Finds the species by exact name and builds its object, walking area and model. An unknown name
// creates nothing and returns null.
ns_vorun_roam::vorun_roam* build_vorun(engine::game_object& in_root, const std::string& in_species) {
  using maker = ns_vorun_roam::vorun_roam* (*)(engine::game_object&);
  struct row {
    const char* species;
    maker make;
  };
  static const std::array<row, 11> rows = {{
      {"as", &make_vorun<ns_vorun_roam::vorun_roam_as>},
      {"dekoo", &make_vorun<ns_vorun_roam::vorun_roam_dekoo>},
      {"demon", &make_vorun<ns_vorun_roam::vorun_roam_demon>},
      {"moloch", &make_vorun<ns_vorun_roam::vorun_roam_moloch>},
      {"mushroom_blue", &make_vorun<ns_vorun_roam::vorun_roam_mushroom_blue>},
      {"night_cat", &make_vorun<ns_vorun_roam::vorun_roam_night_cat>},
      {"papu", &make_vorun<ns_vorun_roam::vorun_roam_papu>},
      {"rugani", &make_vorun<ns_vorun_roam::vorun_roam_rugani>},
      {"snowman", &make_vorun<ns_vorun_roam::vorun_roam_snowman>},
      {"stone_vorun", &make_vorun<ns_vorun_roam::vorun_roam_stone_vorun>},
      {"slime", &make_vorun<ns_vorun_roam::vorun_roam_slime>},
  }};
  for (const row& r : rows) {
    if (in_species != r.species) continue;
    auto* obj = engine::game_object::create("vorun", &in_root);
    obj->transform().set_local_position({0.0f, -0.4f, 0.0f});
    // The 2 by 2 area is a child under the shared RECT_NAME and exists before the species
    // component is added to the parent.
    auto* rect = engine::game_object::create(ns_vorun_roam::vorun_roam::RECT_NAME, obj);
    rect->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 0.0f}, engine::vec2{2.0f, 2.0f});
    ns_vorun_roam::vorun_roam* v = r.make(*obj);
    v->set_game_obj_model(add_model(*obj, std::string("bg_vorun_") + r.species, layer_enum::OBJ_BTM2));
    v->set_vel(0.4f);
    v->set_default_dir(ns_vorun_roam::vorun_roam::dir::LEFT);
    return v;
  }
  return nullptr;
}

engine::game_object* build_lights(engine::game_object& in_root) {
  auto* group = engine::game_object::create("light", &in_root);
  group->add_component<ns_light::light>();
  group->add_component<light_controller>();
  for (int i = 0; i < 2; ++i) {
    auto* glow = engine::game_object::create("glow", group);
    // The two glows stand at x = -4 (i = 0) and x = 4 (i = 1), evenly about the centre.
    glow->transform().set_local_position({-4.0f + 8.0f * static_cast<float>(i), 2.0f, 0.0f});
    auto* l = glow->add_component<engine::light>();
    auto* a = glow->add_component<light_ani>();
    a->set_light(l);
    a->set_sweep(0.5f, 1.5f, 2.0f);
  }
  return group;
}

particle_controller* build_particles(engine::game_object& in_root) {
  auto* group = engine::game_object::create("particle", &in_root);
  auto* emitter = engine::game_object::create("dust", group);
  emitter->transform().set_local_position({0.0f, 1.0f, 0.0f});
  auto* p = emitter->add_component<engine::particle_system>();
  p->set_loop(true);
  // The emitter does not start by itself; it is handed to the particle_controller below.
  p->set_play_on_awake(false);
  p->set_start_lifetime(3.0f);
  p->set_start_size(0.15f);
  auto* c = group->add_component<particle_controller>();
  c->set_items({p});
  return c;
}

// One chapter: theme names its pieces; species its roaming vorun ("" for none).
void register_chapter(const std::string& in_name, const std::string& in_theme, const std::string& in_species,
                      bool in_is_vorun) {
  for (const layer_kind& k : layer_kinds()) {
    // Two chapters may share a theme: chapter_snow and vorun_snow both use "snow", so those piece
    // paths are added twice, with equal builders.
    for (const piece_kind& p : k.pieces) register_piece(in_theme, p);
  }
  register_piece(in_theme, {"moon", 1.5f, 1.5f, layer_enum::CLOUD_BTM});
  engine::templates::add(lang_mgr::fill_placeholder(background::PATH_FORMAT, 0, in_name),
                         [in_theme, in_species, in_is_vorun](engine::game_object& root) {
                           chapter::parts parts;
                           for (const layer_kind& k : layer_kinds()) {
                             const std::string n = k.name;
                             // A vorun fight's scenery has no walking ground of its own.
                             if (in_is_vorun && n == "field") continue;
                             scroll_obj_list* layer = build_layer(root, in_theme, k);
                             // The sky and the ground have slots of their own; the rest go into
                             // layers in table order: cloud, hill, bush. In a vorun fight
                             // parts.field is never assigned here.
                             if (n == "bg") {
                               parts.bg = layer;
                             } else if (n == "field") {
                               parts.field = layer;
                             } else {
                               parts.layers.push_back(layer);
                             }
                           }
                           if (has_moon(in_theme)) {
                             auto* obj = engine::game_object::create("moon", &root);
                             obj->transform().set_local_position({0.0f, 3.6f, 0.0f});
                             add_sprite(*obj, piece_name(in_theme, "moon"), 1.5f, 1.5f, layer_enum::CLOUD_BTM);
                             parts.obj_list.push_back(obj->add_component<moon>());
                           }
                           // The species is empty for chapter_mountain and for the three vorun
                           // sceneries, which therefore build no roaming vorun.
                           if (!in_species.empty()) parts.vorun = build_vorun(root, in_species);
                           parts.particle = build_particles(root);
                           parts.game_obj_light = build_lights(root);
                           parts.is_vorun = in_is_vorun;
                           // Added last, when the parts are complete, so the chapter gets its
                           // layers, followers and groups in one call.
                           root.add_component<chapter>()->set_parts(parts);
                         });
}

// Lays out one strip and returns it through out_strip. Pieces are numbered from 0 and the object
// name doubles as the sprite name: "bridge" with three widths makes bridge_0, bridge_1 and
// bridge_2. Each is 10 high, the full height of the view.
void build_strip(engine::game_object& in_parent, const char* in_name, const std::vector<float>& in_widths,
                 background::buffer_obj_list*& out_strip) {
  auto* obj = engine::game_object::create(in_name, &in_parent);
  std::vector<buffer_obj*> items;
  int i = 0;
  for (float w : in_widths) {
    auto* piece = engine::game_object::create(std::string(in_name) + "_" + std::to_string(i++), obj);
    auto* b = piece->add_component<buffer_obj>();
    b->set_sprite_renderer(add_sprite(*piece, piece->name(), w, 10.0f, layer_enum::BG_BUFFER));
    items.push_back(b);
  }
  out_strip = obj->add_component<buffer_obj_list>();
  out_strip->set_items(items);
}

}  // namespace

void background_templates::register_all() {
  struct row {
    const char* name;
    const char* theme;
    const char* species;
  };
  static const std::array<row, 12> chapters = {{
      {"chapter_stonia", "stonia", "stone_vorun"},
      {"chapter_slime", "slime", "slime"},
      {"chapter_night_cat", "night_cat", "night_cat"},
      {"chapter_demon", "demon", "demon"},
      {"chapter_holy_land", "holy_land", "papu"},
      {"chapter_dazzle_foreset", "dazzle_foreset", "rugani"},
      {"chapter_snow", "snow", "snowman"},
      {"chapter_ruin_city", "ruin_city", "as"},
      {"chapter_dekoo", "dekoo", "dekoo"},
      {"chapter_mushroom", "mushroom", "mushroom_blue"},
      {"chapter_moloch", "moloch", "moloch"},
      {"chapter_mountain", "mountain", ""},
  }};
  for (const row& r : chapters) register_chapter(r.name, r.theme, r.species, false);
  for (const char* name : {"vorun_fog", "vorun_normal", "vorun_snow"}) {
    const std::string n = name;
    // substr(6) drops the "vorun_" prefix, so "vorun_fog" has the theme "fog". A name added to
    // this list needs the same six-character prefix, or its theme is cut wrongly.
    register_chapter(n, n.substr(6), "", true);
  }
}

// Opens the file-local build_strip to other scenes; the strip is returned and not set on any
// background.
ns_scene_ingame::buffer_obj_list* background_templates::make_strip(engine::game_object& in_parent, const char* in_name,
                                                                   const std::vector<float>& in_widths) {
  background::buffer_obj_list* strip = nullptr;
  build_strip(in_parent, in_name, in_widths, strip);
  return strip;
}

void background_templates::build_strips(background& in_background) {
  background::buffer_obj_list* strip = nullptr;
  background::buffer_obj_list* enter = nullptr;
  background::buffer_obj_list* exit = nullptr;
  build_strip(in_background.game_obj(), "bridge", {10.0f, 10.0f, 6.0f}, strip);
  build_strip(in_background.game_obj(), "bridge_vorun_enter", {6.0f, 12.0f, 6.0f}, enter);
  build_strip(in_background.game_obj(), "bridge_vorun_exit", {6.0f, 12.0f, 6.0f}, exit);
  // Set together once all three exist. The ordinary strip is 26 wide in total (10 + 10 + 6), the
  // enter and exit strips 24 each (6 + 12 + 6).
  in_background.set_buffers(strip, enter, exit);
}

}  // namespace ns_scene_game
