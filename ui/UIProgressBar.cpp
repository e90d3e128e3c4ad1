#include "ui/UIProgressBar.h"

SKY_REFLECT(UIProgressBar) {}
