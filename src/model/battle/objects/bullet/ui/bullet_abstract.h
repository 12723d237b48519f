// ns_bullet::bullet_abstract: one projectile, the component on the root of a bullet template
// ("prefab/bullet/{0}"). It carries one bullet record to its target, applies the record's hit at
// most once and then raises event_complete, so that its bullet list hides, resets and pools it.
// The kinds: bullet_img (flies straight or along an arc), bullet_rig (a skeleton placed on the
// target whose "attack" animation hits) and bullet_particle (placed at the attacker, hits after
// its travel time). All times are scaled game time. Never destroyed by its list.
#pragma once

#include <memory>

#include "src/model/battle/objects/bullet/bullet_data.h"
#include "src/model/battle/objects/bullet/bullet_enum.h"
#include "src/model/battle/objects/bullet/bullet_obj_data.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/event.h"
#include "src/framework/core/pool_item.h"

namespace ns_bullet {

class bullet_abstract : public ns_custom::callback::ComponentCustomCallback, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_abstract";
  using record_ptr = std::shared_ptr<ns_bullet::bullet_obj_data>;

  using delegate_complete = void(bullet_abstract* in_data);
  // The projectile is done (hit applied or no longer to be applied).
  ns_custom::event<delegate_complete> event_complete;

  // First use after the template was instantiated: stores the record (false for none); the
  // kinds also place and start the projectile.
  virtual bool init(const record_ptr& in_data) { return set_bullet_obj_data(in_data); }
  // Reuse from the pool: the same with the kind's placing and start.
  virtual bool set_data(const record_ptr& in_data) { return set_bullet_obj_data(in_data); }
  bool set_bullet_obj_data(const record_ptr& in_data);
  // After completion: record dropped, flags cleared, tweens and waits stopped; true.
  virtual bool reset();
  void dispose() override;

  // Applies the hit once: false when already done; else marks it done and answers the manager's
  // attack.
  bool do_hurt();
  bool set_hurt() {
    did_hurt_ = true;
    return true;
  }
  bool reset_hurt() {
    did_hurt_ = false;
    return true;
  }
  bool show();
  bool hide();
  bool stop_tween();
  bool dispatch_complete() { return event_complete.raise(this); }

  bullet_enum::index bullet_index() const { return bullet_index_; }
  bullet_enum::item_type type() const { return type_; }
  const record_ptr& bullet_obj_data() const { return bullet_obj_data_; }
  bool did_hurt() const { return did_hurt_; }
  bool did_start() const { return did_start_; }
  // The attacker is a boss; false without record or attacker.
  bool is_from_boss() const;

  bool is_same_index(int in_index) const override { return static_cast<int>(bullet_index_) == in_index; }
  engine::game_object* get_game_obj() override { return &game_obj(); }

 protected:
  // The record's bullet row; null without record or row.
  std::shared_ptr<bullet_data> find_row() const;
  // Stores the record and answers its bullet row; null for no record or no row.
  std::shared_ptr<bullet_data> take_record(const record_ptr& in_data) {
    return set_bullet_obj_data(in_data) ? find_row() : nullptr;
  }
  // The attacker's position where the record's start coordinate is exactly 0 (z kept); nothing
  // without an attacker.
  bool place_at_start();
  // The centre of the target's hit box plus an offset of up to in_jitter on each axis, kept
  // inside the box (z 0); false without a target unit. The record takes its hit box.
  bool find_dest(float in_jitter, engine::vec3& out_dest);

  bullet_enum::index bullet_index_ = bullet_enum::index::NONE;
  record_ptr bullet_obj_data_;
  bullet_enum::item_type type_ = bullet_enum::item_type::NONE;
  bool did_hurt_ = false;
  bool did_start_ = false;
};

}  // namespace ns_bullet
