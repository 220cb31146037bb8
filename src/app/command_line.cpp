/*
 * Turns the command line into a StartRequest: an optional data folder and an optional search made
 * of words and a mode. describe gives both passes the same set of options. answerHelpAndVersion
 * runs before any GUI application exists, with a bare QCoreApplication, so help and version work
 * without a display. readCommandLine runs later on the arguments Qt leaves over, and ends the
 * program with status 2 on any error.
 */
#include "command_line.h"

#include <cstdio>
#include <cstdlib>

#include <QClipboard>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include "ui/command_line_words.h"

namespace sumetora::app {

namespace {

QString qtWords(std::u16string_view text) { return QString::fromStdU16String(std::u16string(text)); }

// Built once on first use and shared by both parsers, so isSet and value are asked with the same
// option object that was added.
const QCommandLineOption& dataOption()
{
    static const QCommandLineOption option(QStringLiteral("data"), qtWords(ui::kDataOption), qtWords(ui::kDataValue));
    return option;
}

const QCommandLineOption& modeOption()
{
    static const QCommandLineOption option(QStringLiteral("mode"), qtWords(ui::kModeOption), qtWords(ui::kModeValue));
    return option;
}

const QCommandLineOption& selectionOption()
{
    static const QCommandLineOption option(QStringLiteral("selection"), qtWords(ui::kSelectionOption));
    return option;
}

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(qtWords(ui::kCommandLineDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({dataOption(), modeOption(), selectionOption()});
    parser.addPositionalArgument(QStringLiteral("words"), qtWords(ui::kWordsArgument), qtWords(ui::kWordsSyntax));
}

[[noreturn]] void refuse(const QString& message)
{
    std::fprintf(stderr, "sumetora: %s\n", qPrintable(message));
    std::exit(2);
}

// The text selected in any program, else the clipboard's.
QString selectedText()
{
    const QString selection = QGuiApplication::clipboard()->text(QClipboard::Selection);
    // A selection holding only spaces counts as none, and the clipboard's text is used instead.
    return selection.trimmed().isEmpty() ? QGuiApplication::clipboard()->text() : selection;
}

}  // namespace

void answerHelpAndVersion(int argc, char* argv[])
{
    const QCoreApplication withoutDisplay(argc, argv);  // names the program in the usage line
    QCommandLineParser parser;
    describe(parser);
    (void)parser.parse(QCoreApplication::arguments());  // Qt's own options are not known here; only these two matter
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

StartRequest readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        refuse(parser.errorText());

    StartRequest request;
    if (parser.isSet(dataOption()))
        request.dataFolder = parser.value(dataOption());
    std::optional<SearchMode> mode;
    if (parser.isSet(modeOption())) {
        const QString name = parser.value(modeOption());
        mode = ui::searchModeNamed(name.toStdString());
        // An unknown mode name ends the program; it never falls back to the mode guessed from the
        // words.
        if (!mode)
            refuse(qtWords(ui::unknownModeMessage(name.toStdU16String())));
    }
    // --selection takes precedence over positional words, which are joined by single spaces.
    const QString text = parser.isSet(selectionOption()) ? selectedText() : parser.positionalArguments().join(u' ');
    const std::u16string words = ui::lookupWords(text.toStdU16String());
    // A search is made only when the looked-up words are not empty; without --mode, the mode
    // follows from the words themselves.
    if (!words.empty())
        request.search = ui::HandedSearch{mode.value_or(ui::searchModeFor(words)), words};
    return request;
}

}  // namespace sumetora::app
