#include "core/PlainTextPrint.h"

#include "core/PrintConfirmation.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/ui/Dialogs.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// 0.35 cm, moved down twice above the first line of each page.
constexpr double TopMarginStep = 198.45;

QString blanks(qsizetype count) { return QString(count, u' '); }

void applyOrientation(kl::Printer& printer, const QString& code) {
    if (code == QLatin1String("P"))
        printer.setOrientation(kl::Orientation::Portrait);
    else if (code == QLatin1String("L"))
        printer.setOrientation(kl::Orientation::Landscape);
}

void moveBelowTopMargin(kl::Printer& printer) {
    printer.setCurrentY(printer.currentY() + TopMarginStep);
    printer.setCurrentY(printer.currentY() + TopMarginStep);
}

// One printed line per line of the text, from the left margin; a line that
// would pass the bottom of the printable area goes to a new page.
void printLines(kl::Printer& printer, const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    bool pageHasLines = false;
    for (const QString& line : text.split(lineBreak)) {
        if (pageHasLines && printer.currentY() + printer.textHeight() > printer.scaleHeight()) {
            printer.newPage();
            moveBelowTopMargin(printer);
        }
        printer.setCurrentX(0);
        printer.print(line);
        pageHasLines = true;
    }
}

void discardQuietly(kl::Printer& printer) {
    try {
        printer.killDoc();
    } catch (const kl::AppError&) {
        // The failure already being reported is the one the user needs.
    }
}

}  // namespace

QString AllineaTesto(QString& testo, qint16 larghezza, const QString& allineamento) {
    if (testo.size() > larghezza) {
        if (larghezza < 3) kl::raiseError(kl::err::InvalidProcedureCall, QStringLiteral("AllineaTesto"));
        testo = testo.left(larghezza - 3) + QStringLiteral("...");
    }
    qsizetype free = larghezza - testo.size();
    if (allineamento == QLatin1String("dx")) return blanks(free) + testo;
    if (allineamento == QLatin1String("ct")) {
        if (free % 2 != 0) ++free;
        return blanks(free / 2) + testo + blanks(free / 2);
    }
    return testo + blanks(free);
}

bool StampaTestoSuStampante(const QString& testo, const QString& orientamento) {
    kl::Printer& printer = kl::printer();
    try {
        const kl::Orientation previous = printer.orientation();
        applyOrientation(printer, orientamento);
        printer.setFont(kl::PrintFont{QStringLiteral("Courier New"), 10.0, false, false, false});
        moveBelowTopMargin(printer);
        printLines(printer, testo);
        // The last page needs no closing of its own: ending the document
        // closes it, and a new page here would print blank.
        const bool confirmed = StampaConfermata();
        if (confirmed)
            printer.endDoc();
        else
            printer.killDoc();
        printer.setOrientation(previous);
        return confirmed;
    } catch (const kl::AppError& e) {
        // A half-drawn document is never left for the next print to join.
        discardQuietly(printer);
        kl::logError(e, QStringLiteral("StampaTestoSuStampante"));
        kl::MsgBox(QStringLiteral("Errore in fase di stampa - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il V.M.T."));
        return false;
    }
}
