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
#include "platform/db/DbErrors.h"
#include "platform/db/RepeatedInsert.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"

#include <QSet>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <tuple>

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

// The written values of a period's rows, bound after the period's own.
const QString kParametriSpesa =
    kParametriPeriodo +
    QStringLiteral(", [pImporto] Double, [pEuro] Double, [pAllievi_Maschi] Short, [pAllievi_Femmine] Short");
const QString kParametriSede = kParametriPeriodo + QStringLiteral(
                                                       ", [pCodComSedeGiust] Text(255), [pCAPSedeGiust] Text(255), "
                                                       "[pIndirSedeGiust] Text(255), [pPrefSedeGiust] Text(255), "
                                                       "[pTelSedeGiust] Text(255)");

// The period's row of a table: its values replaced when it is there, else
// added with its key. Every row runs the same two texts, so that each is
// prepared once for the whole transfer; the table's field rules refuse what
// they refused when the row was written through a cursor.
struct ScritturaPeriodo {
    QString aggiorna;
    QString aggiungi;

    ScritturaPeriodo(const QString& parametri, const QString& tabella, const QStringList& colonne) {
        QString imposta;
        QString elenco;
        QString segnaposti;
        for (const QString& colonna : colonne) {
            const QString segnaposto = QStringLiteral("[p") + colonna + QLatin1Char(']');
            if (!imposta.isEmpty()) imposta += QStringLiteral(", ");
            imposta += colonna + QStringLiteral(" = ") + segnaposto;
            elenco += QStringLiteral(", ") + colonna;
            segnaposti += QStringLiteral(", ") + segnaposto;
        }
        aggiorna = parametri + QStringLiteral("; UPDATE ") + tabella + QStringLiteral(" SET ") + imposta +
                   QStringLiteral(" WHERE ") + CondizionePeriodo();
        aggiungi = parametri + QStringLiteral("; INSERT INTO ") + tabella +
                   QStringLiteral(" (IdAttivita, AnnoSolare, Quadrimestre") + elenco +
                   QStringLiteral(") VALUES ([pIdAttivita], [pAnnoSolare], [pQuadrimestre]") + segnaposti +
                   QLatin1Char(')');
    }

    // True when the row was there. A period the table surely does not hold
    // (`forsePresente` false) is added straight away.
    bool scrivi(kl::Database& db, const kl::Parameters& valori, bool forsePresente = true) const {
        if (forsePresente) {
            db.execute(aggiorna, kl::FailOnError, valori);
            if (db.recordsAffected() > 0) return true;
        }
        db.execute(aggiungi, kl::FailOnError, valori);
        return false;
    }
};

// The periods (activity, year, four-month period) of which a table holds a
// row, read once for the activities of the rows the transfer writes and
// kept up to date with the rows it adds: a period the table does not hold
// is added without an UPDATE that would find nothing. The import's
// transaction holds the file from the staging on, so that no other
// connection adds a row meanwhile. Every period counts as held (its UPDATE
// runs) when the table cannot be read so, or holds a key that is no number
// (the stored columns are whole numbers, compared with the bound ones as
// numbers; a Null matches nothing).
class PeriodiPresenti {
public:
    PeriodiPresenti(QString tabella, const QList<RigaInAppoggio>& righe)
        : tabella_(std::move(tabella)), righe_(righe) {}

    // `periodo` as ValoriPeriodo gives it.
    bool forse(const kl::Parameters& periodo) {
        if (!letti_) leggi();
        return !periodi_ || periodi_->count(chiave(periodo)) > 0;
    }
    void aggiunto(const kl::Parameters& periodo) {
        if (periodi_) periodi_->insert(chiave(periodo));
    }

private:
    // Compared as numbers: 0 and -0 are one key.
    using Periodo = std::tuple<double, double, double>;

    static Periodo chiave(const kl::Parameters& periodo) {
        return {periodo[0].second.numberValue(), periodo[1].second.numberValue(), periodo[2].second.numberValue()};
    }

