// The chances and the damage of an attack, as the lists show them before it is made.
#pragma once

#include "rules/critical.h"
#include "rules/damage.h"
#include "rules/hit_probability.h"
