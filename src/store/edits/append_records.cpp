#include "append_records.h"

#include <deque>
#include <set>
#include <stdexcept>
#include <variant>

#include "store/edits/atomic_file.h"
#include "store/edits/edit_target.h"
#include "store/edits/folder_lock.h"
#include "store/edits/record_damage.h"
#include "store/edits/temporary_files.h"
#include "store/posix/fd_io.h"

namespace sumetora {

namespace {

// A file checked for a whole-file change, with its bytes as they were.
struct CheckedFile {
    EditTarget file;
    std::string bytes;
};

// The checks of a whole-file edit (record_edits), on one file of a batch.
std::variant<CheckedFile, AppendResult> checkFile(const std::filesystem::path& path, std::size_t index)
{
    const auto target = editedPath(path);
    if (!target)
        return AppendResult{EditStatus::cannotWrite, index};
    auto opened = openEditTarget(*target);
    if (std::holds_alternative<OpenFailure>(opened))
        return AppendResult{EditStatus::cannotWrite, index};
    EditTarget& file = std::get<EditTarget>(opened);
    if (file.links > 1)
        return AppendResult{EditStatus::sharedByLinks, index};
    removeLeftoverTemporaries(file.path);
    if (const auto damaged = firstDamagedRecord(file.fd.get()))
        return AppendResult{.status = EditStatus::damaged, .file = index, .firstDamaged = *damaged};
    std::string bytes(file.size, '\0');
    if (readFully(file.fd.get(), 0, bytes) != file.size)
        return AppendResult{EditStatus::cannotWrite, index};
    return CheckedFile{std::move(file), std::move(bytes)};
}

bool writeWhole(const EditTarget& file, std::string_view head, std::string_view tail)
{
    return replaceFileAtomically(file.path, file.fd, [&](int fd) {
               return writeAll(fd, head) && writeAll(fd, tail);
           }) == WriteStatus::written;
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
    const auto folder = items.front().path.parent_path();
    for (const Item& item : items)
        if (item.path.parent_path() != folder)
            throw std::invalid_argument("the files of one batch must lie in one folder");
    // Each file is locked in the folder that holds its bytes (a symlink's
    // target), as a window's edit of it is; in one order, so two imports
    // cannot each wait for the other.
    std::set<std::filesystem::path> lockedFolders;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto target = editedPath(items[i].path);
        if (!target)
            return {EditStatus::cannotWrite, i};
        lockedFolders.insert(target->parent_path());
    }
    std::deque<FolderLock> locks;
    for (const auto& lockedFolder : lockedFolders) {
        const FolderLock& lock = locks.emplace_back(lockedFolder);
        if (lock.status() != FolderLock::Status::held)
            return {lock.status() == FolderLock::Status::busy ? EditStatus::busy : EditStatus::cannotWrite};
    }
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
        if (!content)
            return {EditStatus::changedElsewhere, i};
        contents.push_back(*content);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string_view old = files[i].bytes;
        if (!writeWhole(files[i].file, old.substr(0, contents[i].keep), contents[i].add)) {
            for (std::size_t back = 0; back < i; ++back)
                (void)writeWhole(files[back].file, files[back].bytes, {});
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
        if (file.records.size() % kRecordSize != 0)
            throw std::invalid_argument("records to append must be whole records");
        sizesBefore.push_back(old.size());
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
        if (bytes.size() != file.sizeBefore + file.records.size() || !bytes.ends_with(file.records))
            return std::nullopt;
        return NewContent{file.sizeBefore, {}};
    });
}

}  // namespace sumetora
