#include "ui/PageDataProvider.h"

SKY_REFLECT(PageDataProvider) {}
