#pragma once

#include <cstddef>
#include <span>

#include "field_descriptor.h"

// Writes "False" into every flag of a record the editor makes, those without a column included.
// The reader turns an empty flag into "False" and an untouched box keeps its text, so a new
// record saved with empty flags would change when its file is read and saved again.
void set_every_flag_false(std::byte* record, std::span<const field_descriptor> fields);
