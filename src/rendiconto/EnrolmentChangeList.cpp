#include "rendiconto/EnrolmentChangeList.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/LineFields.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "rendiconto/RendicontoGlobals.h"

namespace {

using rendiconto::Campi;

const rendiconto::RitentaInDebug kRitentaResume{rendiconto::RitentaInDebug::Prova::ModoEsecuzione,
                                                rendiconto::RitentaInDebug::Messaggio::Testo, QStringLiteral("Resume")};

// Appends one line per row of the selection.
bool elenca(ContestoCaricamentoRend& contesto, const QString& nome, const QString& selezione, QString& elenco,
            const std::function<QString(const kl::Recordset&)>& riga) {
    return rendiconto::esegui(contesto, nome, kRitentaResume, [&] {
        const auto rs = g_dbKL5500->openRecordset(selezione, kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) elenco += riga(*rs) + kACapo;
        return true;
    });
}

void eliminaTabella(const QString& nome) {
    auto tabelle = g_dbKL5500->tableDefs();
    tabelle.refresh();
    if (!tabelle.contains(nome)) return;
    g_dbKL5500->execute(QStringLiteral("DROP TABLE ") + nome, kl::FailOnError);
    g_dbKL5500->tableDefs().refresh();
}

void creaTabella(const std::function<void()>& elimina, const QString& selezione) {
    try {
        elimina();
        g_dbKL5500->execute(selezione, kl::FailOnError);
    } catch (const kl::AppError&) {
        if (g_ModoEsecuzione == QLatin1String("DEBUG")) kl::MsgBox(QStringLiteral("debug"));
    }
}

}  // namespace

bool CaricaStringaIscriPiu(ContestoCaricamentoRend& contesto) {
    return rendiconto::esegui(contesto, QStringLiteral("CaricaStringaIscriPiu"), kRitentaResume, [&] {
        const auto iscrizioni =
            g_dbKL5500->openRecordset(QStringLiteral("AllieviIscrizioni"), kl::RecordsetType::Dynaset);
        rendiconto::RigheChiave righe(
            rendiconto::ColonneChiave{{QStringLiteral("IdAttivita")}, {QStringLiteral("CodFiscale")}, {}});
        const QString file = QStringLiteral("RenIscri.tx1");
        // The new enrolments join the list only once the whole file is read.
        QString nuove;
        rendiconto::scorriFile(contesto, file, {QStringLiteral("Caricamento RenIscri.tx1  -  Iscrizione Allievi")},
                               [&](const Campi& c) {
                                   // The list shows both fields as received, once
                                   // their readers have taken them.
                                   const CampiDiRiga campi(c, file, ServizioDelFile(file));
                                   const qint32 id = campi.intero(1, QStringLiteral("IdAttivita"), kMassimoLong);
                                   const QString codFiscale = campi.testoFino(2, QStringLiteral("CodFiscale"), -1);
                                   const auto chiave = rendiconto::chiaveCriterio({QString::number(id)},
                                                                                  {senzaSpaziAgliEstremi(codFiscale)});
                                   if (!chiave || !righe.trova(*iscrizioni, *chiave))
                                       nuove += QStringLiteral("nuova iscrizione:  ") + c[0] + QStringLiteral(" - ") +
                                                c[1] + kACapo;
                               });
        iscrizioni->close();
        g_ElencoIscrizioniVariate += nuove;
        return true;
    });
}

bool CaricaStringaIscriMeno(ContestoCaricamentoRend& contesto) {
    return elenca(contesto, QStringLiteral("CaricaStringaIscriMeno"),
                  QStringLiteral("SELECT T.IdAttivita, T.CodFiscale FROM TempIscriPratica AS T LEFT JOIN "
                                 "AllieviIscrizioni AS A ON (T.IdAttivita = A.IdAttivita AND T.CodFiscale = "
                                 "A.CodFiscale) WHERE A.IdAttivita Is Null"),
                  g_ElencoIscrizioniVariate, [](const kl::Recordset& rs) {
                      return QStringLiteral("iscrizione non piu' presente: ") + rendiconto::colonna(rs, u"IdAttivita") +
                             QStringLiteral(" - ") + rendiconto::colonna(rs, u"CodFiscale");
                  });
}

