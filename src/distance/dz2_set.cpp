#include "dz2_set.h"

Dz2Set::Dz2Set(TimerQueue& timers, CrbSet& crb)
    : window([this] { return std::make_unique<FrmChildDZ2>(timers_); }, [this] { Form_Load(); }),
      timers_(timers),
      crb_(crb) {}
