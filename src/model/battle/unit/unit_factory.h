// ns_unit::unit_factory: the base of the four kind factories. A kind factory checks the make
// record is of its kind, finds its table row, builds the template path (unit_mgr), loads the
// template synchronously, instantiates it under unit_mgr's parent, takes the unit component and
// initialises it as a first making (make_from_template does these last steps for it). A failed
// step is reported by its reason and the make answers none. Owned by the kind's unit list.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "src/model/battle/unit/unit_make_data.h"

namespace ns_unit {

class unit;

class unit_factory {
 public:
  static constexpr const char* TAG = "ns_unit.unit_factory";

  explicit unit_factory(std::string in_tag) : tag_(std::move(in_tag)) {}
  virtual ~unit_factory() = default;
  unit_factory(const unit_factory&) = delete;
  unit_factory& operator=(const unit_factory&) = delete;

  // The made unit; the base makes none.
  virtual unit* make(const std::shared_ptr<unit_make_data>& in_make_data) {
    (void)in_make_data;
    return nullptr;
  }
  // A failed step; records nothing, false.
  bool set_fail_log(std::string_view in_reason) const {
    (void)in_reason;
    return false;
  }
  const std::string& tag() const { return tag_; }

 protected:
  // Loads the template at the path, instantiates it under unit_mgr's parent and initialises its
  // unit as a first making; none (with the failing step's reason) when a step fails.
  unit* make_from_template(const std::string& in_path, const std::shared_ptr<unit_make_data>& in_make_data) const;
  // The same for a kind whose component must be a Kind: a unit of another class is destroyed and
  // the make answers none ("script null").
  template <class Kind>
  unit* make_kind_from_template(const std::string& in_path, const std::shared_ptr<unit_make_data>& in_make_data) const {
    unit* made = make_from_template(in_path, in_make_data);
    if (made && !dynamic_cast<Kind*>(made)) {
      destroy_unit(made);
      return set_fail_log("script null"), nullptr;
    }
    return made;
  }

 private:
  static void destroy_unit(unit* in_unit);

  std::string tag_;
};

}  // namespace ns_unit
