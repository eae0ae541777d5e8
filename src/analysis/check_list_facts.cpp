/*
 * Works out what the check list page shows for one staff record: the missing years of its playing
 * history, yes-or-no tests on fields a player must fill, whether a date text is past, the word for
 * a position rating, and the text of control names and counts. The rating lookup and the word list
 * both read one fixed table, whose order is the listing order. The list is built from that table
 * once, on its first call.
 */
#include "analysis/check_list_facts.h"

#include <algorithm>

#include "ability/rating_bands.h"
#include "records/dates.h"

namespace {

struct rating_word {
  rating_band band;
  std::string_view word;
};

// Each band appears once, so the lookup's first match is its only match.
constexpr rating_word rating_words[] = {
    {rating_band::natural, ": (Natural)"},         {rating_band::from_15_to_19, ": (Accomplished)"},
    {rating_band::from_12_to_14, ": (Competent)"}, {rating_band::from_9_to_11, ": (Unconvincing)"},
    {rating_band::from_5_to_8, ": (Awkward)"},     {rating_band::up_to_4, ": (Ineffectual)"},
};

}  // namespace

std::vector<std::string> missing_history_years(const record_vector<qor_staff_history>& history,
                                               std::int32_t staff_id, int last_season) {
  std::vector<int> years;
  for (const qor_staff_history* season : items_owned_by(history, staff_id))
    years.push_back(season->StaffHistoryYear);
  std::sort(years.begin(), years.end());
  std::vector<std::string> lines;
  bool required_in_gap = false;
  // In 64 bits, so that the years around the widest of gaps need no care.
  std::int64_t held = 0;
  for (const int year : years) {
    if (held != 0 && year > held + 1) {
      const std::int64_t first = held + 1;
      const std::int64_t last = std::int64_t{year} - 1;
      required_in_gap = required_in_gap || (first <= last_season && last_season <= last);
      // A gap of 201 or more years takes one line: seasons 1800 and 2100 give "1801 to 2099".
      if (last - first < widest_gap_listed_by_year) {
        for (std::int64_t gap = first; gap <= last; ++gap)
          lines.push_back(std::to_string(gap));
      } else {
        lines.push_back(std::to_string(first) + " to " + std::to_string(last));
      }
    }
    held = year;
  }
  // years is sorted, which binary_search needs. With seasons 2018 and 2020 and last_season 2019,
  // the gap has already listed 2019, so it is not added again.
  if (!required_in_gap && !std::binary_search(years.begin(), years.end(), last_season))
    lines.push_back(std::to_string(last_season));
  return lines;
}

bool has_height_and_weight(const qor_staff& staff) {
  return !is_player(staff) ||
         (staff.StaffPlayerHeightAmount != 0.0F && staff.StaffPlayerWeightAmount != 0.0F);
}

bool has_appearance_details(const qor_staff& staff) {
  return !is_player(staff) ||
         (staff.StaffHairColour != 0 && staff.StaffSkinTone != 0 && staff.StaffEthnicity != 0);
}

bool has_strong_foot(const qor_staff& staff) {
  return staff.StaffPlayerLeftFoot == 20 || staff.StaffPlayerRightFoot == 20;
}

bool has_loan_squad_number_if_on_loan(const qor_staff& staff) {
  // Any club id of zero or below counts as not on loan.
  return staff.StaffClubOnLoanTo <= 0 || staff.StaffPlayerLoanSquadNumber != 0;
}

bool date_text_in_past(std::string_view text, std::string_view no_date_text,
                       std::string_view date_order, const date_time& today) {
  if (text == no_date_text)
    return false;
  int year = 0;
  int month = 0;
  int day = 0;
  if (!parse_date_text(text, date_order, year, month, day))
    return false;
  // Midnight of the date lies before any moment of today, so today counts as past.
  return day_number(year, month, day) <= day_number(today.year, today.month, today.day);
}

std::string_view position_rating_word(int rating) {
  // Ratings below 1 are refused here, and rating_band_of decides the rest. A value it places in no
  // band also gives an empty word.
  if (rating < 1)
    return {};
  const auto band = rating_band_of(rating);
  if (!band)
    return {};
  for (const rating_word& entry : rating_words) {
    if (entry.band == *band)
      return entry.word;
  }
  return {};
}

const std::vector<std::string_view>& position_rating_words() {
  static const std::vector<std::string_view> words = [] {
    std::vector<std::string_view> all;
    for (const rating_word& entry : rating_words)
      all.push_back(entry.word);
    return all;
  }();
  return words;
}

std::string listed_field_name(std::string_view name, bool plain_prefix) {
  // Removes only the first place the prefix occurs, wherever it lies. With plain_prefix,
  // "staff_pl_height" gives "pl_height"; without it, the same name gives "height".
  auto without = [&name](std::string_view prefix) {
    std::string text(name);
    const auto at = text.find(prefix);
    if (at != std::string::npos)
      text.erase(at, prefix.size());
    return text;
  };
  if (plain_prefix)
    return without("staff_");
  if (name.find("staff_pl_") != std::string_view::npos)
    return without("staff_pl_");
  return without("staff_np_");
}

std::string count_text(int counted, int total) {
  return std::to_string(counted) + "/" + std::to_string(total);
}
