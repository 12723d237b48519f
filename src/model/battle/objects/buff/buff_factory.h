// ns_buff::buff_factory: makes buff icons from their templates ("prefab/buff/{0}" with the row's
// file name) over later frames, for one unit's buff list. A template loads once however many
// icons wait for it: requests that arrive while their template loads wait beside the first one
// and are all served when it arrives. A waiting request can be cancelled (its buff was hidden
// meanwhile), and a request whose unit is gone by then is dropped. Owned by its buff list.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/buff/buff_abstract.h"
#include "src/model/battle/objects/buff/buff_data.h"
#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/factory_abstract.h"

namespace ns_unit {
class unit;
}

namespace ns_buff {

class buff_factory : public ns_factory::factory_abstract<buff_abstract*> {
 public:
  static constexpr const char* TAG = "buff.buff_factory";
  static constexpr const char* PATH_FORMAT = "prefab/buff/{0}";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  explicit buff_factory(complete_callback in_complete_callback)
      : factory_abstract(std::move(in_complete_callback)) {}

  // Asks for the icon of that buff on the unit; false for NONE, a missing unit, row or file
  // name, or a load that cannot start. A second buff of the same template waits for the load
  // under way.
  bool make(buff_enum::index in_buff_index, ns_unit::unit* in_unit, float in_ratio);
  // Places the icon under the unit at that point of the unit's body box (NONE: the row's show
  // position); false without icon, unit or body box.
  static bool set_pos(buff_abstract* in_icon, ns_unit::unit* in_unit, ANCHOR_PRESET in_pos);

  void onLoadComplete(const std::string& in_path, const template_ptr& in_item, const obj_list& in_obj_list) override;
  void onLoadFailed(const std::string& in_path, const obj_list& in_obj_list) override;

  // Whether an icon of that buff waits for its template.
  bool is_waiting(buff_enum::index in_buff_index) const;
  // The ratio the waiting icon gets when it arrives; false when none waits.
  bool set_waiting_ratio(buff_enum::index in_buff_index, float in_ratio);
  // Drops the waiting icon of that buff; false when none waits.
  bool cancel(buff_enum::index in_buff_index);
  // Drops every waiting icon (the loads under way still complete, serving no one).
  void cancel_all();
  // The buffs whose icons wait, in request order.
  std::vector<buff_enum::index> waiting_indices() const;

  static std::string get_path(const std::string& in_filename);

 private:
  struct request {
    std::shared_ptr<const buff_data> row;
    engine::ref<ns_unit::unit> unit;
    float ratio = 0.0f;
  };
  struct waiting_path {
    std::string path;
    std::vector<request> requests;
  };

  request* find_request(buff_enum::index in_buff_index);
  waiting_path* find_path(const std::string& in_path);
  std::vector<request> take_requests(const std::string& in_path);
  void make_icon(const template_ptr& in_item, const request& in_request);

  std::vector<waiting_path> waiting_;
};

}  // namespace ns_buff
