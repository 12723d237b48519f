// ns_effect::effect_factory: makes effect objects from their templates ("prefab/effect/{0}" with
// the table's file name) over later frames, lays out their model by the row's anchor, places
// them on the target rectangle's show position, plays them and hands them to the effect list.
// Two requests for one template load it twice. Requests under way are listed so that a removal
// can cancel them; a request whose parent is gone when its template arrives is dropped.
// Owned by the effect list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "src/model/battle/objects/effect/effect_enum.h"
#include "src/model/battle/objects/effect/ui/effect_abstract.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/factory_abstract.h"

namespace ns_effect {

class effect_factory : public ns_factory::factory_abstract<effect_abstract*> {
 public:
  static constexpr const char* TAG = "effect.effect_factory";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  explicit effect_factory(complete_callback in_complete_callback)
      : factory_abstract(std::move(in_complete_callback)) {}

  // False for NONE, a type without a file name or a load that cannot start.
  bool make(effect_enum::type in_type, float in_center_x, float in_center_y, float in_width_half, float in_height_half,
            ANCHOR_PRESET in_anchor, ANCHOR_PRESET in_show_pos, engine::vec2 in_scale, engine::game_object* in_parent,
            bool in_is_loop);
  // At the show position of the target rectangle (world, z 0), scaled; riding on the parent
  // from then on when one is given. False without an effect.
  static bool set_pos(effect_abstract* in_effect, ANCHOR_PRESET in_show_pos, float in_center_x, float in_center_y,
                      float in_width_half, float in_height_half, engine::vec2 in_scale,
                      engine::game_object* in_parent);
  // A 0 component draws at 1.
  static engine::vec3 calc_scale(engine::vec2 in_scale);

  void onLoadComplete(const std::string& in_path, const template_ptr& in_item, const obj_list& in_obj_list) override;
  void onLoadFailed(const std::string& in_path, const obj_list& in_obj_list) override;

  // Drops the requests under way of that type (NONE: all); the number dropped.
  int cancel(effect_enum::type in_type);
  int pending_count() const { return static_cast<int>(pending_.size()); }

 private:
  struct request {
    int id = 0;
    effect_enum::type type = effect_enum::type::NONE;
    float center_x = 0.0f;
    float center_y = 0.0f;
    float width_half = 0.0f;
    float height_half = 0.0f;
    ANCHOR_PRESET anchor = ANCHOR_PRESET::NONE;
    ANCHOR_PRESET show_pos = ANCHOR_PRESET::NONE;
    engine::vec2 scale;
    engine::ref<engine::game_object> parent;
    bool is_loop = false;
  };

  std::vector<request> pending_;
  int next_request_id_ = 0;
};

}  // namespace ns_effect
