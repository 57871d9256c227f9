// Passes 3 and 4 of the checks: the accepted rows become declared data, the
// rejected ones go to the log.

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "import/CheckLookups.h"
#include "import/ImportLog.h"
#include "import/StagedRows.h"
#include "import/StagedRowsPasses.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace {

const QStringList kChiave{QStringLiteral("ProgrAttivita"), QStringLiteral("AnnoInizio"),
                          QStringLiteral("ProgrAccorp"),   QStringLiteral("AnnGest"),
                          QStringLiteral("AnnoSolare"),    QStringLiteral("Quadrimestre")};
const QStringList kSede{QStringLiteral("CodComSedeGiust"), QStringLiteral("CAPSedeGiust"),
                        QStringLiteral("IndirSedeGiust"), QStringLiteral("PrefSedeGiust"),
                        QStringLiteral("TelSedeGiust")};

// The code as the transfer reads it; a row the checks never reached counts
// as rejected.
std::optional<qint16> codice(const kl::Variant& valore) {
    if (valore.isNull()) return std::nullopt;
    return kl::CInt(valore);
}

std::optional<qint16> codice(const RigaInAppoggio& riga) { return codice(riga[u"CodiceErrore"]); }

bool direttivaDiProgetto(const RigaInAppoggio& riga) {
    return RicavaStrutturaDir(kl::CByte(riga[u"CodDiret"]), riga.testo(u"AnnGest")) == u"S";
}

// Fields 2 to 14 of the B record as the staged row holds them now, the
// amount in the file's currency.
QString testoRigaSpesa(const RigaInAppoggio& riga, const QString& valuta) {
    return TestoRigaInAppoggio(riga,
                               kChiave +
                                   QStringList{QStringLiteral("Allievi_Maschi"),
                                               valuta == u"LIRE" ? QStringLiteral("Importo") : QStringLiteral("Euro")} +
                                   kSede);
}

void scriviSpesa(const RigaInAppoggio& riga, kl::Database& db, bool& esisteva) {
    const QString periodo = CondizionePeriodo();
    const QString tipo = riga.testo(u"TipoAttivita");
    kl::Variant importo = riga[u"Importo"];
    kl::Variant euro = riga[u"Euro"];
    kl::Variant maschi = riga[u"Allievi_Maschi"];
    kl::Variant femmine = riga[u"Allievi_Femmine"];
    const bool progetto = direttivaDiProgetto(riga);
    if (progetto && tipo == u"P") {
        importo = euro = maschi = femmine = kl::Variant(0.0);
    } else if (!progetto && riga.accorpato()) {
        // A merged course's amount counts in its principal course's.
        importo = euro = kl::Variant(0.0);
    }
    auto spese =
        db.openRecordset(kParametriPeriodo + QStringLiteral("; SELECT * FROM Spese_Sostenute WHERE ") + periodo,
                         kl::RecordsetType::Dynaset, 0, ValoriPeriodo(riga));
    esisteva = !spese->eof();
    if (esisteva)
        spese->edit();
    else
        spese->addNew();
    spese->setField("IdAttivita", kl::Variant(double(riga.IdAttivita())));
    spese->setField("AnnoSolare", kl::Variant(double(riga.AnnoSolare())));
    spese->setField("Quadrimestre", kl::Variant(double(riga.Quadrimestre())));
    spese->setField("Importo", importo);
    spese->setField("Euro", euro);
    spese->setField("Allievi_Maschi", maschi);
    spese->setField("Allievi_Femmine", femmine);
    spese->update();
    spese->close();
    // The period's values are those of the file from now on.
    if (esisteva)
        db.execute(kParametriPeriodo + QStringLiteral("; DELETE FROM Val_Att_e_Ore WHERE ") + periodo, kl::FailOnError,
                   ValoriPeriodo(riga));
}

void scriviSede(const RigaInAppoggio& riga, kl::Database& db) {
    // A project row keeps its receipts elsewhere: the placeholder office.
    const bool progetto = riga.testo(u"TipoAttivita") == u"P" && direttivaDiProgetto(riga);
    auto sede =
        db.openRecordset(kParametriPeriodo + QStringLiteral("; SELECT * FROM Spese_Sostenute_SEDEGIUST WHERE ") +
                             CondizionePeriodo(),
                         kl::RecordsetType::Dynaset, 0, ValoriPeriodo(riga));
    if (sede->eof())
        sede->addNew();
    else
        sede->edit();
    sede->setField("IdAttivita", kl::Variant(double(riga.IdAttivita())));
    sede->setField("AnnoSolare", kl::Variant(double(riga.AnnoSolare())));
    sede->setField("Quadrimestre", kl::Variant(double(riga.Quadrimestre())));
    for (const QString& colonna : kSede) {
        const QString valore = !progetto                       ? riga.testo(colonna)
                               : colonna == u"CodComSedeGiust" ? QStringLiteral("099901")
                                                               : QString();
        sede->setField(colonna, kl::Variant(valore));
    }
    sede->update();
    sede->close();
}

