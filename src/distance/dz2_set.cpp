#include "dz2_set.h"
