/*
 * Assembles the manual page as roff text, one section after another. The options, their
 * descriptions and their defaults come from the option table through the same helpText and
 * defaultNote that "generate --help" uses. The version line, summary, details and exit codes come
 * from CommandLine, so the page and the help say the same things. Every piece of prose and every
 * option name passes through escaped so that roff prints it instead of reading it as markup.
 */
#include "core/cli/ManPage.h"

#include "core/cli/CommandLine.h"
#include "core/cli/CommandLineOptions.h"

#include <QCoreApplication>

namespace {

QString translated(const char *text)
{
    // The option table's strings were marked in context "CommandLine", so they must be looked up
    // in that same context.
    return QCoreApplication::translate("CommandLine", text);
}

// Text as roff prints it: backslashes and dashes escaped, and a line that would start with a
// control character kept as text.
QString escaped(const QString &text)
{
    QString out = text;
    // Backslashes are replaced before dashes. In the other order, the backslash of each "\-" would
    // itself turn into "\e". "a-b" becomes "a\-b".
    out.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    out.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // The zero-width "\&" keeps a line that begins with "." or "'" from being read as a roff
    // request.
    if (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('\'')))
        out.prepend(QStringLiteral("\\&"));
    return out;
}

QString optionTag(const CommandLineOptions::Option &option)
{
    QStringList parts;
    // A one-letter name gets one dash and the others get two, each in bold. The first row becomes
    // "\fB\-h\fR, \fB\-\-help\fR".
    for (const QString &name : option.names)
        parts << QStringLiteral("\\fB%1\\fR")
                     .arg(escaped((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
    QString tag = parts.join(QStringLiteral(", "));
    // An option that takes a value adds its placeholder in italics, for example
    // "\fB\-\-settings\fR \fIFILE\fR".
    if (option.takesValue())
        tag += QStringLiteral(" \\fI%1\\fR").arg(escaped(translated(option.valueName)));
    return tag;
}

} // namespace

namespace ManPage {

QString roff(const QString &version, const QString &date)
{
    const QString command = CommandLineOptions::commandName();
    QString page;
    page +=
        QStringLiteral(".TH QUORBLE 1 \"%1\" \"%2\" \"User Commands\"\n").arg(date, CommandLine::versionLine(version));
    page += QStringLiteral(".SH NAME\nquorble \\- %1\n").arg(escaped(CommandLine::summary()));
    page += QStringLiteral(".SH SYNOPSIS\n.B quorble\n.br\n.B quorble %1\n[\\fIoptions\\fR]\n.br\n"
                           ".B quorble\n\\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR\n")
                .arg(command);
    page += QStringLiteral(".SH DESCRIPTION\n");
    page += escaped(QCoreApplication::translate(
                "CommandLine", "Without arguments quorble opens its window. Set the options there, press \"Generate "
                               "Code\" and paste the one-line script into a web page.")) +
            QLatin1Char('\n');
    page += QStringLiteral(".PP\n\\fB%1\\fR ").arg(command);
    page += escaped(QCoreApplication::translate(
                "CommandLine", "prints the same code without a window, for the settings of a settings file and the "
                               "options given. It needs no display and makes no network request, so a site's build "
                               "can run it.")) +
            QLatin1Char(' ') + escaped(CommandLine::commandDetails()) + QLatin1Char('\n');
    page += QStringLiteral(".SH OPTIONS\n");
    // With the defaults "generate --help" shows.
    for (const CommandLineOptions::Option &option : CommandLineOptions::table()) {
        QString text = option.helpText();
        if (const QString note = option.defaultNote(); !note.isEmpty())
            text += QLatin1Char(' ') + note;
        // ".TP" sets the tag on its own line and indents the paragraph below it.
        page += QStringLiteral(".TP\n%1\n%2\n").arg(optionTag(option), escaped(text));
    }
    page += QStringLiteral(".SH EXIT STATUS\n");
    for (const auto &[code, meaning] : CommandLine::exitCodes())
        page += QStringLiteral(".TP\n.B %1\n%2\n").arg(code).arg(escaped(meaning));
    page += QStringLiteral(".SH FILES\n.TP\n.I quorble.ini\n");
    page += escaped(QCoreApplication::translate(
                "CommandLine", "The settings, in section [SETTINGS]. It sits next to the executable, or for a copy "
                               "installed in a system folder in ~/.local/share/Fernwick Software/quorble.")) +
            QLatin1Char('\n');
    // The examples go between ".nf" and ".fi" so that roff does not fill them into one paragraph;
    // escaping keeps their dashes as real hyphens a reader can copy.
    page += QStringLiteral(".SH EXAMPLES\n.nf\n");
    page +=
        escaped(
            QStringLiteral("quorble %1 --settings site/quorble.ini --output site/partials/quorble.html").arg(command)) +
        QLatin1Char('\n');
    page +=
        escaped(
            QStringLiteral("quorble %1 --message 'Come back!' --no-sound --format js > site/quorble.js").arg(command)) +
        QLatin1Char('\n');
    page += QStringLiteral(".fi\n");
    return page;
}

} // namespace ManPage
