#include "core/datenfile.h"
