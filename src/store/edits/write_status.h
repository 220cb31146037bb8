#pragma once

#include <cerrno>

namespace sumetora {

// How a write to the disk ended, told apart where the user can do something
// about the cause.
enum class WriteStatus {
    written,
    folderNotWritable,  // no file could be created in the folder
    noSpace,            // the device or the user's quota is full
    failed,
};

// The status of a write that failed with errno `error`.
inline WriteStatus failedWrite(int error)
{
    return error == ENOSPC || error == EDQUOT ? WriteStatus::noSpace : WriteStatus::failed;
}

// The status of a file that could not be created in a folder with errno `error`.
inline WriteStatus failedCreation(int error)
{
    return error == EACCES || error == EPERM || error == EROFS ? WriteStatus::folderNotWritable : failedWrite(error);
}

}  // namespace sumetora