    void leggi() {
        letti_ = true;
        QSet<qint32> viste;
        QStringList attivita;
        try {
            for (const RigaInAppoggio& riga : righe_) {
                if (codice(riga) != 0) continue;
                const qint32 id = riga.IdAttivita();
                if (viste.contains(id)) continue;
                viste.insert(id);
                attivita << QString::number(id);
            }
            std::set<Periodo> periodi;
            if (!attivita.isEmpty()) {
                for (auto rs =
                         snapshotAperto(g_dbKL5500,
                                        QStringLiteral("SELECT IdAttivita, AnnoSolare, Quadrimestre FROM ") + tabella_ +
                                            QStringLiteral(" WHERE IdAttivita IN (") + attivita.join(u',') + u')');
                     !rs->eof(); rs->moveNext()) {
                    const kl::Variant id = rs->field(0), anno = rs->field(1), quadrimestre = rs->field(2);
                    if (id.isNull() || anno.isNull() || quadrimestre.isNull()) continue;
                    if (!id.isNumber() || !anno.isNumber() || !quadrimestre.isNumber()) return;
                    periodi.insert({id.numberValue(), anno.numberValue(), quadrimestre.numberValue()});
                }
            }
            periodi_ = std::move(periodi);
        } catch (const kl::AppError&) {
            // The table's own error comes with the first write, as before.
        }
    }

    QString tabella_;
    const QList<RigaInAppoggio>& righe_;
    bool letti_ = false;
    std::optional<std::set<Periodo>> periodi_;
};

// The tables of a period's expense row, with the periods each holds.
struct PeriodiDelleSpese {
    PeriodiPresenti spese;
    PeriodiPresenti sedi;
};

// `periodo` takes the row's period values (ValoriPeriodo), for the row's
// other writes.
void scriviSpesa(const RigaInAppoggio& riga, kl::Database& db, bool& esisteva, kl::Parameters& periodo,
                 PeriodiPresenti& presenti) {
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
    periodo = ValoriPeriodo(riga);
    kl::Parameters valori = periodo;
    valori << qMakePair(QStringLiteral("pImporto"), importo) << qMakePair(QStringLiteral("pEuro"), euro)
           << qMakePair(QStringLiteral("pAllievi_Maschi"), maschi)
           << qMakePair(QStringLiteral("pAllievi_Femmine"), femmine);
    static const ScritturaPeriodo scrittura(kParametriSpesa, QStringLiteral("Spese_Sostenute"),
                                            {QStringLiteral("Importo"), QStringLiteral("Euro"),
                                             QStringLiteral("Allievi_Maschi"), QStringLiteral("Allievi_Femmine")});
    esisteva = scrittura.scrivi(db, valori, presenti.forse(periodo));
    if (!esisteva) presenti.aggiunto(periodo);
    // The period's values are those of the file from now on.
    static const QString cancellaValori =
        kParametriPeriodo + QStringLiteral("; DELETE FROM Val_Att_e_Ore WHERE ") + CondizionePeriodo();
    if (esisteva) db.execute(cancellaValori, kl::FailOnError, periodo);
}

void scriviSede(const RigaInAppoggio& riga, kl::Database& db, const kl::Parameters& periodo,
                PeriodiPresenti& presenti) {
    // A project row keeps its receipts elsewhere: the placeholder office.
    const bool progetto = riga.testo(u"TipoAttivita") == u"P" && direttivaDiProgetto(riga);
    kl::Parameters valori = periodo;
    static const QStringList parametri = [] {
        QStringList nomi;
        for (const QString& colonna : kSede) nomi << QLatin1Char('p') + colonna;
        return nomi;
    }();
    valori.reserve(valori.size() + kSede.size());
    for (qsizetype i = 0; i < kSede.size(); ++i) {
        const QString& colonna = kSede[i];
        const QString valore = !progetto                       ? riga.testo(colonna)
                               : colonna == u"CodComSedeGiust" ? QStringLiteral("099901")
                                                               : QString();
        valori << qMakePair(parametri[i], kl::Variant(valore));
    }
    static const ScritturaPeriodo scrittura(kParametriSede, QStringLiteral("Spese_Sostenute_SEDEGIUST"), kSede);
    if (!scrittura.scrivi(db, valori, presenti.forse(periodo))) presenti.aggiunto(periodo);
}

// The print records one transfer has deleted, by the values that select
// them: a later row of the same printed period (another activity of the
// dossier) finds none left, and the transfer writes none.
using StampatiCancellati = std::set<std::tuple<QString, qint32, qint16, quint8, double, QString, QString>>;

