/*
 * Appends records to a batch of files and takes such appends back, both through changeFiles. It
 * locks the batch's folder, checks every file and computes every file's new content before writing
 * any, so a refusal leaves all files as they were. Each file is then replaced whole and atomically
 * by a head of its old bytes plus the added bytes. The sizesBefore from an append let
 * removeAppendedRecords cut exactly those records off again.
 */
#include "append_records.h"

#include <stdexcept>
#include <variant>

#include "atomic_file.h"
#include "edit_target.h"
#include "fd_io.h"
#include "folder_lock.h"
#include "record_damage.h"
#include "temporary_files.h"

namespace sumetora {

namespace {

// A file checked for a whole-file change, with its bytes as they were.
struct CheckedFile {
    std::filesystem::path path;  // where its bytes are (a symlink's target)
    std::string bytes;
};

// The checks of a whole-file edit (record_edits), on one file of a batch.
std::variant<CheckedFile, AppendResult> checkFile(const std::filesystem::path& path, std::size_t index)
{
    auto file = openEditTarget(path);
    if (!file)
        return AppendResult{EditStatus::cannotWrite, index};
    // A whole-file replace gives the path a new file that its other hard links would not see, so a
    // linked file is refused.
    if (file->links > 1)
        return AppendResult{EditStatus::sharedByLinks, index};
    removeLeftoverTemporaries(file->path);
    // Damage refuses the batch before any write, reporting the file's index and its first damaged
    // record.
    if (const auto damaged = firstDamagedRecord(file->fd.get()))
        return AppendResult{.status = EditStatus::damaged, .file = index, .firstDamaged = *damaged};
    std::string bytes(file->size, '\0');
    if (readFully(file->fd.get(), 0, bytes) != file->size)
        return AppendResult{EditStatus::cannotWrite, index};
    return CheckedFile{std::move(file->path), std::move(bytes)};
}

bool writeWhole(const std::filesystem::path& path, std::string_view head, std::string_view tail)
{
    return replaceFileAtomically(path, [&](int fd) { return writeAll(fd, head) && writeAll(fd, tail); });
}

// The new content of one file: a head of its old bytes, then new records.
struct NewContent {
    std::size_t keep;
    std::string_view add;
};

// Locks the folder, checks every file, then writes each file's new content;
// a failed write puts the old bytes back into the files written before it.
template <typename Item, typename Plan>
AppendResult changeFiles(std::span<const Item> items, const Plan& plan)
{
    if (items.empty())
        return {EditStatus::done};
    // One folder lock covers the batch only because every file lies in that folder.
    const auto folder = items.front().path.parent_path();
    for (const Item& item : items)
        if (item.path.parent_path() != folder)
            throw std::invalid_argument("the files of one batch must lie in one folder");
    const FolderLock lock(folder);
    if (lock.status() != FolderLock::Status::held)
        return {lock.status() == FolderLock::Status::busy ? EditStatus::busy : EditStatus::cannotWrite};
    std::vector<CheckedFile> files;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto checked = checkFile(items[i].path, i);
        if (auto* refusal = std::get_if<AppendResult>(&checked))
            return std::move(*refusal);
        files.push_back(std::get<CheckedFile>(std::move(checked)));
    }
    std::vector<NewContent> contents;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto content = plan(items[i], files[i].bytes);
        // The plan finds the file not as expected, so the batch stops before any write, with that
        // file's index.
        if (!content)
            return {EditStatus::changedElsewhere, i};
        contents.push_back(*content);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string_view old = files[i].bytes;
        if (!writeWhole(files[i].path, old.substr(0, contents[i].keep), contents[i].add)) {
            // A failed replace leaves its own file unchanged, so only the files before it get
            // their old bytes back; failures of that restore are ignored.
            for (std::size_t back = 0; back < i; ++back)
                (void)writeWhole(files[back].path, files[back].bytes, {});
            return {EditStatus::cannotWrite, i};
        }
    }
    return {EditStatus::done};
}

}  // namespace

AppendResult appendRecords(std::span<const FileAppend> files)
{
    std::vector<std::uint64_t> sizesBefore;
    AppendResult result = changeFiles(files, [&](const FileAppend& file, const std::string& old) {
        // Thrown after the checks and before any write.
        if (file.records.size() % kRecordSize != 0)
            throw std::invalid_argument("records to append must be whole records");
        sizesBefore.push_back(old.size());
        // Keep every old byte and add the records after them.
        return std::optional<NewContent>({old.size(), file.records});
    });
    if (result.status == EditStatus::done)
        result.sizesBefore = std::move(sizesBefore);
    return result;
}

AppendResult removeAppendedRecords(std::span<const AppendedRecords> appended)
{
    return changeFiles(appended, [](const AppendedRecords& file, const std::string& old) -> std::optional<NewContent> {
        const std::string_view bytes = old;
        // The file must still be exactly its old size plus the appended bytes and end with them:
        // with sizeBefore 400 and 200 appended bytes it must be 600 bytes long.
        if (bytes.size() != file.sizeBefore + file.records.size() || !bytes.ends_with(file.records))
            return std::nullopt;
        return NewContent{file.sizeBefore, {}};
    });
}

}  // namespace sumetora
