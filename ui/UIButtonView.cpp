#include "ui/UIButtonView.h"

SKY_REFLECT(UIButtonView) {}
