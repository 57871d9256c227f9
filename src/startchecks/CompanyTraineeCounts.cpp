#include "startchecks/CompanyTraineeCounts.h"

#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "platform/base/Clock.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace {

const QString kIntestazioneDPSAnomale = QStringLiteral(
    "NumeroPratica -  Direttiva  - AnnoGestione - IdAttivita - AnnoSolare - Quadrimestre - DenominazioneAzienda, "
    "GruppoOperatore - CodOperatore - Codice -  NumAllieviIstruttoria - NumAllieviDichiarati.");

QStringList dichiarazioniAnomale() {
    QStringList righe;
    const auto rs = snapshotLocale(QStringLiteral(
        "SELECT AziendeCorsi.NumPratica, Corsi.CodDiret, Corsi.AnnGest, AziendeCorsiDichiarazioni.IdAttivita, "
        "AziendeCorsiDichiarazioni.AnnoSolare, AziendeCorsiDichiarazioni.Quadrimestre, "
        "AziendeCorsi.AzCompDenominazione, AziendeCorsi.AzGruppoOperatore, AziendeCorsi.AzCodOperatore, "
        "AziendeCorsi.AzCompSubCodice, AziendeCorsi.NumAllievi, AziendeCorsiDichiarazioni.NumAllievi FROM "
        "((AziendeCorsiDichiarazioni INNER JOIN AziendeCorsi ON (AziendeCorsiDichiarazioni.IdAttivita = "
        "AziendeCorsi.IdAttivita) AND (AziendeCorsiDichiarazioni.AzCodice = AziendeCorsi.AzCodice) AND "
        "(AziendeCorsiDichiarazioni.AzCompSubCodice = AziendeCorsi.AzCompSubCodice) AND "
        "(AziendeCorsiDichiarazioni.AzIpAddress = AziendeCorsi.AzIpAddress)) INNER JOIN Corsi ON "
        "AziendeCorsiDichiarazioni.IdAttivita = Corsi.IdAttivita) INNER JOIN Direttiva ON (Corsi.CodDiret = "
        "Direttiva.CodDiret) AND (Corsi.AnnGest = Direttiva.AnnGest) WHERE Corsi.RendicontoTrasmesso = False AND "
        "Direttiva.Autocertificato = 'S' AND AziendeCorsiDichiarazioni.Quadrimestre = 99 AND "
        "AziendeCorsi.StatoAvanzamento = 18 AND AziendeCorsiDichiarazioni.NumAllievi > AziendeCorsi.NumAllievi "
        "ORDER BY Corsi.CodDiret, Corsi.AnnGest, AziendeCorsi.NumPratica, AziendeCorsiDichiarazioni.AnnoSolare, "
        "AziendeCorsiDichiarazioni.Quadrimestre, AziendeCorsiDichiarazioni.IdAttivita"));
    for (; !rs->eof(); rs->moveNext()) {
        QStringList valori;
        for (int i = 0; i < rs->fieldCount(); ++i) valori << CampoInStringa(rs->field(i), QStringLiteral("str"));
        righe << valori.join(QStringLiteral(" - "));
    }
    return righe;
}

}  // namespace

void IndividuaDichiarazioniAziendeAnomale() {
    const QStringList righe = dichiarazioniAnomale();
    if (righe.isEmpty()) return;
    QString elenco = kIntestazioneDPSAnomale + kACapo;
    for (const QString& riga : righe) elenco += riga + kACapo;
    kl::MsgBox(righeMessaggio({QStringLiteral("A causa di un controllo incompleto è stato possibile inserire nelle "
                                              "dichiarazioni di spesa un numero di allievi sulle singole aziende  "),
                               QStringLiteral("superiore a quello previsto in istruttoria."),
                               QStringLiteral("Correggere la situazione laddove possibile."), QString(),
                               QStringLiteral("L'elenco delle dichiarzioni anomale è il seguente: ")}) +
                   kACapo + elenco,
               kl::vbInformation, QStringLiteral("Verifica Dati Aziende Dichiarazioni di Spesa."));

    const QString file = kl::programFolder() + QStringLiteral("/ElencoDPSanomaleAziende.txt");
    QStringList testo{kl::CStr(kl::Variant(kl::clock().now())), QString(), kIntestazioneDPSAnomale};
    testo << righe << QString();
    kl::textfile::writeLines(file, testo);
    kl::MsgBox(QStringLiteral("L'elenco è stato salvato all'interno del file") + kACapo + file, kl::vbInformation,
               QStringLiteral("Salvataggio elenco anomalie DPS"));
}
