/*
 * Writes a data set as a .staff file. The file has a staff part, with its heading lines, then the
 * current records, then ORIG_DATA and the original records. One part follows for each item kind,
 * with its current and original records under their own keywords. Lines go into a save_batch_list
 * sized by threads.batch_bytes and are written out by write_save_batches. save_data wraps this in
 * a file_replacement that is committed only after a full write.
 */
#include "staff_writer.h"

#include <string>
#include <string_view>

#include "dates.h"
#include "file_replacement.h"
#include "item_kinds.h"
#include "item_vectors.h"
#include "record_passes.h"
#include "save_batch_writer.h"
#include "save_batches.h"
#include "staff_backup.h"
#include "staff_order.h"

namespace {

constexpr std::string_view staff_write_error = "save_data - write failed";

void list_staff_part(save_batch_list& file, data_set& data, const system_locale& locale) {
  const file_settings& settings = data.file;
  record_store& records = data.records;
  // The part opens with a sample date in the data set's date order using the system separator,
  // then a decimal-separator sample, then the club id, then the column header.
  file.line(sample_date_line(data.locale.locale_date_order, locale.date_separator()));
  file.line(settings.file_decimal_separator == ',' ? "8,88" : "8.88");
  file.line(std::to_string(settings.file_club_id));
  file.line(staff_layout().header);
  // Sorting changes the caller's vectors, which is why the data set is taken non-const.
  sort_staff_by_id(records.staff_list);
  file.records(records.staff_list, staff_layout(), "the staff lines");
  file.line("ORIG_DATA");
  sort_staff_by_id(records.staff_orig_list);
  file.records(records.staff_orig_list, staff_layout(), "the original staff lines");
  // The message is what is reported if this part's write fails.
  file.end_part(staff_write_error);
}

void list_item_parts(save_batch_list& file, const record_store& records) {
  for_each_item_kind(records, [&](auto kind, const auto& current, const auto& original) {
    const item_kind_info& info = info_of(kind);
    const record_layout& layout = item_layout(kind);
    file.line(info.keyword);
    file.line(layout.header);
    file.records(current, layout, info.keyword);
    file.line(info.orig_keyword);
    file.records(original, layout, info.orig_keyword);
    file.end_part(info.save_error);
  });
}

}  // namespace

bool write_staff_file(std::FILE* out, data_set& data, const system_locale& locale,
                      const save_threads& threads) {
  // Heights and weights are written with the file's separator, '.' when it stated none.
  rewrite_amount_texts(data.records, data.file.file_decimal_separator == ',' ? ',' : '.');
  save_batch_list file(threads.batch_bytes);
  list_staff_part(file, data, locale);
  list_item_parts(file, data.records);
  return write_save_batches(out, file.batches(), threads);
}

bool save_data(const std::string& path, data_set& data, const save_context& context,
               std::string& backup_warning) {
  // Cleared first so that a warning from an earlier save is never returned.
  backup_warning.clear();
  file_replacement file;
  if (!file.open(path)) {
    return false;
  }
  // The previous file is backed up before the new one is written. A data set with no file name yet
  // has nothing to back up.
  if (!data.file.file_name.empty()) {
    backup_warning = backup_staff_file(data.file.file_name, context.locale, context.clock);
  }
  // The commit runs only when every part was written.
  if (!write_staff_file(file.stream(), data, context.locale, context.threads) || !file.commit()) {
    return false;
  }
  // Set only after the commit, so the next save backs up this file.
  data.file.file_name = path;
  return true;
}

bool save_data(const std::string& path, const save_context& context, std::string& backup_warning) {
  return save_data(path, current_data(), context, backup_warning);
}
