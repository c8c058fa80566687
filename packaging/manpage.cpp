// Build-time tool: writes the manual page quorble(1), made from the command line's option table, so
// the page lists exactly the options the program takes.
// Usage: quorble_manpage OUTPUT.1 RELEASE-DATE
#include "core/cli/ManPage.h"
#include "core/files/SafeFile.h"
#include "core/program/ProgramContext.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: quorble_manpage OUTPUT.1 RELEASE-DATE\n");
        return 2;
    }
    const Result<void> written =
        writeFileAtomically(args.at(1), ManPage::roff(ProgramContext().version, args.at(2)).toUtf8());
    if (!written) {
        std::fprintf(stderr, "quorble_manpage: %s\n", qPrintable(written.errorText()));
        return 1;
    }
    return 0;
}
