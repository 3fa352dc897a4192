#pragma once
#include "common/window.h"
#include "distance/dz2_pictures.h"

// The window frmChildDZ2 with every control at its design values.
struct FrmChildDZ2 : WindowModel {
    explicit FrmChildDZ2(TimerQueue&) {}
};
