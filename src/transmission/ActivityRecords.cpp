#include "transmission/ActivityRecords.h"

#include "core/DatabaseHandles.h"
#include "core/DossierKey.h"
#include "core/DossierMacroCourses.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "transmission/ActivityCode.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

#include <array>

namespace activity_records_detail {

const std::array<const char*, 14> kTotali{"RendOre",        "RendAllM",     "RendAllF",       "RendOreTeoria",
                                          "RendOrePratica", "RendOreStage", "RendVA",         "RiconOre",
                                          "RiconAllM",      "RiconAllF",    "RiconOreTeoria", "RiconOrePratica",
                                          "RiconOreStage",  "RiconVA"};

// Each row of the dossier of type `tipo` becomes the total of its reported
// components of type `tipoComponenti` linked through `collegamento`.
void aggiornaTotali(const QString& tipo, const QString& tipoComponenti, const QString& collegamento) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    QString somme;
    for (const char* colonna : kTotali) {
        const QString nome = QString::fromLatin1(colonna);
        somme += QStringLiteral(", Sum(") + nome + QStringLiteral(") AS ") + nome;
    }
    const auto righe = snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                      sqlTesto(g_NumPratica) + QStringLiteral(" AND TipoAttivita = ") + sqlTesto(tipo) +
                                      QStringLiteral(" ORDER BY IdAttivita"));
    for (; !righe->eof(); righe->moveNext()) {
        const QString id = QString::number(kl::CLng(righe->field(u"IdAttivita")));
        const auto totali = snapshotLocale(QStringLiteral("SELECT Count(*) AS Componenti") + somme +
                                           QStringLiteral(" FROM Corsi WHERE TipoAttivita = ") +
                                           sqlTesto(tipoComponenti) + QStringLiteral(" AND ") + collegamento +
                                           QStringLiteral(" = ") + id + QStringLiteral(" AND Rendicontato = 'S'"));
        QStringList assegnazioni{QStringLiteral("Rendicontato = ") + (kl::CLng(totali->field(u"Componenti")) > 0
                                                                          ? QStringLiteral("'S'")
                                                                          : QStringLiteral("'N'"))};
        for (const char* colonna : kTotali) {
            const QString nome = QString::fromLatin1(colonna);
            const kl::Variant somma = totali->field(nome);
            assegnazioni << nome + QStringLiteral(" = ") +
                                (somma.isNull() ? QStringLiteral("Null") : sqlNumero(kl::CDbl(somma)));
        }
        totali->close();
        db.execute(QStringLiteral("UPDATE Corsi SET ") + assegnazioni.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE IdAttivita = ") + id,
                   kl::FailOnError);
    }
    righe->close();
    transazione.commit();
}

QString testoTrimmed(const kl::Variant& valore) { return valore.isNull() ? QString() : kl::CStr(valore).trimmed(); }

}  // namespace activity_records_detail

using namespace activity_records_detail;

void AggiornaTotaliMacrocorsi() {
    aggiornaTotali(QStringLiteral("M"), QStringLiteral("C"), QStringLiteral("IdMacrocorso"));
}

void AggiornaTotaliProgetti() {
    aggiornaTotali(QStringLiteral("P"), QStringLiteral("M"), QStringLiteral("IdCorsoPrincipale"));
}

void ScriviRecordCorsiR1(quint8 Stato) {
    if (EsistonoMacrocorsi()) {
        AggiornaTotaliMacrocorsi();
        AggiornaTotaliProgetti();
    }
    const bool consuntivo = Stato == 40;
    if (!consuntivo && !(Stato == 60 && g_Autocertificato == QStringLiteral("S"))) return;
    const QString fase = consuntivo ? QStringLiteral("Rend") : QStringLiteral("Ricon");

    const auto rs = snapshotLocale(QStringLiteral("SELECT * FROM Corsi WHERE ") + condizionePraticaOperatore() +
                                   QStringLiteral(" ORDER BY IdAttivita"));
    for (; !rs->eof(); rs->moveNext()) {
        const auto campo = [&](const QString& colonna) { return rs->field(colonna); };
        const auto dellaFase = [&](const char* colonna) { return campo(fase + QString::fromLatin1(colonna)); };
        const bool rendicontato = CampoRecordInTesto(campo(QStringLiteral("Rendicontato"))) == QStringLiteral("S");
        const kl::Variant progr = campo(QStringLiteral("ProgrAttivita"));
        if (progr.isNull()) kl::raiseError(kl::err::InvalidUseOfNull);
        const CodiceAttivitaRecord codice =
            LeggiCodiceAttivitaRecord(CampoRecordInTesto(campo(QStringLiteral("IdAttivita"))), g_GrupOpe, g_Operatore,
                                      kl::CStr(progr), kl::CInt(campo(QStringLiteral("ProgrAccorp"))));
        ScriviRecordR1({QStringLiteral("C"),
                        g_GrupOpe,
                        QString::number(g_Operatore),
                        g_AnnGest,
                        g_NumPratica,
                        CampoRecordInTesto(campo(QStringLiteral("IdAttivita"))),
                        CampoRecordInTesto(campo(QStringLiteral("TipoAttivita"))),
                        CampoRecordInTesto(campo(QStringLiteral("IdCorsoPadre"))),
                        CampoRecordInTesto(campo(QStringLiteral("IdCorsoPrincipale"))),
                        QString::number(Stato),
                        codice.prefisso,
                        QString::number(codice.suffisso),
                        QString::number(codice.progressivo),
                        CampoRecordInTesto(campo(QStringLiteral("AnnoInizio"))),
                        QString::number(codice.accorpamento),
                        rendicontato ? QString() : testoTrimmed(campo(QStringLiteral("CausaleSoppressione"))),
                        rendicontato ? QString() : DataRecord(campo(QStringLiteral("DataSoppressione"))),
                        FlagRecord(campo(QStringLiteral("FineCorso"))),
                        FormattaDataAAAAMMGG(CampoRecordInTesto(campo(QStringLiteral("DataInizio")))),
                        FormattaDataAAAAMMGG(CampoRecordInTesto(campo(QStringLiteral("DataFine")))),
                        NumeroRecord(dellaFase("OreTeoria")),
                        NumeroRecord(dellaFase("OrePratica")),
                        NumeroRecord(dellaFase("OreStage")),
                        CampoRecordInTesto(dellaFase("Ore")),
                        CampoRecordInTesto(dellaFase("AllM")),
                        CampoRecordInTesto(dellaFase("AllF")),
                        testoTrimmed(dellaFase("VA")),
                        CampoRecordInTesto(campo(QStringLiteral("Rendicontato"))),
                        consuntivo
                            ? QStringLiteral("0")
                            : QString::number(CampoInNumero(campo(QStringLiteral("AllieviRendicontabili"))), 'f', 0),
                        g_NumInstall},
                       false);
    }
    rs->close();
}
