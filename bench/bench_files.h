#pragma once

#include <cstddef>
#include <filesystem>

#include "support/kana_fixture.h"

namespace sumetora::bench {

// The largest kana files the program is meant for: 32,767 records each,
// 17 MB a file, 154 MB for the nine. The same count and seed always give the
// same bytes, so the timings of compare.sh meet the files the benchmarks read.
inline constexpr std::size_t kRecordsPerFile = 32767;
inline constexpr unsigned kSeed = 2024;

// Writes the nine kana files once per run into a temporary folder, which is
// the working directory from then on; the folder goes when the run ends.
inline void useKanaFolder()
{
    static const fixture::TempFolder folder;
    static const bool written = (fixture::writeKanaFolder(folder.path(), kRecordsPerFile, kSeed), true);
    (void)written;
}

}  // namespace sumetora::bench
