#pragma once
// The screen saver's settings store on systems without a registry: the key file (saver/KeyFile.h)
// in the user's configuration folder. The file is read once, when the store is made; Commit
// writes it whole to a new file that then replaces the old one, so a failure never leaves half a
// file behind.

#include "saver/KeyFile.h"
#include "saver/SaverSettings.h"

#include <QString>

namespace cv::saver {

class TKeyFileStore final : public TSaverStore {
public:
    // A file that is missing or cannot be read holds no values.
    explicit TKeyFileStore(QString path);

    // ~/.config/Lumivara/Chronovital/ChronovitalSaver.conf on Linux: beside the main program's
    // settings, in the folder the system gives for the user's configuration.
    static QString DefaultPath();

    TStoredValue Read(std::string_view name) const override;
    void WriteNumber(std::string_view name, std::uint32_t value) override;
    void WriteText(std::string_view name, std::string_view value) override;
    void Commit() override;
    std::string Location() const override;

    const QString& Path() const { return PathValue; }

private:
    QString PathValue;
    TKeyFileText Text;
};

} // namespace cv::saver
