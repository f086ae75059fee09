#pragma once
// The end of every save through QSaveFile.

#include <QSaveFile>
#include <QString>

namespace cv::platform {

// Writes out what the file still buffers and renames it over the old file only when every write
// reached the disk; otherwise the new file is dropped and the old one stays as it was. Qt 6.4's
// QSaveFile::commit() renames even when the write of its buffer failed (a full disk), which would
// leave an empty or cut file in the old one's place. On failure: false, and *error says why.
bool CommitWhole(QSaveFile& file, QString* error = nullptr);

} // namespace cv::platform
