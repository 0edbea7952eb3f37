#pragma once
// Marks the scene part that holds the function body (its panel and its SequenceArea).
#include "engine/core/component.h"

namespace Sequences {

class FunctionArea : public engine::Component {};

}  // namespace Sequences
