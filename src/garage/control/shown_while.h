#pragma once

#include "race/helpers/shown_while.h"
