/*
 * Reads a whole file up to a size limit, tells beforehand whether a file could be replaced, and
 * replaces it by way of a temporary file. The new text is written and flushed beside the target
 * and only then renamed over it, so a failed write leaves the old contents alone. CanReplaceFile
 * tries the rights this needs, on the file and on its folder, without changing either. Errors come
 * back as a status or as text, where empty text means success.
 */
#include "platform/FileAccess.h"

#include <algorithm>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace cv::platform {

namespace {

// Owns one handle from CreateFileW, which reports failure as INVALID_HANDLE_VALUE and not as null.
// Not copyable, since two owners would close the same handle twice.
class THandle {
public:
    explicit THandle(HANDLE handle) : Handle(handle) {}
    ~THandle() {
        if (Handle != INVALID_HANDLE_VALUE)
            CloseHandle(Handle);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    HANDLE Get() const { return Handle; }
    bool IsValid() const { return Handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE Handle;
};

// Lets other programs go on reading, writing, renaming or deleting the file while it is open here.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

TFileBytes Status(TReadStatus status) { return TFileBytes{status, {}}; }

std::string Failure(const std::filesystem::path& path, DWORD error) {
    return path.string() + ": " + std::system_category().message(static_cast<int>(error));
}

} // namespace

TFileBytes ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxSize) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Only these two errors mean that nothing is there; a refused access, for one, must not
        // pass for a missing file.
        const DWORD error = GetLastError();
        return Status(error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? TReadStatus::Missing
                                                                                      : TReadStatus::Unreadable);
    }
    // Asked before opening, because CreateFileW without backup semantics fails on a folder, which
    // would then be reported as Unreadable.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Status(TReadStatus::NotAFile);

    const THandle handle(CreateFileW(file.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.IsValid())
        return Status(TReadStatus::Unreadable);
    // A device or a pipe reached through the path is not a disk file.
    if (GetFileType(handle.Get()) != FILE_TYPE_DISK)
        return Status(TReadStatus::NotAFile);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle.Get(), &size))
        return Status(TReadStatus::Unreadable);
    // Turns down a big file before any of it is read; a size of exactly maxSize is still accepted.
    if (static_cast<std::uintmax_t>(size.QuadPart) > maxSize)
        return Status(TReadStatus::TooBig);

    TFileBytes result{TReadStatus::Read, {}};
    char buffer[16384];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(handle.Get(), buffer, sizeof buffer, &n, nullptr))
            return Status(TReadStatus::Unreadable);
        if (n == 0)
            break;
        // Checked again for each block, since ShareAll lets another program lengthen the file
        // after its size was taken.
        if (result.Bytes.size() + n > maxSize)
            return Status(TReadStatus::TooBig);
        result.Bytes.append(buffer, n);
    }
    return result;
}

bool CanReplaceFile(const std::filesystem::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return false;
    // Opening an existing file for writing changes nothing in it; the system checks the access
    // rights, the read-only attribute and the medium. Replacing it also deletes the old name.
    const THandle existing(
        CreateFileW(file.c_str(), GENERIC_WRITE | DELETE, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!existing.IsValid() || GetFileType(existing.Get()) != FILE_TYPE_DISK)
        return false;
    // The new file is made in the same folder before it takes the old one's place.
    std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent path and means the current folder.
    if (folder.empty())
        folder = L".";
    // A folder can be opened only with FILE_FLAG_BACKUP_SEMANTICS. FILE_ADD_FILE asks for just the
    // right to create files in it.
    const THandle directory(CreateFileW(folder.c_str(), FILE_ADD_FILE, ShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return directory.IsValid();
}

std::string ReplaceFileContents(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(L".") : file.parent_path();
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made)
        return folder.string() + ": " + made.message();
    // In the target's own folder, so that the move stays on one volume and is a rename. The
    // process id keeps two running copies from sharing a temporary file.
    const std::filesystem::path temporary =
        folder / (L"." + file.filename().wstring() + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp");
    {
        // Shared with nobody while it is written. CREATE_ALWAYS empties a file of the same name
        // left from an earlier run. The enclosing block closes the handle before the move, which
        // could not rename the file while it is open this way.
        const THandle handle(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!handle.IsValid())
            return Failure(folder, GetLastError());
        std::size_t written = 0;
        while (written < text.size()) {
            DWORD n = 0;
            // WriteFile takes a 32-bit count, so longer text goes out in pieces of at most 1 GiB.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 1u << 30));
            if (!WriteFile(handle.Get(), text.data() + written, chunk, &n, nullptr)) {
                const DWORD error = GetLastError();
                DeleteFileW(temporary.c_str());
                return Failure(file, error);
            }
            written += n;
        }
        // The data must reach the disk before the rename, or a power cut could leave the new name
        // on incomplete contents.
        if (!FlushFileBuffers(handle.Get())) {
            const DWORD error = GetLastError();
            DeleteFileW(temporary.c_str());
            return Failure(file, error);
        }
    }
    if (!MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Kept first, because DeleteFileW may overwrite the last error.
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        return Failure(file, error);
    }
    return {};
}

// Stops the C runtime from writing each "\n" as "\r\n". Text already buffered is flushed first, so
// it still goes out in the old mode.
void WriteBytesAsGiven(std::FILE* file) {
    std::fflush(file);
    _setmode(_fileno(file), _O_BINARY);
}

} // namespace cv::platform
