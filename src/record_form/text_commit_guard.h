#pragma once

#include <optional>
#include <string>

class QLineEdit;

// The last guard between an edit and its record: a commit of the record pages or an item panel
// never stores a text the .staff file cannot hold (file_text_refusal.h), whatever route brought
// it into the edit unchecked. It is refused with the box the edit's own check shows, its field
// keeps the stored value, and the user is put back in the edit, its page shown. The box is not
// shown again while the user is already there: the edit's own check speaks when they leave it.

// The edit's text as its record stores it (win1252.h); none after such a refusal.
std::optional<std::string> storable_edit_text(QLineEdit* edit);

// Whether a commit run while it lives refused a text, so that the command that committed (a
// record switch, a save) stops there.
class text_refusal_watch {
 public:
  text_refusal_watch();
  text_refusal_watch(const text_refusal_watch&) = delete;
  text_refusal_watch& operator=(const text_refusal_watch&) = delete;

  bool refused() const;

 private:
  unsigned long long refusals_before_;
};
