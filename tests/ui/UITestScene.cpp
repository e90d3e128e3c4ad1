#include "UITestScene.h"

namespace uitest {
SKY_REFLECT(ProbeListener) {}
} // namespace uitest
