#include "consuntivo/windows/Sez1SpendingEntry.h"

#include "calc/PrivateContribution.h"
#include "consuntivo/windows/ImputaMv.h"
#include "core/Globals.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>

bool RigaSelezionataSez1(const DeclarationGrid& griglia, const QString& messaggio) {
    const kl::Variant id = griglia.cellaCorrente(0);
    if (!id.isNull() && !kl::CStr(id).isEmpty()) return true;
    kl::MsgBox(messaggio, kl::vbCritical, QStringLiteral("Inserisci/Modifica"));
    return false;
}

bool ImportoRiconosciutoRifiutato(const DeclarationGrid& griglia, bool parametroMostrato,
                                  QLineEdit* parametroRiconosciuto) {
    const int gruppo = kl::CByte(griglia.cellaCorrente(4));
    bool privato = false;
    try {
        privato = LeggiConcorreFonti(gruppo);
    } catch (const kl::AppError& e) {
        if (e.number() != kl::dberr::NoCurrentRecord) throw;
        kl::MsgBox(QStringLiteral("Il macrogruppo ") + QString::number(gruppo) +
                       QStringLiteral(" della riga selezionata non è presente tra i centri di costo."),
                   kl::vbCritical, QStringLiteral("Inserisci/Modifica"));
        return true;
    }
    if (!privato) return false;
    QString testo = QStringLiteral("Per la voce '") + kl::CStr(griglia.cellaCorrente(5)) +
                    QStringLiteral(
                        "'\r\nl'importo NON deve essere inserito manualmente\r\nma viene calcolato in modo "
                        "automatico.");
    if (parametroMostrato)
        testo += QStringLiteral("\r\n(deve essere specificato il 'Parametro allievi per contributo privato').");
    kl::MsgBox(testo, kl::vbInformation, QStringLiteral("CONTRIBUTO PRIVATO"));
    if (parametroMostrato && parametroRiconosciuto) parametroRiconosciuto->setFocus();
    return true;
}

bool ImputaRigaSez1(kl::Window& finestra, DeclarationGrid& griglia, const QString& provenienza) {
    g_Provenienza = provenienza;
    ImputaMv::mostraPer(finestra);
    if (g_conferma != QLatin1String("CONFERMA")) return false;
    const int gruppo = kl::CByte(griglia.cellaCorrente(4));
    const int spesa = kl::CByte(griglia.cellaCorrente(6));
    griglia.aggiorna();
    griglia.posiziona({{4, double(gruppo)}, {6, double(spesa)}});
    return true;
}
