#pragma once
// Files that the user, another program or another user may have put in the program's way. The
// settings file is read at start, on the GUI thread: whatever lies at its path, reading must
// neither hang the program nor take all its memory, and deciding where to keep the file must not
// leave files behind.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace cv::platform {

enum class TReadStatus {
    Read,       // Bytes holds the whole file
    Missing,    // nothing at the path
    NotAFile,   // a directory, FIFO, socket or device: not read
    TooBig,     // a regular file larger than the limit: not read
    Unreadable, // the system refused to open or read it
};

struct TFileBytes {
    TReadStatus Status = TReadStatus::Missing;
    std::string Bytes;
};

// Reads a regular file of at most maxSize bytes whole. Never blocks: anything that is not a
// regular file is refused before it is opened for reading (a FIFO would wait for a writer, a
// device may never end), and a file that grows past maxSize while it is read is TooBig.
TFileBytes ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxSize);

// True when file is a regular file that this user may write, in a folder where he may create and
// rename files: what writing a new file and renaming it over the old one needs. Asks the system's
// permissions (read-only mounts included) and creates nothing.
bool CanReplaceFile(const std::filesystem::path& file);

// Writes text to a new file in file's folder (made when missing), puts it on the disk and renames
// it over file, so that a reader finds the old whole file or the new one, also after a crash.
// Returns an empty text on success, else what went wrong with the path; a failure leaves file as
// it was and no new file behind.
std::string ReplaceFileContents(const std::filesystem::path& file, std::string_view text);

// Makes a C stream write its bytes as they are given. A Windows text stream writes each LF as CR LF,
// which would double the CR of a format whose lines end in CR LF (iCalendar); other systems write
// bytes as given anyway.
void WriteBytesAsGiven(std::FILE* file);

} // namespace cv::platform
