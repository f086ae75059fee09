#include "model/DateTime.h"
