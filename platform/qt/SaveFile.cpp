#include "platform/qt/SaveFile.h"

namespace cv::platform {

bool CommitWhole(QSaveFile& file, QString* error) {
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        // Said before the cancel, which puts its own words in the place of the cause.
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        static_cast<void>(file.commit()); // drops the new file
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace cv::platform
