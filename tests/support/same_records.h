#pragma once

#include <cstdint>

#include "records/field_descriptor.h"
#include "records/record_store.h"

// True when both stores hold the same records in the same order, field by field as the file
// holds them.
bool same_records(const record_store& a, const record_store& b);

// True when the field holds the same value in both records: numbers by value, texts up to their
// terminating zero, and for pairs both the number and the text.
bool same_field_value(const std::byte* a, const std::byte* b, const field_descriptor& field);

// first_temporary_id from the ids of the store's vectors, as a load gathers them.
std::int32_t first_temporary_id(const record_store& records);
