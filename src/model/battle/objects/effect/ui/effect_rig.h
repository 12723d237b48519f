// ns_effect::effect_rig: the effect component the effect templates carry; an effect_abstract
// with nothing of its own.
#pragma once

#include "src/model/battle/objects/effect/ui/effect_abstract.h"

namespace ns_effect {

class effect_rig : public effect_abstract {};

}  // namespace ns_effect
