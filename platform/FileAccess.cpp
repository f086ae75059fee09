#include "platform/FileAccess.h"

// Windows has no FIFOs or device nodes at ordinary paths, and its permissions are asked another
// way (win32/FileAccess.cpp).
#ifndef _WIN32

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/Descriptor.h"

namespace cv::platform {

namespace {

TReadStatus StatusOfFailure(int error) {
    // A path through something that is not a folder leads to nothing, like a missing file.
    return error == ENOENT || error == ENOTDIR ? TReadStatus::Missing : TReadStatus::Unreadable;
}

TFileBytes Status(TReadStatus status) { return TFileBytes{status, {}}; }

std::string Failure(const std::filesystem::path& path, int error) {
    return path.string() + ": " + std::error_code(error, std::generic_category()).message();
}

} // namespace

TFileBytes ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxSize) {
    // Looked at before it is opened: opening a device may already do something (rewind a tape),
    // and opening a FIFO waits for a writer.
    struct stat before {};
    if (::stat(file.c_str(), &before) != 0)
        return Status(StatusOfFailure(errno));
    if (!S_ISREG(before.st_mode))
        return Status(TReadStatus::NotAFile);
    if (static_cast<std::uintmax_t>(before.st_size) > maxSize)
        return Status(TReadStatus::TooBig);

    // Non-blocking, so that a FIFO put there since the look above cannot hold the open; what was
    // opened is looked at once more.
    const TDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0)
        return Status(StatusOfFailure(errno));
    struct stat opened {};
    if (::fstat(fd.Get(), &opened) != 0)
        return Status(TReadStatus::Unreadable);
    if (!S_ISREG(opened.st_mode))
        return Status(TReadStatus::NotAFile);

    TFileBytes result{TReadStatus::Read, {}};
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Status(TReadStatus::Unreadable);
        }
        if (n == 0)
            break;
        if (result.Bytes.size() + static_cast<std::size_t>(n) > maxSize)
            return Status(TReadStatus::TooBig);
        result.Bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return result;
}

bool CanReplaceFile(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (::access(file.c_str(), W_OK) != 0)
        return false;
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0 || ::access(folder.c_str(), W_OK | X_OK) != 0)
        return false;
    // In a sticky folder (/tmp) only the owner of the file or of the folder may rename over it.
    const uid_t me = ::geteuid();
    if ((folderInfo.st_mode & S_ISVTX) != 0 && me != 0 && info.st_uid != me && folderInfo.st_uid != me)
        return false;
    return true;
}

std::string ReplaceFileContents(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made)
        return folder.string() + ": " + made.message();
    std::string name = file.filename().string();
    name.insert(0, 1, '.');
    name.append(".XXXXXX");
    std::string temporary = (folder / name).string();
    TDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0)
        return Failure(folder, errno);
    const auto fail = [&temporary, &file](int error) {
        ::unlink(temporary.c_str());
        return Failure(file, error);
    };
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd.Get(), text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno);
        written += static_cast<std::size_t>(n);
    }
    // mkostemp made the file for its owner only; the new file is as readable as an ordinary one.
    if (::fchmod(fd.Get(), 0644) != 0 || ::fsync(fd.Get()) != 0 || fd.Close() != 0)
        return fail(errno);
    if (::rename(temporary.c_str(), file.c_str()) != 0)
        return fail(errno);
    return {};
}

void WriteBytesAsGiven(std::FILE*) {}

} // namespace cv::platform

#endif
