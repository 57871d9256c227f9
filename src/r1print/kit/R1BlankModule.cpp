#include "r1print/kit/R1BlankModule.h"

#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/TemplateDocument.h"
#include "platform/ui/Dialogs.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// The hourglass over the whole application while the module prints.
class Clessidra {
public:
    Clessidra() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        kl::DoEvents();
    }
    ~Clessidra() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
        kl::DoEvents();
    }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
};

}  // namespace

void StampaModuloVuotoR1(R1Progress* avanzamento, const ModuloVuotoR1& modulo) {
    R1PageState stato;
    stato.avanzamento = avanzamento;
    try {
        ImpostaStatoStampa(stato, QStringLiteral("Stampa FRONTESPIZIO in corso ..."));
        AggiornaAvanzamento(stato, 0);
        {
            Clessidra clessidra;
            const QString& modello =
                g_Autocertificato == QLatin1String("S") ? modulo.modelloAutocertificato : modulo.modello;
            kl::TemplateDocument::open(kl::inProgramFolder(modello)).print(kl::printer());
        }
        AggiornaAvanzamento(stato, 100);
        Attendi(1, modulo.attesa);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore ") + QString::number(e.number()) + QStringLiteral("\r\n") + e.description(),
                   kl::vbCritical, QStringLiteral("Errore in fase di stampa"));
        return;
    }
    // The file is named only once it is there whole; a PDF file that
    // cannot be written is the print run's failure, told once by the run's
    // caller.
    ImpostaStatoFineStampa(stato, QStringLiteral("Stampa MOD. R/1 eseguita."));
    AggiornaAvanzamento(stato, 0);
}
