#include "maintenance/closing/ReceiptAvailability.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/SqlLiterals.h"
#include "maintenance/closing/ClosingQueries.h"
#include "maintenance/closing/CollectiveCifReceipt.h"
#include "maintenance/closing/RecordWriting.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/ValueRules.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace {

// The SQL of the sums a receipt's availability needs: the credit notes that
// reduce it and the quote shares charged to it.
QString sqlNoteCredito(const QString& codFisc, const QDate& data, const QString& numFattura) {
    return QStringLiteral("SELECT Sum(ImportoTotaleEuro) FROM ElencoGiustif WHERE CodFiscFatturaAcc = ") +
           sqlTesto(codFisc) + QStringLiteral(" AND DataFatturaAcc = ") + LetteraleData(data) +
           QStringLiteral(" AND NumFatturaAcc = ") + sqlTesto(numFattura);
}
QString sqlAddebitato(const QString& progr) {
    return QStringLiteral("SELECT Sum(QuotaParteEuro) FROM GiustifCorsi WHERE ProgrGiustificativo = ") +
           sqlTesto(progr);
}

// Beyond 2^53 a sum of doubles no longer holds every whole number, and the
// engine's own adding (of whole numbers kept as such) may differ or fail.
constexpr double kSommaEsatta = 9007199254740992.0;

// A running total as the engine's Sum makes it: the rows in the order the
// table gives them, Null passed over; Null when no row counts. A total that
// grew beyond what it can give exactly is marked, and left to the query.
struct Somma {
    double totale = 0;
    bool conta = false;
    bool esatta = true;
    void aggiungi(const kl::Variant& v) {
        if (v.isNull() || v.isEmpty()) return;
        totale += v.numberValue();
        conta = true;
        if (!(std::fabs(totale) < kSommaEsatta)) esatta = false;
    }
};

// The sums of every receipt's availability, read in one pass over each
// table rather than by a query per receipt (each of which reads the whole
// table): the credit notes by the invoice they reduce (its tax code, date
// and number) and the quote shares by receipt. Texts are keyed as the
// engine compares them; a credit note with a Null in any of the three, or
// a date with a time of day, matches no receipt, as in the query. The
// receipts' edits of the pass change none of the columns read.
class SommeRicevute {
public:
    SommeRicevute() {
        {
            auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT CodFiscFatturaAcc, DataFatturaAcc, "
                                                                "NumFatturaAcc, ImportoTotaleEuro FROM ElencoGiustif"));
            for (; !rs->eof(); rs->moveNext()) {
                const kl::Variant codFisc = rs->field(0);
                const kl::Variant data = rs->field(1);
                const kl::Variant numero = rs->field(2);
                if (codFisc.isNull() || data.isNull() || numero.isNull()) continue;
                noteCredito_[chiaveNota(kl::CStr(codFisc), data.dateSerial(), kl::CStr(numero))].aggiungi(rs->field(3));
            }
        }
        auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo, QuotaParteEuro FROM "
                                                            "GiustifCorsi"));
        for (; !rs->eof(); rs->moveNext()) {
            const kl::Variant progr = rs->field(0);
            if (!progr.isNull()) addebitato_[kl::db::textKey(kl::CStr(progr))].aggiungi(rs->field(1));
        }
    }

    // Whether no credit note refers to any invoice: then every invoice's sum
    // is 0 and its reference need not be read.
    bool senzaNoteCredito() const { return noteCredito_.isEmpty(); }
    // Sum(ImportoTotaleEuro) of the credit notes of the invoice, 0 for none.
    double noteCredito(const QString& codFisc, const QDate& data, const QString& numFattura) const {
        if (!data.isValid()) return 0.0;
        const auto s = noteCredito_.constFind(chiaveNota(codFisc, kl::Variant(data).dateSerial(), numFattura));
        if (s == noteCredito_.cend() || !s->conta) return 0.0;
        if (!s->esatta) return SommaRicevute(sqlNoteCredito(codFisc, data, numFattura));
        return s->totale;
    }
    // Sum(QuotaParteEuro) charged to the receipt, a Currency as the query
    // gives it; 0 for none.
    double addebitato(const QString& progr) const { return addebitatoChiave(progr, kl::db::textKey(progr)); }
    // The same for a number already keyed (textKey).
    double addebitatoChiave(const QString& progr, const QString& chiave) const {
        const auto s = addebitato_.constFind(chiave);
        if (s == addebitato_.cend() || !s->conta) return 0.0;
        if (!s->esatta) return SommaRicevute(sqlAddebitato(progr));
        return kl::Variant::fromCurrency(s->totale).numberValue();
    }

