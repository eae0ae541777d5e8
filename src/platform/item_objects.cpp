/*
 * Keeps a raw pointer on a Qt list entry or table cell under a private data role, stored as a
 * pointer-sized integer, and turns it back into a pointer on reading. A list entry carries the
 * value on its own item. A grid row carries it on its column-0 cell. Reading a missing item or
 * cell gives null, and nothing checks what the pointer points to.
 */
#include "platform/item_objects.h"

namespace item_objects_detail {

QVariant to_variant(const void* object) {
  // An empty or missing value reads back as 0, so from_variant gives null for an item that was
  // never given an object.
  return QVariant::fromValue(reinterpret_cast<quintptr>(object));
}

void* from_variant(const QVariant& value) {
  return reinterpret_cast<void*>(value.value<quintptr>());
}

}  // namespace item_objects_detail

using item_objects_detail::from_variant;
using item_objects_detail::object_role;
using item_objects_detail::to_variant;

int add_list_entry(QListWidget* list, const QString& text, const void* object) {
  auto* item = new QListWidgetItem(text);
  item->setData(object_role, to_variant(object));
  list->addItem(item);
  // The row of the item just appended is the last index, e.g. 3 for a list that had three entries.
  return list->row(item);
}

void* entry_object_raw(const QListWidget* list, int index) {
  const QListWidgetItem* item = list->item(index);
  return item ? from_variant(item->data(object_role)) : nullptr;
}

void set_row_object(QTableWidget* grid, int row, const void* object) {
  // A row out of range, or a grid with no columns, has no cell (row, 0) to hold the object, so the
  // call does nothing.
  if (row < 0 || row >= grid->rowCount() || grid->columnCount() < 1)
    return;
  QTableWidgetItem* cell = grid->item(row, 0);
  // item() is null for a cell never filled, so the cell is made here to carry the object.
  if (!cell) {
    cell = new QTableWidgetItem;
    grid->setItem(row, 0, cell);
  }
  cell->setData(object_role, to_variant(object));
}

void* row_object_raw(const QTableWidget* grid, int row) {
  const QTableWidgetItem* cell = grid->item(row, 0);
  return cell ? from_variant(cell->data(object_role)) : nullptr;
}
