#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "fetch_ahead.h"
#include "record_ids.h"

// The ids the records of one kind hold, current and original, from which new ids are handed out.
// It is read once, from the ids a load gathered or else from the kind's vectors, and from then on
// follows what it is told: an id handed out counts as held, records appended are added, and a
// record erased frees its id unless another record of the kind holds it. Every append and erase
// of the editor reports itself; a data set emptied or replaced starts a fresh set.
class held_ids {
 public:
  // Reads the kind's vectors unless the set was read already.
  template <class Vector>
  void read_once(const Vector& current, const Vector& original) {
    if (!read_)
      read(current, original);
  }

  // The lowest id from `from` up that no record holds; none when every id up to the highest
  // there is is held.
  std::optional<std::int32_t> lowest_free_from(std::int32_t from) const;

  // Counts an id as held, as the id of a record about to be made.
  void take(std::int32_t id);

  // After a record was appended to the current vector.
  template <class Vector>
  void appended(const Vector& current) {
    if (read_ && current.size() >= current_size_)
      count_appended(current);
  }

  // After the record at `position` of the current vector, holding `id`, was erased: the id is
  // free again unless another record of the kind, current or original, holds it too.
  template <class Vector>
  void erased(const Vector& current, const Vector& original, std::size_t position,
              std::int32_t id) {
    if (!read_)
      return;
    if (position < current_size_)
      --current_size_;
    if (!any_holds(current, id) && !any_holds(original, id))
      release(id);
  }

  // Reads the ids from what a walk through the kind's vectors that had other work to do
  // gathered: the ids of their records that are not null.
  template <class Vector>
  void read(std::vector<std::int32_t> current_ids, const std::vector<std::int32_t>& original_ids,
            const Vector& current) {
    current_ids.insert(current_ids.end(), original_ids.begin(), original_ids.end());
    keep(std::move(current_ids));
    read_ = true;
    current_size_ = current.size();
  }

 private:
  template <class Vector>
  void count_appended(const Vector& current) {
    for (std::size_t i = current_size_; i < current.size(); ++i) {
      if (current[i])
        take(record_id(*current[i]));
    }
    current_size_ = current.size();
  }

  template <class Vector>
  static bool any_holds(const Vector& records, std::int32_t id) {
    return std::ranges::any_of(
        records, [id](const auto& record) { return record && record_id(*record) == id; });
  }

  template <class Vector>
  void read(const Vector& current, const Vector& original) {
    std::vector<std::int32_t> ids;
    ids.reserve(current.size() + original.size());
    for (const Vector* records : {&current, &original}) {
      for (std::size_t i = 0; i < records->size(); ++i) {
        fetch_ahead(*records, i);
        if ((*records)[i])
          ids.push_back(record_id(*(*records)[i]));
      }
    }
    read(std::move(ids), {}, current);
  }

  // Keeps the ids, however many times and in whatever order they come.
  void keep(const std::vector<std::int32_t>& ids);

  void release(std::int32_t id);

  std::vector<std::int32_t> ids_;  // rising, each once
  bool read_ = false;
  std::size_t current_size_ = 0;  // of the current vector, as last told
};