// The period's declaration counts as not printed: it must be printed again.
// The records' key, to be kept once the row is whole.
StampatiCancellati::value_type cancellaStampati(const RigaInAppoggio& riga, kl::Database& db,
                                                const StampatiCancellati& cancellati) {
    const quint8 quadrimestre = riga.Quadrimestre();
    const qint16 anno = riga.AnnoSolare();
    const double codDiret = kl::CDbl(riga[u"CodDiret"]);
    StampatiCancellati::value_type
        chiave{g_GrupOpe, g_Operatore, anno, quadrimestre, codDiret, riga.testo(u"AnnGest"), riga.testo(u"NumPratica")};
    if (cancellati.count(chiave) > 0) return chiave;
    db.execute(QStringLiteral("DELETE FROM Stampati WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                   QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                   QStringLiteral(" AND AnnoSolare = ") + sqlTesto(QString::number(anno)) +
                   QStringLiteral(" AND Quadrimestre = ") +
                   sqlTesto(quadrimestre == 99 ? QStringLiteral("C") : QString::number(quadrimestre)) +
                   QStringLiteral(" AND CodDiret = ") + sqlNumero(codDiret) + QStringLiteral(" AND AnnGest = ") +
                   sqlTesto(std::get<5>(chiave)) + QStringLiteral(" AND NumPratica = ") + sqlTesto(std::get<6>(chiave)),
               kl::FailOnError);
    return chiave;
}

// After a write of the row refused as too long (3163): the first office
// column whose text does not fit the declared office table; empty when none
// is (or the table cannot be read).
QString sedeTroppoLunga(kl::Database& db, const RigaInAppoggio& riga) {
    try {
        kl::TableDefs tabelle = db.tableDefs();
        kl::Fields campi = tabelle[QStringLiteral("Spese_Sostenute_SEDEGIUST")]->fields();
        for (const QString& colonna : kSede) {
            const auto campo = campi[colonna];
            if (campo->type() == kl::dbType::Text && campo->size() > 0 && riga.testo(colonna).size() > campo->size())
                return colonna;
        }
    } catch (const kl::AppError&) {
        // The place is told without its field.
    }
    return QString();
}

// The accepted expense row, whole or not at all.
void trasferisciSpesaIntera(const RigaInAppoggio& riga, StampatiCancellati& cancellati, PeriodiDelleSpese& periodi) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    bool esisteva = false;
    kl::Parameters periodo;
    scriviSpesa(riga, db, esisteva, periodo, periodi.spese);
    scriviSede(riga, db, periodo, periodi.sedi);
    auto stampati = cancellaStampati(riga, db, cancellati);
    // A closing declaration changes what section 1 of the final report was
    // confirmed on: it must be confirmed again.
    if (riga.Quadrimestre() == 99)
        db.execute(QStringLiteral("UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = ") +
                       QString::number(riga.IdAttivita()),
                   kl::FailOnError);
    transazione.commit();
    cancellati.insert(std::move(stampati));
}

// The same; a value too long for its field is told with the row's activity
// and period.
void trasferisciSpesa(const RigaInAppoggio& riga, StampatiCancellati& cancellati, PeriodiDelleSpese& periodi) {
    try {
        trasferisciSpesaIntera(riga, cancellati, periodi);
    } catch (const kl::AppError& e) {
        if (e.number() != kl::dberr::FieldTooSmall) throw;
        const QString campo = sedeTroppoLunga(databaseAperto(g_dbKL5500), riga);
        throw ErroreConPosizione(e, QStringLiteral("attività %1, periodo %2/%3")
                                            .arg(riga.IdAttivita())
                                            .arg(riga.AnnoSolare())
                                            .arg(riga.Quadrimestre()) +
                                        (campo.isEmpty() ? QString() : QStringLiteral(", campo ") + campo));
    }
}

// The value as the statement's text used to carry it: to 15 significant
// digits, a negative zero written as 0.
kl::Variant valoreScritto(const kl::Variant& valore) {
    if (valore.isNull()) return valore;
    const double numero = kl::CDbl(valore);
    // A whole number below 10^15 is written with all its digits: itself.
    if (numero == std::trunc(numero) && std::fabs(numero) < 1e15) return kl::Variant(numero == 0.0 ? 0.0 : numero);
    const double scritto = sqlNumero(numero).toDouble();
    return kl::Variant(scritto == 0.0 ? 0.0 : scritto);
}

// A whole value of up to nine digits (the form the one prepared insert
// binds, as its literal); none for any other value, which is bound as the
// statement's parameter.
std::optional<qint64> intero(const kl::Variant& valore) {
    if (valore.isNull()) return std::nullopt;
    const double numero = valore.numberValue();
    if (numero != std::trunc(numero) || std::fabs(numero) >= 1e9) return std::nullopt;
    return qint64(numero);
}

