#include "engine/tween/TweenTarget.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

// The object's transform is still whole here: components go before it.
TweenTarget::~TweenTarget() { system_->TargetGone(transform()); }

}  // namespace engine