private:
    static QString chiaveNota(const QString& codFisc, double data, const QString& numero) {
        return kl::db::textKey(codFisc) + QChar(0) + ChiaveNumero(data) + QChar(0) + kl::db::textKey(numero);
    }

    QHash<QString, Somma> noteCredito_;
    QHash<QString, Somma> addebitato_;
};

}  // namespace

// Then writing them in the availability pass can fail only as the file
// fails, as their own statements would.
bool ScrittureFinaliSenzaRegole(kl::Database& db) {
    try {
        const auto tabella = db.tableDefs()[QStringLiteral("ElencoGiustif")];
        auto campi = tabella->fields();
        const auto testo = [&](const char* nome) {
            const auto f = campi[nome];
            return f->type() == kl::dbType::Text && f->size() >= 1;
        };
        const int tipoOperatore = campi["Operatore_UT"]->type();
        if (!testo("CostoIndirettoFunzionamento") || !testo("GrupOpe_UT") ||
            (tipoOperatore != kl::dbType::Byte && tipoOperatore != kl::dbType::Integer &&
             tipoOperatore != kl::dbType::Long))
            return false;
        auto indici = tabella->indexes();
        for (int i = 0; i < indici.count(); ++i) {
            auto colonne = indici.item(i)->fields();
            for (int k = 0; k < colonne.count(); ++k) {
                const QString nome = colonne.item(k)->name();
                for (const char* scritta : {"CostoIndirettoFunzionamento", "GrupOpe_UT", "Operatore_UT"})
                    if (nome.compare(QLatin1String(scritta), Qt::CaseInsensitive) == 0) return false;
            }
        }
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

namespace {

bool nellaRicalcolo(kl::Database& db, FineRicevute fine) {
    return fine == FineRicevute::InTheAvailabilityPass && ScrittureFinaliSenzaRegole(db);
}

// The receipt numbers that have a CIF share, as the engine compares them
// (a Null number has none).
QSet<QString> ricevuteConQuoteCif() {
    QSet<QString> numeri;
    auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo FROM GiustifSede"));
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant progr = rs->field(0);
        if (!progr.isNull()) numeri.insert(kl::db::textKey(kl::CStr(progr)));
    }
    return numeri;
}

void ricalcola(FineRicevute fine) {
    kl::Database& db = databaseAperto(g_dbVX7310);
    kl::Transaction transazione(db);
    const SommeRicevute somme;
    const bool finali = nellaRicalcolo(db, fine);
    const QSet<QString> conQuoteCif = finali ? ricevuteConQuoteCif() : QSet<QString>();
    // Only the columns the pass reads and writes, each found once: the rows
    // are edited as rows of the table all the same.
    auto rs = db.openRecordset(QStringLiteral("SELECT ImportoTotaleEuro, Riferimento_CodFisc, Data, NumFattura, "
                                              "ProgrGiustificativo, ImportoParzialeEuro, ImportoParziale") +
                                   (finali ? QStringLiteral(", CostoIndirettoFunzionamento, GrupOpe_UT, Operatore_UT")
                                           : QString()) +
                                   QStringLiteral(" FROM ElencoGiustif WHERE GrupOpe_UT = 'X' AND Operatore_UT = 99 "
                                                  "AND TipoGiustif <> 4"),
                               kl::RecordsetType::Dynaset);
    enum Colonna { Totale, CodFisc, Data, NumFattura, Progr, ParzialeEuro, Parziale, Flag, GrupOpeUT, OperatoreUT };
    while (!rs->eof()) {
        const kl::Variant totaleCampo = rs->field(Totale);
        if (totaleCampo.isNull())
            kl::raiseError(kl::err::InvalidUseOfNull, QStringLiteral("RicalcolaDisponibilitaX99"));
        const double totale = kl::CDbl(totaleCampo);
        // An empty reference is an empty text: no credit note refers to it.
        const auto testo = [&](Colonna campo) { return CampoInStringa(rs->field(campo), QStringLiteral("str")); };
        double noteCredito = 0.0;
        if (!somme.senzaNoteCredito()) {
            const kl::Variant data = rs->field(Data);
            noteCredito = somme.noteCredito(testo(CodFisc), data.isNull() ? QDate() : data.toDateTime().date(),
                                            testo(NumFattura));
        }
        const kl::Variant numero = rs->field(Progr);
        const QString progr = CampoInStringa(numero, QStringLiteral("str"));
        const QString chiaveProgr = kl::db::textKey(progr);
        const double addebitato = somme.addebitatoChiave(progr, chiaveProgr);
        const double disponibile = totale - addebitato - noteCredito;
        const bool flag = finali && !numero.isNull() && conQuoteCif.contains(chiaveProgr);
        SalvaRiga(*rs, ModoRiga::Modifica, [&] {
            if (flag) rs->setField(Flag, QStringLiteral("S"));
            rs->setField(ParzialeEuro, disponibile);
            rs->setField(Parziale, kl::roundHalfEven(disponibile * kLirePerEuro, 0));
            if (finali) {
                rs->setField(GrupOpeUT, QStringLiteral("Z"));
                rs->setField(OperatoreUT, kl::Variant::fromLong(0));
            }
        });
        rs->moveNext();
    }
    rs->close();
    transazione.commit();
}

}  // namespace

// serves: ImpostaCostoIndirettoFunzionamento
bool AggiornaCostoIndirettoFunzionamento(FineRicevute fine, bool lasciaGliS) {
    try {
        kl::Database& db = databaseAperto(g_dbVX7310);
        // The rows the availability pass selects are left to it: exactly
        // those whose three conditions all hold (none Null).
        // (Tested first, so that the rows left need no look-up.)
        const QString lasciate = nellaRicalcolo(db, fine)
                                     ? QStringLiteral(
                                           "(GrupOpe_UT Is Null OR Operatore_UT Is Null OR TipoGiustif Is Null OR "
                                           "GrupOpe_UT <> 'X' OR Operatore_UT <> 99 OR TipoGiustif = 4) AND ")
                                     : QString();
        const QString giaS = lasciaGliS ? QStringLiteral(
                                              "(CostoIndirettoFunzionamento Is Null OR "
                                              "CostoIndirettoFunzionamento <> 'S') AND ")
                                        : QString();
        db.execute(QStringLiteral("UPDATE ElencoGiustif SET CostoIndirettoFunzionamento = 'S' WHERE ") + lasciate +
                       giaS + QStringLiteral("ProgrGiustificativo IN (SELECT ProgrGiustificativo FROM GiustifSede)"),
                   kl::FailOnError);
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

bool RicalcolaDisponibilitaX99(FineRicevute fine, bool nessunaSelezionata) {
    if (nessunaSelezionata) return true;
    kl::DebugRetry riprova(QStringLiteral("Resume"));
    riprova.onError([](const kl::AppError& errore) { kl::MsgBox(errore.numberAndDescription()); });
    return riprova.run([fine] { ricalcola(fine); });
}

bool RimuoviRiferimentoX99(const QString& NumPratica) {
    (void)NumPratica;
    try {
        databaseAperto(g_dbVX7310)
            .execute(QStringLiteral("UPDATE ElencoGiustif SET GrupOpe_UT = 'Z', Operatore_UT = 0 WHERE "
                                    "GrupOpe_UT = 'X' AND Operatore_UT = 99"),
                     kl::FailOnError);
        return true;
    } catch (const kl::AppError&) {
        kl::MsgBox(QStringLiteral("Errore in RimuoviRiferimentoX99"));
        return false;
    }
}

// serves: AggiornaGiust000000Annualita
void AllineaGiustificativiCIF(const std::function<void()>& dopoOgniAnno) {
    QStringList anni;
    {
        auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT AnnualitaCIF FROM ElencoGiustif WHERE "
                                                            "ProgrGiustificativo = '000000' ORDER BY AnnualitaCIF"));
        for (; !rs->eof(); rs->moveNext()) anni << kl::CStr(rs->field(0));
    }
    for (const QString& anno : anni) {
        VerificaAggiornaGiust000000(anno);
        if (dopoOgniAnno) dopoOgniAnno();
    }
}
