#include "receipts/CoherenceReport.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ActivityKinds.h"
#include "receipts/ControlRule.h"

#include <QFile>

namespace coherence_report {

QString importo(double valore) { return kl::CStr(kl::Variant(valore)); }

double totaleArrotondato(const QString& sql) {
    const auto rs = snapshotAperto(g_dbKL5500, sql);
    const double totale = rs->eof() ? 0 : CampoInNumero(rs->field(0));
    rs->close();
    return kl::roundHalfEven(totale, 2);
}

double quoteParte(qint32 id) {
    g_TipologiaCorso = DescriviTipoAttivita(id);
    return SommaQuoteParteTipologia(id);
}

using ScriviBlocco = bool (*)(qint32, QStringList&);

QStringList intestazione(const QString& numPratica, const QString& codDiret, const QString& annGest) {
    return {QStringLiteral("Elenco delle attività della pratica ") + numPratica +
                QStringLiteral(" appartenente alla direttiva ") + codDiret + QLatin1Char('-') + annGest,
            QStringLiteral("contenente gli importi inseriti a consuntivo e quelli calcolati in base alle quote parte "
                           "presenti su VX7310."),
            QString()};
}

bool scrivi(const QString& selezione, const QStringList& testata, ScriviBlocco blocco) {
    QFile::remove(FileCoerenzaPratica());
    const auto rs = snapshotAperto(g_dbKL5500, selezione);
    QList<qint32> attivita;
    for (; !rs->eof(); rs->moveNext()) attivita << kl::CLng(rs->field(QStringLiteral("IdAttivita")));
    rs->close();
    QStringList righe = testata;
    bool coerente = true;
    for (const qint32 id : attivita)
        if (!blocco(id, righe)) coerente = false;
    kl::textfile::writeLines(FileCoerenzaPratica(), righe);
    return coerente;
}

}  // namespace coherence_report

QString FileCoerenzaPratica() { return kl::inProgramFolder(QStringLiteral("temp_Verifica588.txt")); }

bool VerificaCoerenzaConsuntivoPratica(const QString& NumPratica) {
    const auto corso =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT CodDiret, AnnGest FROM Corsi WHERE NumPratica = ") +
                                       sqlTesto(NumPratica));
    const quint8 codDiret = kl::CByte(corso->field(QStringLiteral("CodDiret")));
    const QString annGest = CampoInStringa(corso->field(QStringLiteral("AnnGest")), QStringLiteral("str"));
    corso->close();
    const auto direttiva =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT TotContrConsuntivo FROM Direttiva WHERE CodDiret = ") +
                                       QString::number(codDiret) + QStringLiteral(" AND AnnGest = ") +
                                       sqlTesto(annGest));
    const QString regola =
        CampoInStringa(direttiva->field(QStringLiteral("TotContrConsuntivo")), QStringLiteral("str"));
    direttiva->close();
    if (regola.isEmpty()) {
        kl::MsgBox(
            QStringLiteral("La tabella delle direttive non è aggiornata. Occorre aggiornare le tabelle di "
                           "decodifica."));
        return false;
    }
    if (regola != QLatin1String("S")) return true;
    const int anno = kl::CInt(kl::Variant(annGest));
    if (PraticaGestisceCommittenti(codDiret, anno, NumPratica))
        return ScriviCoerenzaPraticaCommittenti(codDiret, QString::number(anno), NumPratica);
    return ScriviCoerenzaPratica(NumPratica);
}

bool ScriviCoerenzaPraticaCommittenti(quint8 CodDiret, const QString& AnnGest, const QString& NumPratica) {
    return coherence_report::scrivi(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                        sqlTesto(NumPratica) +
                                        QStringLiteral(" AND Rendicontato = 'S' AND TipoAttivita IN ") +
                                        RicavaTipoAttRendicontoDir(CodDiret, AnnGest) +
                                        QStringLiteral(" AND CodPercorso <> 3"),
                                    coherence_report::intestazione(NumPratica, QString::number(CodDiret), AnnGest),
                                    ScriviCoerenzaAttivitaCommittenti);
}

bool ScriviCoerenzaPratica(const QString& NumPratica) {
    return coherence_report::scrivi(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                        sqlTesto(NumPratica) + QStringLiteral(" AND Rendicontato = 'S'"),
                                    coherence_report::intestazione(NumPratica, QString::number(g_CodDiret), g_AnnGest),
                                    ScriviCoerenzaAttivita);
}

bool ScriviCoerenzaAttivitaCommittenti(qint32 IdAttivita, QStringList& righe) {
    const double q = coherence_report::quoteParte(IdAttivita);
    const QString id = QString::number(IdAttivita);
    const double c =
        coherence_report::totaleArrotondato(QStringLiteral("SELECT Sum(TotaleSpesa) FROM ConsuntiviAttivita WHERE "
                                                           "IdAttivita = ") +
                                            id) +
        coherence_report::totaleArrotondato(QStringLiteral("SELECT Sum(TotaleSpesa) FROM ConsuntiviAzienda WHERE "
                                                           "IdAttivita = ") +
                                            id);
    righe << QStringLiteral("Corso ") + id
          << QStringLiteral("Importo quote parte            (euro) ") + coherence_report::importo(q)
          << QStringLiteral("Importo consuntivo Committenti (euro) ") + coherence_report::importo(c) << QString();
    return !differenzaOltre(q, c, 1);
}

bool ScriviCoerenzaAttivita(qint32 IdAttivita, QStringList& righe) {
    const double q = coherence_report::quoteParte(IdAttivita);
    const QString id = QString::number(IdAttivita);
    const double c = coherence_report::totaleArrotondato(
        QStringLiteral("SELECT Sum(Totale_Spesa_Euro) FROM Consuntivi WHERE IdAttivita = ") + id);
    righe << QStringLiteral("Corso ") + id
          << QStringLiteral("Importo quote parte (euro) ") + coherence_report::importo(q)
          << QStringLiteral("Importo consuntivo  (euro) ") + coherence_report::importo(c) << QString();
    return !differenzaOltre(q, c, 0.1);
}
