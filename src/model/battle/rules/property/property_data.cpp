/*
 * Turns a parsed record into a typed row in two steps: load copies the fields, name key included,
 * and then reset_str looks that key up. The key has to be stored first, and a language change can
 * repeat the lookup alone.
 */
#include "src/model/battle/rules/property/property_data.h"

#include "src/services/game/lang_mgr.h"

namespace ns_property {

bool property_data::load(const json_data* in_data) {
  if (!in_data) return false;
  index_ = static_cast<property_enum::index>(in_data->i);
  name_lang_ = in_data->n;
  filename_ = in_data->f;
  strong_index_ = static_cast<property_enum::index>(in_data->s);
  weak_index_ = static_cast<property_enum::index>(in_data->w);
  return reset_str();
}

bool property_data::reset_str() {
  name_ = lang_mgr::instance().get_text(name_lang_);
  return true;
}

}  // namespace ns_property