// Appends the literal of a whole number, as QString::number writes it.
void aggiungiIntero(QString& testo, qint64 numero) {
    char16_t cifre[24];
    int n = 0;
    const bool negativo = numero < 0;
    quint64 resto = negativo ? quint64(0) - quint64(numero) : quint64(numero);
    do {
        cifre[n++] = char16_t(u'0' + resto % 10);
        resto /= 10;
    } while (resto > 0);
    if (negativo) testo += u'-';
    while (n > 0) testo += QChar(cifre[--n]);
}

// The one insert of the transferred values, made for the database open at
// the first row that takes it (and made again should another be open).
class InserimentoValori {
public:
    kl::RepeatedInsert& per(kl::Database& db) {
        if (!righe_ || db_ != &db) {
            righe_.reset();
            righe_ = std::make_unique<kl::RepeatedInsert>(db, QStringLiteral("Val_Att_e_Ore"),
                                                          QStringList{QStringLiteral("IdAttivita"),
                                                                      QStringLiteral("AnnoSolare"),
                                                                      QStringLiteral("Quadrimestre"),
                                                                      QStringLiteral("Cod_Gruppo"),
                                                                      QStringLiteral("Cod_Spesa"),
                                                                      QStringLiteral("Val_Att"), QStringLiteral("Ore")},
                                                          kl::FailOnError);
            db_ = &db;
        }
        return *righe_;
    }

private:
    kl::Database* db_ = nullptr;
    std::unique_ptr<kl::RepeatedInsert> righe_;
};

// An accepted activity value as it is written. Items 11.2 and 12.2 take the
// hours staged for 11.1 and 12.1; a project under directive 5 from 2001
// declares none.
struct ValoreScritto {
    qint32 id;
    qint16 anno;
    quint8 quadrimestre;
    quint8 gruppo;
    quint8 spesa;
    kl::Variant valAtt{0.0};
    kl::Variant ore{0.0};
    // The whole values, when both are (the form `righe` binds).
    std::optional<qint64> valAttIntero{};
    std::optional<qint64> oreIntere{};
};

ValoreScritto valoreDaScrivere(const RigaInAppoggio& valore) {
    ValoreScritto v{valore.IdAttivita(), valore.AnnoSolare(), valore.Quadrimestre(), kl::CByte(valore[u"Cod_Gruppo"]),
                    kl::CByte(valore[u"Cod_Spesa"])};
    if (!(valore.testo(u"TipoAttivita") == u"P" && Ricava_Direttiva(v.id) == 5 &&
          valore.testo(u"AnnGest") >= QStringLiteral("2001"))) {
        v.valAtt = valoreScritto(valore[u"Val_Att"]);
        if ((v.gruppo == 11 || v.gruppo == 12) && v.spesa == 2)
            v.ore = kl::Variant(double(LeggiOreInAppoggio(v.id, v.anno, v.quadrimestre, v.gruppo, 1)));
        else
            v.ore = valoreScritto(valore[u"Ore"]);
    }
    v.valAttIntero = intero(v.valAtt);
    v.oreIntere = intero(v.ore);
    return v;
}

// The value's seven literals, in the insert's columns, appended to `testo`
// one after the other; `fine` takes where each ends.
void aggiungiLetterali(const ValoreScritto& v, QString& testo, std::vector<qsizetype>& fine) {
    for (const qint64 numero : {qint64(v.id), qint64(v.anno), qint64(v.quadrimestre), qint64(v.gruppo), qint64(v.spesa),
                                *v.valAttIntero, *v.oreIntere}) {
        aggiungiIntero(testo, numero);
        fine.push_back(testo.size());
    }
}

// The literals `aggiungiLetterali` wrote.
std::vector<QStringView> vistaDeiLetterali(const QString& testo, const std::vector<qsizetype>& fine) {
    std::vector<QStringView> viste;
    viste.reserve(fine.size());
    qsizetype inizio = 0;
    for (const qsizetype f : fine) {
        viste.emplace_back(testo.constData() + inizio, f - inizio);
        inizio = f;
    }
    return viste;
}

