#include "model/MeridianTables.h"