bool CaricaStringaIscriOre(ContestoCaricamentoRend& contesto) {
    return elenca(contesto, QStringLiteral("CaricaStringaIscriOre"),
                  QStringLiteral("SELECT A.IdAttivita, A.CodFiscale, A.OrePresenza AS OreOra, T.OrePresenza AS "
                                 "OrePrima FROM TempIscriPraticaOre AS T INNER JOIN AllieviIscrizioni AS A ON "
                                 "(T.CodFiscale = A.CodFiscale AND T.IdAttivita = A.IdAttivita) WHERE "
                                 "A.OrePresenza <> T.OrePresenza"),
                  contesto.ElencoOrePresenzaVariate, [](const kl::Recordset& rs) {
                      return QStringLiteral("ore presenza variate: ") + rendiconto::colonna(rs, u"IdAttivita") +
                             QStringLiteral(" - ") + rendiconto::colonna(rs, u"CodFiscale") +
                             QStringLiteral(" variazione ore presenza ") + rendiconto::colonna(rs, u"OreOra") +
                             QStringLiteral(" / ") + rendiconto::colonna(rs, u"OrePrima");
                  });
}

void EliminaTempIscriPratica() { eliminaTabella(QStringLiteral("TempIscriPratica")); }

void EliminaTempIscriPraticaOre() { eliminaTabella(QStringLiteral("TempIscriPraticaOre")); }

void CreaTempIscriPratica() {
    creaTabella(EliminaTempIscriPratica,
                QStringLiteral("SELECT Corsi.NumPratica, AllieviIscrizioni.IdAttivita, AllieviIscrizioni.CodFiscale, "
                               "AllieviIscrizioni.CostoOrario, AllieviIscrizioni.CostoOrarioEuro INTO "
                               "TempIscriPratica FROM AllieviIscrizioni INNER JOIN Corsi ON "
                               "AllieviIscrizioni.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
                    sqlTesto(g_NumPratica));
}

void CreaTempIscriPraticaOre() {
    creaTabella(EliminaTempIscriPraticaOre,
                QStringLiteral("SELECT Corsi.NumPratica, AllieviIscrizioni.IdAttivita, AllieviIscrizioni.CodFiscale, "
                               "AllieviIscrizioni.OrePresenza, Corsi.RendOre INTO TempIscriPraticaOre FROM "
                               "AllieviIscrizioni INNER JOIN Corsi ON AllieviIscrizioni.IdAttivita = "
                               "Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
                    sqlTesto(g_NumPratica) + QStringLiteral(" AND Corsi.RendOre Is Not Null"));
}

void RipristinaCostoOrario() {
    try {
        const auto prima =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM TempIscriPratica WHERE CostoOrarioEuro > 0"),
                                      kl::RecordsetType::Snapshot);
        for (; !prima->eof(); prima->moveNext()) {
            auto iscrizione =
                g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM AllieviIscrizioni WHERE IdAttivita = ") +
                                              QString::number(kl::CLng(prima->field(u"IdAttivita"))) +
                                              QStringLiteral(" AND CodFiscale = ") +
                                              sqlTesto(rendiconto::colonna(*prima, u"CodFiscale")),
                                          kl::RecordsetType::Dynaset);
            if (iscrizione->eof()) continue;
            iscrizione->edit();
            iscrizione->setField(u"CostoOrarioEuro", prima->field(u"CostoOrarioEuro"));
            iscrizione->setField(u"CostoOrario", prima->field(u"CostoOrario"));
            iscrizione->update();
        }
    } catch (const kl::AppError& e) {
        kl::MsgBox(QString::number(e.number()) + QStringLiteral("-") + e.description());
    }
}

bool VerificaAziendeAllievi(const QString& numPratica) {
    // The company of an enrolment is looked for among its own activity's
    // companies, part by part: codes whose parts only join to the same text
    // are different companies. A key with a Null part names no company.
    const auto mancanti = g_dbKL5500->openRecordset(
        QStringLiteral("SELECT A.IdAttivita FROM AllieviIscrizioni AS A INNER JOIN Corsi AS C ON A.IdAttivita = "
                       "C.IdAttivita WHERE C.NumPratica = ") +
            sqlTesto(numPratica) +
            QStringLiteral(" AND A.AzIpAddress <> '' AND A.AzCodice Is Not Null AND A.AzCompSubCodice Is Not Null "
                           "AND NOT EXISTS (SELECT Z.IdAttivita FROM AziendeCorsi AS Z WHERE Z.IdAttivita = "
                           "A.IdAttivita AND Z.AzIpAddress = A.AzIpAddress AND Z.AzCodice = A.AzCodice AND "
                           "Z.AzCompSubCodice = A.AzCompSubCodice)"),
        kl::RecordsetType::Snapshot);
    return mancanti->eof();
}
