#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QObject>
#include <QStringList>

// The program's command line: help, version, release date, a file to open at
// start and the accepted-but-inert "cli" switch.
class CommandLineParser : public QObject
{
    Q_OBJECT

public:
    explicit CommandLineParser(QObject *parent);

    // Handles help and errors itself (prints and ends the process). A bare
    // trailing "--started-from-file" means no start file.
    void process(const QStringList &arguments);

    bool isVersionSet() const;
    bool isReleaseDateSet() const;
    bool isStartedFromFileSet() const;
    bool isCliSet() const;
    bool isHelpSet() const;
    QString startedFromFile() const;
    QString helpText() const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_helpOption;
    QCommandLineOption m_versionOption;
    QCommandLineOption m_releaseDateOption;
    QCommandLineOption m_startedFromFileOption;
    QCommandLineOption m_cliOption;
};
