// chronovital-icon-pictures <picture.svg> <theme folder> <name> <size>...: draws the program's
// picture at each size into <theme folder>/<size>x<size>/apps/<name>.png, the icon theme's layout,
// so that the PNG icons always show the picture the SVG has.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() < 5) {
        err << "usage: chronovital-icon-pictures <picture.svg> <theme folder> <name> <size>...\n";
        return 2;
    }
    for (qsizetype k = 4; k < arguments.size(); ++k) {
        bool number = false;
        const int size = arguments[k].toInt(&number);
        if (!number || size <= 0) {
            err << "not a size: " << arguments[k] << '\n';
            return 2;
        }
        QImageReader reader(arguments[1]);
        reader.setScaledSize(QSize(size, size));
        const QImage picture = reader.read();
        if (picture.isNull()) {
            err << arguments[1] << ": " << reader.errorString() << '\n';
            return 1;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[2]).arg(size);
        const QString file = folder + QLatin1Char('/') + arguments[3] + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !picture.save(file, "PNG")) {
            err << file << ": could not be written\n";
            return 1;
        }
    }
    return 0;
}
