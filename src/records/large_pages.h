#pragma once

#include <cstddef>
#include <string_view>

// Whether memory about to be filled should ask the system for large pages. A large page saves
// the faults of hundreds of small ones, and on a machine that has large pages free a load's
// records fault in a fraction of the time. But where the system grants large pages only on
// request (its stock setting), a request it cannot serve from free memory makes each fault wait
// while memory is compacted into a large page, and then the small pages' faults cost less. So
// large pages are asked for only while the system holds them free, with room to spare.

// The free large pages the system holds, from the text of /proc/buddyinfo: its free blocks by
// node, zone and order (a block of order n is 2^n pages), counting those of at least
// `large_page_order` as the large pages they hold.
std::size_t count_free_large_pages(std::string_view buddyinfo, int large_page_order);

// Whether `bytes` may ask for large pages of `large_page_bytes` when the system holds
// `free_large_pages`: they must cover them and leave many free for the rest of the machine.
bool large_pages_to_ask_for(std::size_t bytes, std::size_t large_page_bytes,
                            std::size_t free_large_pages);

// The same with what the system says now; false where it has no large pages to give.
bool system_has_large_pages_for(std::size_t bytes);
