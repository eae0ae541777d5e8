#pragma once

#include <optional>

class QLineEdit;

// A whole number from `min` to `max`, or nothing, in an edit of an analysis page. Only the page
// reads it and no file holds it, so its refusal speaks of the number alone: "x is not a valid
// number." or the valid range, as the record pages' number checks say. A refusal is shown (OK)
// and puts the focus back into the edit; an accepted "-0" shows as "0".
bool validate_page_number(QLineEdit* edit, int min, int max);

// Such an edit with the last value its check took, which is what its page works with: the user
// may leave the page with a refused text in the edit (checked_within_page.h), and the page, shown
// again, must not read it.
class page_number {
 public:
  page_number(QLineEdit* edit, int min, int max);

  QLineEdit* edit() const { return edit_; }

  // validate_page_number; a value it takes is the page's from then on.
  bool check();
  // The edit's value when the check takes it as it stands, which becomes the page's without a
  // word; otherwise the last value taken. None while the page's value is empty.
  std::optional<int> value();

 private:
  QLineEdit* edit_;
  int min_;
  int max_;
  std::optional<int> taken_;
};
