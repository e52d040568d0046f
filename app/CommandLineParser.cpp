/*
 * Wraps QCommandLineParser with a help option, version and release-date switches, a start-file
 * option that takes a value, and a cli switch. process() must run before any is*Set(),
 * startedFromFile() or helpText() call, because those only read the parsed state.
 */
#include "CommandLineParser.h"

// m_helpOption is initialised from m_parser. This works only because the header declares m_parser
// first, and members are built in declaration order.
CommandLineParser::CommandLineParser(QObject *parent)
    : QObject(parent)
    , m_helpOption(m_parser.addHelpOption())
    , m_versionOption(QStringLiteral("version"), tr("Version OCR"))
    , m_releaseDateOption(QStringLiteral("release-date"), tr("Release date"))
    , m_startedFromFileOption(QStringLiteral("started-from-file"), tr("Start from file"),
                              tr("started-from-file"))
    , m_cliOption(QStringLiteral("cli"), tr("Command line interface"))
{
    m_parser.setApplicationDescription(
        QStringLiteral("VORLIX OCR Server Edition, command-line options:"));
    m_parser.addOption(m_versionOption);
    m_parser.addOption(m_releaseDateOption);
    m_parser.addOption(m_startedFromFileOption);
    m_parser.addOption(m_cliOption);
}

void CommandLineParser::process(const QStringList &arguments)
{
    // The desktop entry starts us with "--started-from-file %f"; opened from
    // the menu there is no file and the launcher leaves the option bare.
    QStringList effective = arguments;
    // The size check keeps the program name. For example, "vorlix --started-from-file" becomes
    // "vorlix", so isStartedFromFileSet() is false instead of process() stopping on a missing
    // value.
    if (effective.size() > 1
        && effective.last() == QLatin1String("--") + m_startedFromFileOption.names().constFirst())
        effective.removeLast();
    m_parser.process(effective);
}

bool CommandLineParser::isVersionSet() const
{
    return m_parser.isSet(m_versionOption);
}

bool CommandLineParser::isReleaseDateSet() const
{
    return m_parser.isSet(m_releaseDateOption);
}

bool CommandLineParser::isStartedFromFileSet() const
{
    return m_parser.isSet(m_startedFromFileOption);
}

bool CommandLineParser::isCliSet() const
{
    return m_parser.isSet(m_cliOption);
}

bool CommandLineParser::isHelpSet() const
{
    return m_parser.isSet(m_helpOption);
}

QString CommandLineParser::startedFromFile() const
{
    return m_parser.value(m_startedFromFileOption);
}

QString CommandLineParser::helpText() const
{
    return m_parser.helpText();
}