// The period's declaration counts as not printed: it must be printed again.
void cancellaStampati(const RigaInAppoggio& riga, kl::Database& db) {
    const quint8 quadrimestre = riga.Quadrimestre();
    db.execute(QStringLiteral("DELETE FROM Stampati WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                   QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                   QStringLiteral(" AND AnnoSolare = ") + sqlTesto(QString::number(riga.AnnoSolare())) +
                   QStringLiteral(" AND Quadrimestre = ") +
                   sqlTesto(quadrimestre == 99 ? QStringLiteral("C") : QString::number(quadrimestre)) +
                   QStringLiteral(" AND CodDiret = ") + sqlNumero(kl::CDbl(riga[u"CodDiret"])) +
                   QStringLiteral(" AND AnnGest = ") + sqlTesto(riga.testo(u"AnnGest")) +
                   QStringLiteral(" AND NumPratica = ") + sqlTesto(riga.testo(u"NumPratica")),
               kl::FailOnError);
}

// The accepted expense row, whole or not at all.
void trasferisciSpesa(const RigaInAppoggio& riga) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    bool esisteva = false;
    scriviSpesa(riga, db, esisteva);
    scriviSede(riga, db);
    cancellaStampati(riga, db);
    // A closing declaration changes what section 1 of the final report was
    // confirmed on: it must be confirmed again.
    if (riga.Quadrimestre() == 99)
        db.execute(QStringLiteral("UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = ") +
                       QString::number(riga.IdAttivita()),
                   kl::FailOnError);
    transazione.commit();
}

QString sqlValore(const kl::Variant& valore) {
    return valore.isNull() ? QStringLiteral("Null") : sqlNumero(kl::CDbl(valore));
}

// The accepted activity value. Items 11.2 and 12.2 take the hours staged
// for 11.1 and 12.1; a project under directive 5 from 2001 declares none.
void trasferisciValore(const RigaInAppoggio& valore) {
    const qint32 id = valore.IdAttivita();
    const qint16 anno = valore.AnnoSolare();
    const quint8 quadrimestre = valore.Quadrimestre();
    const quint8 gruppo = kl::CByte(valore[u"Cod_Gruppo"]);
    const quint8 spesa = kl::CByte(valore[u"Cod_Spesa"]);
    QString valAtt = QStringLiteral("0");
    QString ore = QStringLiteral("0");
    if (!(valore.testo(u"TipoAttivita") == u"P" && Ricava_Direttiva(id) == 5 &&
          valore.testo(u"AnnGest") >= QStringLiteral("2001"))) {
        valAtt = sqlValore(valore[u"Val_Att"]);
        if ((gruppo == 11 || gruppo == 12) && spesa == 2)
            ore = QString::number(LeggiOreInAppoggio(id, anno, quadrimestre, gruppo, 1));
        else
            ore = sqlValore(valore[u"Ore"]);
    }
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                                "Cod_Spesa, Val_Att, Ore) VALUES (") +
                     QString::number(id) + QLatin1Char(',') + QString::number(anno) + QLatin1Char(',') +
                     QString::number(quadrimestre) + QLatin1Char(',') + QString::number(gruppo) + QLatin1Char(',') +
                     QString::number(spesa) + QLatin1Char(',') + valAtt + QLatin1Char(',') + ore + QLatin1Char(')'),
                 kl::FailOnError);
}

void avanza(ControlloInCorso& controllo) {
    if (controllo.imp.avanza) controllo.imp.avanza();
}

}  // namespace

bool TrasferisciSpese(ControlloInCorso& controllo) {
    for (const RigaInAppoggio& riga : std::as_const(controllo.speseControllate)) {
        const std::optional<qint16> c = codice(riga);
        if (c == 0) {
            controllo.riga([&] { trasferisciSpesa(riga); });
            if (riga.Quadrimestre() == 99) controllo.imp.DatiChiusuraImportati = true;
            avanza(controllo);
        } else {
            controllo.riga([&] {
                controllo.rifiuta(
                    ComponiErroreRecordB(testoRigaSpesa(riga, controllo.imp.ValutaImport), c.value_or(0)));
            });
        }
        if (!controllo.continua()) return false;
    }
    return true;
}

bool TrasferisciValori(ControlloInCorso& controllo) {
    for (const auto& [valore, codiceErrore] : std::as_const(controllo.valoriControllati)) {
        const std::optional<qint16> c = codice(codiceErrore);
        if (c == 0) {
            controllo.riga([&] { trasferisciValore(valore); });
            avanza(controllo);
        } else {
            controllo.riga([&] {
                controllo.rifiuta(
                    ComponiErroreRecordC(TestoRigaInAppoggio(valore, kChiave + QStringList{QStringLiteral("Cod_Gruppo"),
                                                                                           QStringLiteral("Cod_Spesa"),
                                                                                           QStringLiteral("Val_Att"),
                                                                                           QStringLiteral("Ore")}),
                                         c.value_or(0)));
            });
        }
        if (!controllo.continua()) return false;
    }
    return true;
}
