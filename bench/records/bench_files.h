#pragma once

#include <filesystem>
#include <string>

// Writes the generated file of `staff_count` staff the benchmarks read (the same bytes on every
// run) to `path`.
bool write_bench_file(const std::filesystem::path& path, int staff_count);

// Writes `from` with a line of too few fields appended to `to`.
void write_refused_copy(const std::filesystem::path& from, const std::filesystem::path& to);

// The generated .staff files the benchmarks read, one per staff count, made on first use in a
// temporary folder that is removed when the program ends.
const std::filesystem::path& generated_file(int staff_count);

// A path in the same folder for the benchmarks to write to.
std::filesystem::path scratch_file(const std::string& name);

std::string read_bytes(const std::filesystem::path& path);

// A copy of the generated file with a line of too few fields at its end, so that the reader has
// filled its records with the whole file when it refuses it; made once in the same folder.
const std::filesystem::path& refused_copy(int staff_count);
