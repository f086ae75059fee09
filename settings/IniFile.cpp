#include "settings/IniFile.h"

#include "platform/FileAccess.h"
#include "platform/qt/SaveFile.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>

#include <filesystem>
#include <limits>

namespace cv {

namespace {

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool IsControl(QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); }

// One line of the file as text. Bytes that are no UTF-8 and control characters other than the
// tab each become U+FFFD; *damaged is set when there were any.
QString DecodeLine(QByteArrayView bytes, bool* damaged) {
    // A BOM stays a character here (U+FEFF); the caller decides where it counts as one.
    // Stateless: a sequence cut off at the line's end is a bad byte too, not one left for later.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    bool bad = decoder.hasError();
    for (QChar& c : text) {
        if (IsControl(c)) {
            c = QChar::ReplacementCharacter;
            bad = true;
        }
    }
    if (bad)
        *damaged = true;
    return text;
}

// A value goes on one line and holds no character that would make the reader take the file for
// damaged.
QString OneLine(const QString& value) {
    QString line = value;
    for (QChar& c : line)
        if (IsControl(c))
            c = QLatin1Char(' ');
    return line;
}

TIniRead FromStatus(platform::TReadStatus status) {
    switch (status) {
    case platform::TReadStatus::Read:
        return TIniRead::Whole;
    case platform::TReadStatus::Missing:
        return TIniRead::Missing;
    case platform::TReadStatus::NotAFile:
        return TIniRead::NotAFile;
    case platform::TReadStatus::TooBig:
        return TIniRead::TooBig;
    case platform::TReadStatus::Unreadable:
        break;
    }
    return TIniRead::Unreadable;
}

bool SameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

std::optional<std::int32_t> ParseIniInteger(QStringView text) {
    QStringView s = text.trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s.front() == QLatin1Char('-') || s.front() == QLatin1Char('+'))) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1);
    }
    if (s.startsWith(QLatin1Char('$')) || s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        s = s.mid(s.front() == QLatin1Char('$') ? 1 : 2);
        if (s.isEmpty())
            return std::nullopt;
        std::uint64_t value = 0;
        for (const QChar c : s) {
            const int digit = HexDigit(c);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value > std::numeric_limits<std::uint32_t>::max())
                return std::nullopt;
        }
        // Hexadecimal gives the bit pattern: "$FFFFFFFF" is -1.
        const auto bits = static_cast<std::uint32_t>(negative ? 0u - value : value);
        return static_cast<std::int32_t>(bits);
    }
    if (s.isEmpty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

TIniFile::TIniFile(const QString& fileName) : FileNameValue(fileName) {
    if (fileName.isEmpty())
        return;
    const platform::TFileBytes file = platform::ReadRegularFile(
        std::filesystem::path(fileName.toStdU16String()), static_cast<std::uintmax_t>(MaxFileSize));
    if (file.Status != platform::TReadStatus::Read) {
        ReadResultValue = FromStatus(file.Status);
        return;
    }
    LoadFromData(QByteArray::fromStdString(file.Bytes));
}

bool TIniFile::IsReadWhole() const {
    return ReadResultValue == TIniRead::Whole || ReadResultValue == TIniRead::Missing;
}

void TIniFile::LoadFromData(const QByteArray& data) {
    SectionsValue.clear();
    bool damaged = false;

    // Only the lines before the first header go here, so it is always the first entry and
    // creating it never moves a section that `current` points to.
    Section* current = nullptr;
    auto headless = [this]() -> Section* {
        if (SectionsValue.empty() || !SectionsValue.front().Headless)
            SectionsValue.insert(SectionsValue.begin(), Section{QString(), true, {}});
        return &SectionsValue.front();
    };

    // Kept as it stands, so that writing the file back loses nothing of it.
    auto keepLine = [&](QStringView line) {
        Section* target = current ? current : headless();
        target->Lines.push_back(Line{QString(), line.toString()});
    };

    QByteArrayView rest(data);
    // Every BOM at the start goes: an editor that adds its own to a file that has one leaves two,
    // and a header after the second would not be seen, nor would it read back the same.
    while (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    while (!rest.isEmpty()) {
        // Lines end at LF, CR LF or a lone CR.
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r')
            ++end;
        const QString text = DecodeLine(rest.first(end), &damaged);
        rest = rest.sliced(end < rest.size() ? end + 1 : end);

        // A U+FEFF that starts a line is an invisible leftover of a BOM (one file pasted into
        // another): it would hide a header, and a line written back at the file's start with it
        // would lose it to the BOM rule above.
        QStringView line = QStringView(text).trimmed();
        while (line.startsWith(QChar(0xFEFF)))
            line = line.sliced(1).trimmed();
        if (line.isEmpty())
            continue;
        if (line.front() == QLatin1Char(';') || line.front() == QLatin1Char('#')) {
            keepLine(line);
            continue;
        }
        if (line.front() == QLatin1Char('[')) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            if (close < 0) {
                keepLine(line);
                continue;
            }
            const QStringView name = line.mid(1, close - 1).trimmed();
            current = nullptr;
            for (Section& section : SectionsValue)
                if (!section.Headless && SameName(section.Name, name))
                    current = &section;
            if (!current) {
                SectionsValue.push_back(Section{name.toString(), false, {}});
                current = &SectionsValue.back();
            }
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QStringView key = equals > 0 ? line.left(equals).trimmed() : QStringView();
        if (key.isEmpty()) {
            keepLine(line);
            continue;
        }
        Section* target = current ? current : headless();
        target->Lines.push_back(Line{key.toString(), line.mid(equals + 1).trimmed().toString()});
    }
    ReadResultValue = damaged ? TIniRead::Damaged : TIniRead::Whole;
}

QByteArray TIniFile::ToData() const {
    QString text;
    bool first = true;
    for (const Section& section : SectionsValue) {
        if (!first)
            text += QLatin1Char('\n');
        first = false;
        if (!section.Headless)
            text += QLatin1Char('[') + section.Name + QLatin1String("]\n");
        for (const Line& line : section.Lines) {
            if (line.Key.isEmpty())
                text += line.Value;
            else
                text += line.Key + QLatin1Char('=') + line.Value;
            text += QLatin1Char('\n');
        }
    }
    return text.toUtf8();
}

bool TIniFile::Save(QString* error) const {
    auto fail = [&](const QString& cause) {
        if (error)
            *error = QCoreApplication::translate("cv::TIniFile", "Cannot save the settings to %1: %2")
                         .arg(QDir::toNativeSeparators(FileNameValue), cause);
        return false;
    };
    if (FileNameValue.isEmpty())
        return fail(QCoreApplication::translate("cv::TIniFile", "no file name"));
    QSaveFile file(FileNameValue);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QByteArray data = ToData();
    if (file.write(data) != data.size())
        return fail(file.errorString());
    QString cause;
    if (!platform::CommitWhole(file, &cause))
        return fail(cause);
    return true;
}

template <typename Self>
auto* TIniFile::FindSectionIn(Self& self, QStringView name) {
    decltype(&self.SectionsValue.front()) found = nullptr;
    for (auto& section : self.SectionsValue)
        if (!section.Headless && SameName(section.Name, name))
            return &section;
    return found;
}

template <typename Self>
auto* TIniFile::FindLineIn(Self& self, QStringView section, QStringView key) {
    decltype(&self.SectionsValue.front().Lines.front()) found = nullptr;
    if (auto* inSection = FindSectionIn(self, section))
        for (auto& line : inSection->Lines)
            if (!line.Key.isEmpty() && SameName(line.Key, key))
                return &line;
    return found;
}

const TIniFile::Section* TIniFile::FindSection(QStringView name) const { return FindSectionIn(*this, name); }

const TIniFile::Line* TIniFile::FindLine(QStringView section, QStringView key) const {
    return FindLineIn(*this, section, key);
}

QStringList TIniFile::Sections() const {
    QStringList names;
    for (const Section& section : SectionsValue)
        if (!section.Headless)
            names << section.Name;
    return names;
}

QStringList TIniFile::Keys(QStringView section) const {
    QStringList keys;
    if (const Section* found = FindSection(section))
        for (const Line& line : found->Lines)
            if (!line.Key.isEmpty())
                keys << line.Key;
    return keys;
}

bool TIniFile::ValueExists(QStringView section, QStringView key) const { return FindLine(section, key) != nullptr; }

QString TIniFile::ReadString(QStringView section, QStringView key, const QString& defaultValue) const {
    const Line* line = FindLine(section, key);
    return line ? line->Value : defaultValue;
}

void TIniFile::WriteString(QStringView section, QStringView key, const QString& value) {
    if (Line* line = FindLineIn(*this, section, key)) {
        line->Value = OneLine(value).trimmed();
        return;
    }
    Section* target = FindSectionIn(*this, section);
    if (!target) {
        SectionsValue.push_back(Section{section.toString(), false, {}});
        target = &SectionsValue.back();
    }
    target->Lines.push_back(Line{key.toString(), OneLine(value).trimmed()});
}

int TIniFile::ReadInteger(QStringView section, QStringView key, int defaultValue) const {
    const Line* line = FindLine(section, key);
    if (!line)
        return defaultValue;
    return ParseIniInteger(line->Value).value_or(defaultValue);
}

void TIniFile::WriteInteger(QStringView section, QStringView key, int value) {
    WriteString(section, key, QString::number(value));
}

bool TIniFile::ReadBool(QStringView section, QStringView key, bool defaultValue) const {
    const Line* line = FindLine(section, key);
    if (!line || line->Value.isEmpty())
        return defaultValue;
    return line->Value.front() == QLatin1Char('1');
}

void TIniFile::WriteBool(QStringView section, QStringView key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace cv
