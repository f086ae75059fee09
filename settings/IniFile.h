#pragma once
// A small ini reader and writer with the rules of our settings file: section and key names
// compared without regard to case, values as plain UTF-8 text to the end of the line (no quoting,
// no escapes, no splitting at commas), the order of sections and keys kept, keys and lines we do
// not know kept as they were.
//
// The file is read line by line, so that one bad line costs only itself: a line with bytes that
// are no UTF-8 or with control characters (a name saved by an editor in an 8-bit code page, a
// stray NUL) is read with each such byte as U+FFFD, and the file counts as Damaged.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace cv {

// A decimal integer, or "$" (also "0x") and up to eight hexadecimal digits taken as the 32-bit
// pattern, each with an optional sign; blanks around it are ignored. std::nullopt for anything else.
std::optional<std::int32_t> ParseIniInteger(QStringView text);

// How the content came in.
enum class TIniRead {
    Whole,      // every line was text
    Missing,    // no file: empty
    Damaged,    // some lines held bytes that are no text: read with U+FFFD in their place
    TooBig,     // larger than MaxFileSize: not read, empty
    NotAFile,   // a directory, FIFO or device: not read, empty
    Unreadable, // the system refused to read it: empty
};

class TIniFile {
public:
    // A settings file is a few hundred bytes; a file beyond this is something else.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    TIniFile() = default;
    // Reads the file without ever blocking or reading more than MaxFileSize; a file that cannot be
    // read gives an empty one that saves to fileName. ReadResult() tells which.
    explicit TIniFile(const QString& fileName);

    const QString& FileName() const { return FileNameValue; }
    void SetFileName(const QString& fileName) { FileNameValue = fileName; }

    // Replaces the content by the parsed text: Whole or Damaged.
    void LoadFromData(const QByteArray& data);
    QByteArray ToData() const;

    TIniRead ReadResult() const { return ReadResultValue; }
    // Whole or Missing: writing over the file loses nothing it held.
    bool IsReadWhole() const;

    // Writes the whole content to a new file and renames it over FileName(), so a crash or a full
    // disk never leaves half a file. On failure: false, and *error names the path and the cause.
    bool Save(QString* error = nullptr) const;

    QStringList Sections() const;
    QStringList Keys(QStringView section) const;
    bool ValueExists(QStringView section, QStringView key) const;

    // A missing key gives the default; a present but empty value gives the empty text.
    QString ReadString(QStringView section, QStringView key, const QString& defaultValue) const;
    void WriteString(QStringView section, QStringView key, const QString& value);
    // A missing key or a text that ParseIniInteger rejects gives the default.
    int ReadInteger(QStringView section, QStringView key, int defaultValue) const;
    void WriteInteger(QStringView section, QStringView key, int value);
    // True when the first character is "1", false for any other non-empty text, the default when
    // the key is missing or empty.
    bool ReadBool(QStringView section, QStringView key, bool defaultValue) const;
    void WriteBool(QStringView section, QStringView key, bool value);

private:
    struct Line {
        QString Key;   // empty for a comment or a line that is no key
        QString Value; // the value, or the whole line
    };
    struct Section {
        QString Name;
        bool Headless = false; // the lines before the first section header
        std::vector<Line> Lines;
    };

    template <typename Self>
    static auto* FindSectionIn(Self& self, QStringView name);
    template <typename Self>
    static auto* FindLineIn(Self& self, QStringView section, QStringView key);
    const Section* FindSection(QStringView name) const;
    const Line* FindLine(QStringView section, QStringView key) const;

    QString FileNameValue;
    TIniRead ReadResultValue = TIniRead::Missing;
    std::vector<Section> SectionsValue;
};

} // namespace cv
