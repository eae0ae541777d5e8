#pragma once

#include <cstdio>
#include <vector>

#include "save_batches.h"
#include "save_threads.h"

// Writes the batches to `out` in their order while worker threads format the ones after: the
// caller's writes and the workers' formatting overlap, and the caller formats a batch itself
// rather than wait for it. A file that fills no batch is written on the calling thread alone,
// and so is every file when no worker is wanted or none could be started. Every few megabytes
// the system is asked to start writing what was written to disk, so that the sync that ends a
// save has little left to wait for.
//
// False with the reason left by set_last_error when a record was refused or a write failed: the
// message is the one writing the batches one after the other on a single thread gives, that of
// the first refused record or of the first part whose writes failed, ended by the system's
// reason. Every worker has stopped by the time it returns, whatever it returns.
bool write_save_batches(std::FILE* out, const std::vector<save_batch>& batches,
                        const save_threads& threads);
