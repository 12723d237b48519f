// ns_popup::popup_interface: the component every popup is to the generic UI machinery, which needs
// to know only that an object belongs to a popup (a list under a higher popup does not scroll).
// The popup base class derives from it.
#pragma once

#include "engine/core/component.h"

namespace ns_popup {

class popup_interface : public engine::component {};

}  // namespace ns_popup
