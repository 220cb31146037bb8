// Writes the nine kana files the benchmarks read into the folder given.
#include <cstdio>
#include <filesystem>

#include "bench_files.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    sumetora::fixture::writeKanaFolder(argv[1], sumetora::bench::kRecordsPerFile, sumetora::bench::kSeed);
    return 0;
}
