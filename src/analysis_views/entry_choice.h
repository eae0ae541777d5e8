#pragma once

#include <functional>

class QListWidget;

// Binds what choosing an entry of an analysis list does (going to the record it stands for): a
// double-click on an entry, and Enter (either key) on the selected entry, so the keyboard gets
// there as the mouse does.
void on_entry_chosen(QListWidget* list, std::function<void()> choose);
