#include "receipts/RecognisedTotals.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

namespace recognised_totals {

double totaleRevisore(qint32 id, const QString& modo) {
    const QString tabella = modo.toUpper() == QLatin1String("DEFINITIVO") ? QStringLiteral("Riconosciuti")
                                                                          : QStringLiteral("Riconosciuti_Provvi");
    double totale = 0;
    kl::DebugRetry lettura(QStringLiteral("resume"));
    lettura.run([&] {
        const auto rs = snapshotLocale(QStringLiteral("SELECT Sum(Totale_Spesa_Euro) AS "
                                                      "ImportoTotaleRiconosciutoDaRevisore FROM ") +
                                       tabella + QStringLiteral(" WHERE IdAttivita = ") + QString::number(id));
        totale = rs->eof() ? 0 : CampoInNumero(rs->field(0));
        rs->close();
    });
    // A total that could not be read reaches the caller as the error it is:
    // as 0 it would let the delegation and realisation shares pass.
    if (lettura.lastError()) throw *lettura.lastError();
    return totale;
}

kl::Variant primoVX(const QString& sql) {
    const auto rs = snapshotAperto(g_dbVX7310, sql);
    const kl::Variant valore = rs->eof() ? kl::Variant::null() : rs->field(0);
    rs->close();
    return valore;
}

double sommaDAO(qint32 id, const QString& filtroVoci) {
    const QString join = QStringLiteral(
        "GiustifCorsi INNER JOIN ElencoGiustif ON (GiustifCorsi.ProgrGiustificativo = "
        "ElencoGiustif.ProgrGiustificativo) AND (GiustifCorsi.AnnualitaCIF = ElencoGiustif.AnnualitaCif)");
    const QString filtro =
        QStringLiteral(" WHERE GiustifCorsi.IdAttivita = ") + QString::number(id) +
        QStringLiteral(" AND ElencoGiustif.DataQuietanza IS NOT NULL AND GiustifCorsi.CodVoceSpesa ") + filtroVoci;
    const kl::Variant somma =
        primoVX(QStringLiteral("SELECT Sum(GiustifCorsi.RiconosciutoQuotaParte) AS Somma FROM ") + join + filtro +
                QStringLiteral(" AND (ElencoGiustif.TipoGiustif <> 4 OR ElencoGiustif.TipoGiustif IS NULL)"));
    if (somma.isNull()) return 0;
    const kl::Variant meno =
        primoVX(QStringLiteral("SELECT Sum(GiustifCorsi.RiconosciutoQuotaParte) AS SommaQPmeno FROM (") + join +
                QStringLiteral(") INNER JOIN Corsi ON GiustifCorsi.IdAttivita = Corsi.IdAttivita") + filtro +
                QStringLiteral(" AND ElencoGiustif.TipoGiustif = 4"));
    return CampoInNumero(somma) - CampoInNumero(meno);
}

}  // namespace recognised_totals

double LeggiTotaleRiconosciutoDaRevisorePerAttivita(qint32 IdAttivita, const QString& modo) {
    return recognised_totals::totaleRevisore(IdAttivita, modo);
}

double LeggiTotaleRiconosciutoDaRevisore(qint32 IdAttivita, const QString& modo) {
    return recognised_totals::totaleRevisore(IdAttivita, modo);
}

double SommaRiconosciutoSenzaVociEQDAO(qint32 IdAttivita) {
    return recognised_totals::sommaDAO(IdAttivita, QStringLiteral("NOT IN ('e', 'q')"));
}

double SommaRiconosciutoVociEQDAO(qint32 IdAttivita) {
    return recognised_totals::sommaDAO(IdAttivita, QStringLiteral("IN ('e', 'q')"));
}

bool DirettivaFlagForfaitCIFDAO(quint8 CodDiret, const QString& AnnGest) {
    const auto rs =
        snapshotAperto(g_dbVX7310, QStringLiteral("SELECT FlagForfaitCIF FROM Direttiva WHERE CodDiret = ") +
                                       QString::number(CodDiret) + QStringLiteral(" AND AnnGest = ") +
                                       sqlTesto(AnnGest));
    const bool forfait = valoreS(rs->field(QStringLiteral("FlagForfaitCIF")));
    rs->close();
    return forfait;
}

QString LeggiSceltaForfaitCIFDAO() {
    try {
        const auto rs =
            snapshotAperto(g_dbVX7310,
                           QStringLiteral("SELECT ForfaitCIF FROM ConvenzioneSceltaCIFAnnualita WHERE NumPratica = ") +
                               sqlTesto(g_NumPratica));
        const bool forfait = valoreS(rs->field(QStringLiteral("ForfaitCIF")));
        rs->close();
        return forfait ? QStringLiteral("S") : QStringLiteral("N");
    } catch (const kl::AppError&) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile reperire il valore della scelta della "
                                                  "modalità di gestione dei CIF necessaria per verificare gli "
                                                  "importi riconosciuti."),
                                   QStringLiteral("Occorre rieseguire l'applicativo VX7310 dalla postazione Server "
                                                  "che provvedere automaticamente ad aggiornare i dati."),
                                   QStringLiteral("Se il problema persiste contattare l'assistenza tecnica "
                                                  "riportando questo messaggio."),
                                   QStringLiteral("Si rende necessario terminare l'esecuzione di KL5500.")}),
                   kl::vbInformation, QStringLiteral("Anomalia Bloccante"));
        kl::EndProgram();
    }
}
