#include "src/services/app/ui/pic/property.h"

#include "engine/resources/templates.h"
#include "engine/ui/rect_transform.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/util_mgr.h"

namespace ns_pic {

bool property::set_info(index in_property) {
  if (did_set_ && property_index_ == in_property && property_obj_) return true;
  property_index_ = in_property;
  did_set_ = true;
  if (transform_obj_) {
    dispose_obj();
    property_obj_ = make_obj(in_property);
  }
  return true;
}

bool property::set_obj(index in_property) {
  if (!transform_obj_) return false;
  property_index_ = in_property;
  did_set_ = true;
  dispose_obj();
  property_obj_ = make_obj(in_property);
  return true;
}

bool property::dispose_obj() {
  ns_property::property_obj* symbol = property_obj_.get();
  if (!symbol) return false;
  util_mgr::instance().dispose(&symbol->game_obj(), 0.0f);
  property_obj_.reset();
  return true;
}

ns_property::property_obj* property::make_obj(index in_property) {
  engine::game_object* parent = transform_obj_.get();
  if (!parent) return nullptr;
  const std::string path = ns_property::property_mgr::instance().get_ui_path(in_property);
  if (path.empty()) return nullptr;
  auto tpl = engine::templates::load(path);
  if (!tpl) return nullptr;
  engine::game_object* obj = engine::templates::instantiate(tpl, parent);
  if (!obj) return nullptr;
  auto* symbol = obj->get_component<ns_property::property_obj>();
  auto* rt = obj->get_component<engine::ui::rect_transform>();
  if (!symbol || !rt) return nullptr;
  rt->set_anchored_position({0.0f, 0.0f});
  const auto center = logic::enums::get_anchor_min(logic::enums::ANCHOR_PRESET::CENTER_MIDDLE);
  rt->set_anchors(center, center);
  return symbol;
}

}  // namespace ns_pic