// The accepted activity value. The values are whole numbers as the checks
// leave them: each row goes through `righe`, one statement prepared for
// them all, storing what the statement with the values as parameters
// stores (whole numbers into the same columns); a value of any other kind
// goes through that statement.
void trasferisciValore(const RigaInAppoggio& valore, InserimentoValori& righe) {
    const ValoreScritto v = valoreDaScrivere(valore);
    if (v.valAttIntero && v.oreIntere) {
        QString letterali;
        std::vector<qsizetype> fine;
        fine.reserve(7);
        aggiungiLetterali(v, letterali, fine);
        const std::vector<QStringView> viste = vistaDeiLetterali(letterali, fine);
        righe.per(databaseAperto(g_dbKL5500)).insert(std::span<const QStringView>(viste));
        return;
    }
    static const QString aggiungi =
        kParametriPeriodo +
        QStringLiteral(
            ", [pCod_Gruppo] Byte, [pCod_Spesa] Byte, [pVal_Att] Double, [pOre] Double; INSERT INTO "
            "Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, "
            "Ore) VALUES ([pIdAttivita], [pAnnoSolare], [pQuadrimestre], [pCod_Gruppo], "
            "[pCod_Spesa], [pVal_Att], [pOre])");
    kl::Parameters valori;
    valori.reserve(7);
    // The period as ValoriPeriodo gives it, from the values read above.
    valori << qMakePair(QStringLiteral("pIdAttivita"), kl::Variant(double(v.id)))
           << qMakePair(QStringLiteral("pAnnoSolare"), kl::Variant(double(v.anno)))
           << qMakePair(QStringLiteral("pQuadrimestre"), kl::Variant(double(v.quadrimestre)))
           << qMakePair(QStringLiteral("pCod_Gruppo"), kl::Variant(double(v.gruppo)))
           << qMakePair(QStringLiteral("pCod_Spesa"), kl::Variant(double(v.spesa)))
           << qMakePair(QStringLiteral("pVal_Att"), v.valAtt) << qMakePair(QStringLiteral("pOre"), v.ore);
    databaseAperto(g_dbKL5500).execute(aggiungi, kl::FailOnError, valori);
}

// Every value at once, by a few statements of many rows in one
// transaction, when nothing could tell it from the values one by one: each
// accepted (no log entry, no question between two rows) and written as
// whole numbers that `righe` binds. False, with nothing written, otherwise
// or when anything fails (the transaction is undone whole): the values are
// then written one by one, each error told in its place as always.
bool trasferisciTutti(const ControlloInCorso& controllo, InserimentoValori& righe) {
    if (controllo.rifiutate == 1) return false;
    try {
        for (const auto& voce : controllo.valoriControllati)
            if (codice(voce.second) != 0) return false;
        QString letterali;
        letterali.reserve(controllo.valoriControllati.size() * 24);
        std::vector<qsizetype> fine;
        fine.reserve(size_t(controllo.valoriControllati.size()) * 7);
        for (const auto& voce : controllo.valoriControllati) {
            const ValoreScritto v = valoreDaScrivere(voce.first);
            if (!v.valAttIntero || !v.oreIntere) return false;
            aggiungiLetterali(v, letterali, fine);
        }
        const std::vector<QStringView> viste = vistaDeiLetterali(letterali, fine);
        return righe.per(databaseAperto(g_dbKL5500)).insertAll(std::span<const QStringView>(viste));
    } catch (const kl::AppError&) {
        return false;
    }
}

void avanza(ControlloInCorso& controllo) {
    if (controllo.imp.avanza) controllo.imp.avanza();
}

}  // namespace

bool TrasferisciSpese(ControlloInCorso& controllo) {
    StampatiCancellati cancellati;
    PeriodiDelleSpese periodi{{QStringLiteral("Spese_Sostenute"), controllo.speseControllate},
                              {QStringLiteral("Spese_Sostenute_SEDEGIUST"), controllo.speseControllate}};
    for (const RigaInAppoggio& riga : std::as_const(controllo.speseControllate)) {
        const std::optional<qint16> c = codice(riga);
        if (c == 0) {
            controllo.riga([&] { trasferisciSpesa(riga, cancellati, periodi); });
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
    InserimentoValori righe;
    if (trasferisciTutti(controllo, righe)) {
        // One step per transferred row, as the rows one by one make them.
        for (qsizetype i = 0; i < controllo.valoriControllati.size(); ++i) avanza(controllo);
        return true;
    }
    for (const auto& [valore, codiceErrore] : std::as_const(controllo.valoriControllati)) {
        const std::optional<qint16> c = codice(codiceErrore);
        // The binding through an init-capture: clang 14 captures no
        // structured binding.
        if (c == 0) {
            controllo.riga([&valore = valore, &righe] { trasferisciValore(valore, righe); });
            avanza(controllo);
        } else {
            controllo.riga([&, &valore = valore] {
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
