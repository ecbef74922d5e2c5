#include "core/ereihen.h"
