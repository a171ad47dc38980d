#include "Domain.h"

// Filled in with the domain rule.
