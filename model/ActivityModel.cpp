#include "model/ActivityModel.h"
