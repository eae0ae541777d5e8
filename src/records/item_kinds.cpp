/*
 * Holds, for each item kind, the keywords and messages the reader and writer use, and a way to
 * append a new item to the kind's current or original vector without naming its record type. Both
 * the info table and the appender table are looked up by the kind's enum value, so the info rows
 * must run in the same order as item_kind; the static_assert checks only their count. One appender
 * per kind is made at compile time from item_vectors.
 */
#include "item_kinds.h"

#include <array>
#include <memory>

#include "item_vectors.h"

namespace {

// Row k must describe item_kind k, since info_of reads the row at the kind's value; a row out of
// place would give a section another kind's keywords and messages.
constexpr item_kind_info infos[] = {
    {item_kind::favourite_staff, "STAFF_FAVOURITE_STAFF", "STAFF_FAVOURITE_STAFF_ORIG_DATA",
     "load_data: Invalid format of file (Favourite Staff)",
     "save_data - write staff favourite staff failed"},
    {item_kind::disliked_staff, "STAFF_DISLIKED_STAFF", "STAFF_DISLIKED_STAFF_ORIG_DATA",
     "load_data: Invalid format of file (Disliked Staff)",
     "save_data - write staff disliked staff failed"},
    {item_kind::favourite_club, "STAFF_FAVOURITE_CLUBS", "STAFF_FAVOURITE_CLUBS_ORIG_DATA",
     "load_data: Invalid format of file (Favourite Club)",
     "save_data - write staff favourite club failed"},
    {item_kind::disliked_club, "STAFF_DISLIKED_CLUBS", "STAFF_DISLIKED_CLUBS_ORIG_DATA",
     "load_data: Invalid format of file (Disliked Club)",
     "save_data - write staff disliked club failed"},
    {item_kind::history, "STAFF_HISTORIES", "STAFF_HISTORIES_ORIG_DATA",
     "load_data: Invalid format of file (staff histories)",
     "save_data - write staff history failed"},
    {item_kind::language, "STAFF_LANGUAGES", "STAFF_LANGUAGES_ORIG_DATA",
     "load_data: Invalid format of file (staff languages)",
     "save_data - write staff language failed"},
    {item_kind::ppm, "STAFF_PPM", "STAFF_PPM_ORIG_DATA",
     "load_data: Invalid format of file (staff ppms)", "save_data - write staff ppm failed"},
    {item_kind::non_player_history, "STAFF_NON_PLAYER_HISTORY",
     "STAFF_NON_PLAYER_HISTORY_ORIG_DATA",
     "load_data: Invalid format of file (staff non player histories)",
     "save_data - write staff history failed"},
    {item_kind::injury, "STAFF_INJURIES", "STAFF_INJURIES_ORIG_DATA",
     "load_data: Invalid format of file (staff injuries)", "save_data - write staff injury failed"},
    {item_kind::job, "STAFF_JOB", "STAFF_JOB_ORIG_DATA",
     "load_data: Invalid format of file (staff job)", "save_data - write staff job failed"},
    {item_kind::contract_clauses, "STAFF_CONTRACT_CLAUSES", "STAFF_CONTRACT_CLAUSES_ORIG_DATA",
     "load_data: Invalid format of file (staff contract clauses)",
     "save_data - write staff contract_clauses failed"},
    {item_kind::achievements, "STAFF_ACHIEVEMENTS", "STAFF_ACHIEVEMENTS_ORIG_DATA",
     "load_data: Invalid format of file (staff achievements)",
     "save_data - write staff achievements failed"},
    {item_kind::npt, "STAFF_NPT", "STAFF_NPT_ORIG_DATA",
     "load_data: Invalid format of file (staff npts)", "save_data - write staff npt failed"},
    {item_kind::days_at_club_nation, "STAFF_DAYS_AT_CLUB_NATION",
     "STAFF_DAYS_AT_CLUB_NATION_ORIG_DATA",
     "load_data: Invalid format of file (staff days at club/nation)",
     "save_data - write staff days_at_club_nation failed"},
    {item_kind::retirement, "STAFF_RETIREMENT", "STAFF_RETIREMENT_ORIG_DATA",
     "load_data: Invalid format of file (staff retirements)",
     "save_data - write staff retirement failed"},
    {item_kind::unavailability, "STAFF_UNAVAILABILITY", "STAFF_UNAVAILABILITY_ORIG_DATA",
     "load_data: Invalid format of file (staff unavailability)",
     "save_data - write staff unavailability failed"},
    {item_kind::long_term_career, "STAFF_LONG_TERM_CAREER", "STAFF_LONG_TERM_CAREER_ORIG_DATA",
     "load_data: Invalid format of file (staff long_term_career)",
     "save_data - write staff long_term_career failed"},
};
static_assert(std::size(infos) == item_kind_count);

template <item_kind Kind>
std::byte* append_new(record_store& records, bool original) {
  using vectors = item_vectors<Kind>;
  // `original` only picks which of the kind's two vectors the new item joins; the rest is the same
  // for both.
  auto& target = original ? vectors::original(records) : vectors::current(records);
  target.push_back(unfilled_block_record<typename vectors::record>(records.blocks));
  // The bytes handed back are those of the new record itself, reached through the pointer now at
  // the vector's back, for the reader to fill in place.
  return reinterpret_cast<std::byte*>(target.back().get());
}

using append_function = std::byte* (*)(record_store&, bool);

template <std::size_t... I>
constexpr std::array<append_function, item_kind_count> make_appenders(std::index_sequence<I...>) {
  // Expands to one append_new per index from 0 to item_kind_count - 1, so entry k appends an item
  // of kind k with that kind's record type.
  return {&append_new<static_cast<item_kind>(I)>...};
}

// Built at compile time, so choosing the kind at run time costs one indexed call instead of a
// switch over every kind.
constexpr auto appenders = make_appenders(std::make_index_sequence<item_kind_count>{});

}  // namespace

std::span<const item_kind_info> item_kind_infos() {
  return infos;
}

const item_kind_info& info_of(item_kind kind) {
  // No range check: `kind` must be one of the item_kind_count values, or the read falls outside
  // the table.
  return infos[static_cast<std::size_t>(kind)];
}

std::byte* append_block_item(record_store& records, item_kind kind, bool original) {
  // Same precondition as info_of; the call lands in append_new for the kind's own record type and
  // vectors.
  return appenders[static_cast<std::size_t>(kind)](records, original);
}
