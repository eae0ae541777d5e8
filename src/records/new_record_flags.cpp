/*
 * Walks a record's field descriptors and writes "False" into each flag field.
 */
#include "new_record_flags.h"

void set_every_flag_false(std::byte* record, std::span<const field_descriptor> fields) {
  for (const field_descriptor& field : fields) {
    if (field.is_flag())
      write_text(record, field.offset, field.size, "False");
  }
}
