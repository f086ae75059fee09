// The description XScreenSaver's settings application shows for the saver: its file name is the
// program's name in small letters with ".xml" (how the application finds it), and it is written in
// the elements and attributes of XScreenSaver's own descriptions.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The build has to define the macro as a string literal holding the path of the description, since
// QStringLiteral accepts nothing else.
const QString Description = QStringLiteral(LUMIVARA_SAVER_XML);
const QString XScreenSaverDescriptions = QStringLiteral("/usr/share/xscreensaver/config");

// An empty Error means the file was opened and parsed to its end.
struct TNames {
    QSet<QString> Elements;
    QSet<QString> Attributes;
    QString Error;
};

// Gathers names into flat sets, so which attribute belongs to which element is not kept. A file
// that cannot be opened gives empty sets and an error; one that breaks off in the middle gives the
// names read so far and an error.
TNames NamesIn(const QString& path) {
    QFile file(path);
    TNames names;
    if (!file.open(QIODevice::ReadOnly)) {
        names.Error = file.errorString();
        return names;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        names.Elements << xml.name().toString();
        for (const QXmlStreamAttribute& a : xml.attributes())
            names.Attributes << a.name().toString();
    }
    if (xml.hasError())
        names.Error = xml.errorString();
    return names;
}

} // namespace

class TestXScreenSaverDescription : public QObject {
    Q_OBJECT
private slots:
    void describesTheSaver();
    void usesXScreenSaversFormat();
};

void TestXScreenSaverDescription::describesTheSaver() {
    QFile file(Description);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("screensaver"));
    const QString program = xml.attributes().value(QLatin1String("name")).toString();
    QCOMPARE(program, QStringLiteral("Chronovital.scr"));
    // The expected file name is therefore chronovital.scr.xml: the ending .scr stays and .xml is
    // added to it.
    QCOMPARE(QFileInfo(Description).fileName(), program.toLower() + QStringLiteral(".xml"));
    QCOMPARE(xml.attributes().value(QLatin1String("_label")).toString(), QStringLiteral("Chronovital"));
    QString command;
    QString description;
    // Walks the direct children of the root only. Each pass must leave the reader at the end of
    // its child: readElementText does so for the description, skipCurrentElement for the others,
    // command included once its attribute is read.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("command"))
            command = xml.attributes().value(QLatin1String("arg")).toString();
        if (xml.name() == QLatin1String("_description"))
            description = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    // The loop ends in the same way at the root's end and at a parse error, so the two are told
    // apart here.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(command, QStringLiteral("-root"));
    // One line.
    QVERIFY(!description.isEmpty());
    // Line breaks around the text were trimmed above, so only one inside it fails.
    QVERIFY(!description.contains(QLatin1Char('\n')));
}

void TestXScreenSaverDescription::usesXScreenSaversFormat() {
    const QStringList theirs =
        QDir(XScreenSaverDescriptions).entryList({QStringLiteral("*.xml")}, QDir::Files);
    // The list is also empty when the directory does not exist, so a machine without XScreenSaver
    // skips the test instead of failing it.
    if (theirs.isEmpty())
        QSKIP("XScreenSaver's descriptions are not installed (scripts/install-deps installs them)");
    // The union over all the installed descriptions: a name passes if at least one of them uses
    // it.
    TNames known;
    for (const QString& name : theirs) {
        const TNames names = NamesIn(XScreenSaverDescriptions + QLatin1Char('/') + name);
        known.Elements += names.Elements;
        known.Attributes += names.Attributes;
    }
    const TNames ours = NamesIn(Description);
    QVERIFY2(ours.Error.isEmpty(), qPrintable(ours.Error));
    for (const QString& element : ours.Elements)
        QVERIFY2(known.Elements.contains(element), qPrintable(element));
    for (const QString& attribute : ours.Attributes)
        QVERIFY2(known.Attributes.contains(attribute), qPrintable(attribute));
}

QTEST_APPLESS_MAIN(TestXScreenSaverDescription)
#include "test_xscreensaver_description.moc"
