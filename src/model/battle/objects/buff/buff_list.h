// ns_buff::buff_list: one unit's buff icons, keyed by buff index: the icon shown (or still playing
// "hide") for each buff, taken from the shared pool or made by the list's own factory. An icon
// leaves the list when its "hide" ends, and goes back to the pool. Owned by the unit's in-scene
// UI; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/buff/buff_abstract.h"
#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/buff/buff_factory.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/disposable_interface.h"

namespace ns_unit {
class unit;
}

namespace ns_buff {

class buff_list : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_buff.buff_list";

  buff_list() { init(); }
  ~buff_list() override;
  buff_list(const buff_list&) = delete;
  buff_list& operator=(const buff_list&) = delete;

  // A new factory and an empty list.
  void init();

  // Shows the unit's icon of that buff, or refreshes its ratio (turning back an icon that is
  // hiding); an icon not pooled arrives when its template has loaded. False for NONE, a missing
  // unit, a buff without a row or without an icon.
  bool show_buff(buff_enum::index in_buff_index, ns_unit::unit* in_unit, float in_ratio);
  // Starts hiding that icon (an icon still loading is not made at all); false when there is
  // none.
  bool hide_buff(buff_enum::index in_buff_index);
  // The listed icon (shown or still hiding), or null.
  buff_abstract* get_buff(buff_enum::index in_buff_index) const;
  // Every listed icon hidden at once, without animation or event, and pooled; icons still
  // loading are dropped. False when nothing was listed.
  bool reset();

  bool init_buff(buff_enum::index in_buff_index, ns_unit::unit* in_unit, float in_ratio);
  bool add_buff(buff_abstract* in_icon);
  // Unlists the index without touching the icon.
  bool remove_buff(buff_enum::index in_buff_index);
  bool push(buff_abstract* in_icon);
  // The most recently pooled icon of that buff, or null.
  buff_abstract* pop(buff_enum::index in_buff_index);
  void onMakeComplete(buff_abstract* in_icon);
  void onHide(buff_abstract* in_icon);

  // The buffs the unit shows: listed icons that are not hiding, then icons still loading.
  std::vector<buff_enum::index> shown_indices() const;
  int count() const { return items_.count(); }
  buff_factory* factory() const { return factory_.get(); }

  // Drops the factory (and with it the icons still loading) and lets go of the listed icons.
  void dispose() override;

 private:
  data_struct<int, engine::ref<buff_abstract>> items_;
  std::unique_ptr<buff_factory> factory_;
};

}  // namespace ns_buff
