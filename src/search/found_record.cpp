#include "found_record.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include <xxhash.h>
#ifdef SUMETORA_XXH3_DISPATCH
#include <xxh_x86dispatch.h>
#endif

#include "scanfile.h"
#include "store/reading/person_file.h"

namespace sumetora {

namespace {

// Record n of the file when it holds what is looked for, else the first
// record that does. The last record scanfile hands over is the short read
// that ended the loop: it stands for no record of the file and is never taken.
template <typename Holds>
std::optional<std::pair<RecordNumber, std::string>> recordHolding(std::u16string_view fname, RecordNumber n,
                                                                  const Holds& holds)
{
    RecordBytes there = PersonFile(kanaPath(fname)).readBytes(n);
    if (there.whole && holds(there.bytes))
        return std::pair{n, std::move(there.bytes)};
    std::optional<std::pair<RecordNumber, std::string>> first;
    RecordNumber endRecord = 0;
    (void)scanfile(fname, [&](RecordNumber record, std::string_view bytes) {
        endRecord = record;
        if (!first && holds(bytes))
            first.emplace(record, bytes);
    });
    if (first && first->first == endRecord)
        return std::nullopt;
    return first;
}

// std::less orders any two pointers, so a pointer outside the catalogue is
// refused here, never read as a place in it.
std::uint8_t catalogueIndex(const KanaFile* file)
{
    const std::less<const KanaFile*> before;
    const KanaFile* first = kKanaFiles.data();
    if (before(file, first) || !before(file, first + kKanaFiles.size()))
        throw std::logic_error("a found record names a file outside the catalogue");
    return static_cast<std::uint8_t>(file - first);
}

}  // namespace

KanaFileRef::KanaFileRef(const KanaFile* file) : index_(catalogueIndex(file)) {}

FoundRecord::FoundRecord(const KanaFile* file, RecordNumber n, RecordFingerprint fingerprint, bool pastEnd)
    : fingerprint(fingerprint), n(static_cast<std::int32_t>(n)), file(file), pastEnd(pastEnd)
{
    if (n < 0 || n > std::numeric_limits<std::int32_t>::max())
        throw std::length_error("a found record numbered " + std::to_string(n) + " cannot be kept");
}

bool FoundRecord::operator==(const FoundRecord& other) const
{
    return fingerprint == other.fingerprint && n == other.n && fname() == other.fname() && pastEnd == other.pastEnd;
}

RecordFingerprint fingerprintOf(std::string_view record)
{
#ifdef SUMETORA_XXH3_DISPATCH
    return XXH3_64bits_dispatch(record.data(), record.size());
#else
    return XXH3_64bits(record.data(), record.size());
#endif
}

std::optional<RecordReadAgain> findRecordAgain(const FoundRecord& found)
{
    if (found.pastEnd)
        return std::nullopt;
    auto now = recordHolding(found.fname(), found.n,
                             [&](std::string_view bytes) { return fingerprintOf(bytes) == found.fingerprint; });
    if (!now)
        return std::nullopt;
    return RecordReadAgain{{found.file, now->first, found.fingerprint}, std::move(now->second)};
}

std::optional<RecordNumber> findRecordAgain(std::u16string_view fname, RecordNumber n, std::string_view bytes)
{
    const auto now = recordHolding(fname, n, [&](std::string_view held) { return held == bytes; });
    if (!now)
        return std::nullopt;
    return now->first;
}

}  // namespace sumetora
