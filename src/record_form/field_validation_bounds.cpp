/*
 * Moves the fixed season-year bounds of the form's checks to the clock's current year by adding
 * the same difference in years. A 29 February that lands in a year that is not a leap year becomes
 * the 28th. The file also gives each row's bounds and the last season for today.
 */
#include "record_form/field_validation_bounds.h"

#include "platform/app_locale.h"
#include "records/dates.h"

int moved_year_bound(int year, int today_year) {
  return year + (today_year - program_season_year);
}

int moved_date_bound(int yyyymmdd, int today_year) {
  // Example: 20131231 in 2026 becomes 2026 * 10000 + 1231 = 20261231.
  const int year = moved_year_bound(yyyymmdd / 10000, today_year);
  const int month_day = yyyymmdd % 10000;
  // Example: 20160229 in 2014 moves to 2017, which is not a leap year, giving 20170228.
  if (month_day == 229 && !is_leap_year(year))
    return year * 10000 + 228;
  return year * 10000 + month_day;
}

check_bounds bounds_in_year(const control_spec& row, int today_year) {
  switch (row.check) {
    case check_kind::date_range:
      return {row.min, moved_date_bound(row.max, today_year)};
    case check_kind::year_of_birth:
      return {row.min, moved_year_bound(row.max, today_year)};
    default:
      return {row.min, row.max};
  }
}

check_bounds bounds_today(const control_spec& row) {
  return bounds_in_year(row, app_clock().now().year);
}

int last_season_today() {
  return moved_year_bound(program_season_year - 1, app_clock().now().year);
}
