// Writes the recognition fixtures as PNG files (for trying the command line
// front end by hand): make_fixtures FOLDER
#include "FixturePages.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const auto pages = FixturePages::all();
    const QStringList paths = FixturePages::write(pages, folder);
    QTextStream out(stdout);
    for (int i = 0; i < paths.size(); ++i)
        out << paths[i] << '\t' << QString(pages[size_t(i)].text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
    return 0;
}
