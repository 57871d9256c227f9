#include "maintenance/closing/ReceiptLoaders.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/ClosingQueries.h"
#include "maintenance/closing/CollectiveCifReceipt.h"
#include "maintenance/closing/ReceiptAvailability.h"
#include "maintenance/RowsByKey.h"
#include "maintenance/closing/RecordWriting.h"
#include "maintenance/closing/ReceiptTableColumns.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/ValueRules.h"
#include "platform/ui/RunMode.h"

#include <QHash>
#include <QSet>

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace {

using namespace colonne_scarico;
using Campo = std::function<const QString&(int n)>;

// The field of a column of the receipts' layout.
consteval int giust(std::u16string_view colonna) {
    return kl::layout::campoDi(ricevute::tracciato::kGiustificativi, colonna);
}

// The field of a column of a shares file's layout.
int campoQuote(std::span<const char16_t* const> tracciato, std::u16string_view colonna) {
    return kl::layout::campoIn(tracciato, colonna);
}

// The fields of a shares file's columns, found in its layout once for the
// file rather than at every value read.
struct CampiQuote {
    explicit CampiQuote(std::span<const char16_t* const> tracciato)
        : progr(campoQuote(tracciato, u"ProgrGiustificativo")),
          annualita(campoQuote(tracciato, u"AnnualitaCif")),
          grupOpe(campoQuote(tracciato, u"GrupOpe")),
          operatore(campoQuote(tracciato, u"Operatore")),
          attivita(campoQuote(tracciato, u"IDAttivita")),
          voce(campoQuote(tracciato, u"CodVoceSpesa")),
          sottoVoce(campoQuote(tracciato, u"CodSottoVoceSpesa")),
          quota(campoQuote(tracciato, u"QuotaParteEuro")) {}
    int progr;
    int annualita;
    int grupOpe;
    int operatore;
    int attivita;
    int voce;
    int sottoVoce;
    int quota;
};

// Folds a text as the engine compares texts (letter case ignored); Null
// stays apart from every text.
QString chiaveTesto(const kl::Variant& v) {
    return v.isNull() || v.isEmpty() ? QStringLiteral("\u0001") : kl::CStr(v).toCaseFolded();
}

// The receipts marked by this download, by the key of their central number
// (chiaveTesto): local number and CIF year.
struct GiustificativoMarcato {
    QString numero;
    QString annualita;
};
using MarcatiPerCentrale = QHash<QString, GiustificativoMarcato>;

// Beyond 2^53 a running total of doubles no longer holds every whole
// number: the availability pass then leaves the sum to the engine.
constexpr double kQuotaEsatta = 9007199254740992.0;

// Whether the run may skip a failing record without a word (the "DEBUG"
// run mode, or such a command line).
bool modoDebug() {
    return g_ModoEsecuzione.compare(QLatin1String("DEBUG"), Qt::CaseInsensitive) == 0 ||
           kl::rawCommandLine().trimmed().compare(QLatin1String("DEBUG"), Qt::CaseInsensitive) == 0;
}

// How a receipt's indirect-cost flag stands to the "S" of the flag
// statement: compared unequal by the engine (or Null), exactly the text "S",
// or compared equal without being exactly it (or no text). The statement
// compares the column as SQLite holds it: only a text can compare equal,
// and one read as exactly "S" is stored as that text, which the statement's
// write would leave as it is (an unchanged value meets no rule).
enum class CostoS { Diverso, Esatto, Incerto };
CostoS costoS(const kl::Variant& v) {
    if (v.isNull()) return CostoS::Diverso;
    if (v.type() != kl::Variant::Type::String) return CostoS::Incerto;
    if (kl::db::textKey(v.stringValue()) != kl::db::textKey(QStringLiteral("S"))) return CostoS::Diverso;
    return v.stringValue() == QLatin1String("S") ? CostoS::Esatto : CostoS::Incerto;
}

// The search for the receipt a record stands for, among the receipts of the
// record's own operator: another operator's receipt with the same data is
// never taken over. Every value from the file is bound, the date as a date.
struct Ricerca {
    QString sql;
    kl::Parameters valori;
};
Ricerca ricercaGiustificativo(const Campo& campo, const QString& tabella, qint32 tipo) {
    Ricerca r;
    QString dichiarati = QStringLiteral("[pGrupOpe] Text(255), [pOperatore] Long");
    r.valori = {{QStringLiteral("pGrupOpe"), kl::Variant(campo(giust(u"GrupOpe")))},
                {QStringLiteral("pOperatore"), kl::Variant::fromLong(InteroScaricato(campo(giust(u"Operatore"))))}};
    QString condizione;
    if (tipo == 3) {
        condizione = QStringLiteral(" AND TipoGiustif = 0");
    } else {
        const bool fattura = tipo == 1;
        dichiarati += QStringLiteral(", [pTipo] Long, [pData] DateTime, [pTesto] Text(255), [pRif] Text(255)");
        r.valori.append({QStringLiteral("pTipo"), kl::Variant::fromLong(tipo)});
        r.valori.append({QStringLiteral("pData"), kl::Variant(DataScaricata(campo(giust(u"Data"))))});
        r.valori.append(
            {QStringLiteral("pTesto"), kl::Variant(campo(fattura ? giust(u"NumFattura") : giust(u"Descrizione")))});
        r.valori.append({QStringLiteral("pRif"),
                         kl::Variant(campo(fattura ? giust(u"Riferimento_CodFisc") : giust(u"Riferimento")))});
        condizione = fattura ? QStringLiteral(
                                   " AND TipoGiustif = [pTipo] AND NumFattura = [pTesto] AND Data = [pData] "
                                   "AND Riferimento_CodFisc = [pRif]")
                             : QStringLiteral(
                                   " AND TipoGiustif = [pTipo] AND Descrizione = [pTesto] AND Data = "
                                   "[pData] AND Riferimento = [pRif]");
    }
    r.sql = QStringLiteral("PARAMETERS ") + dichiarati + QStringLiteral("; SELECT * FROM [") + tabella +
            QStringLiteral("] WHERE GrupOpe = [pGrupOpe] AND Operatore = [pOperatore]") + condizione;
    return r;
}

// Whether the field of the receipt being edited already holds exactly what
// it would be given (the same type and value, a text letter for letter).
bool giaScritto(const kl::Recordset& rs, int i, const kl::Variant& valore) {
    if (rs.editMode() != kl::EditMode::InProgress) return false;
    if (i < 0) return false;
    try {
        const kl::Variant nuovo = kl::db::convertForField(valore, rs.fieldType(i));
        const kl::Variant attuale = rs.field(i);
        if (nuovo.type() != attuale.type()) return false;
        switch (nuovo.type()) {
        case kl::Variant::Type::String:
            return nuovo.stringValue() == attuale.stringValue() && nuovo.stringValue().size() <= rs.fieldSize(i);
        case kl::Variant::Type::Long: return nuovo.integerValue() == attuale.integerValue();
        default: return false;
        }
    } catch (const kl::AppError&) {
        return false;  // the field's own assignment gives the error
    }
}

// The columns of the receipts' unique key are written only when they
// change: one written again with its own value makes the engine move the
// row's index entry for nothing.
void scriviChiave(kl::Recordset& rs, const ColonneGiustificativi& k, Colonna c, const kl::Variant& valore) {
    if (!giaScritto(rs, k.indice(c), valore)) k.scrivi(rs, c, valore);
}

void scriviGiustificativo(kl::Recordset& rs, const ColonneGiustificativi& k, const Campo& campo,
                          const OpzioniGiustificativi& opzioni) {
    scriviChiave(rs, k, cGrupOpe, campo(giust(u"GrupOpe")));
    scriviChiave(rs, k, cOperatore, campo(giust(u"Operatore")));
    k.scrivi(rs, cProgrUT, campo(giust(u"ProgrGiustificativo_UT")));
    k.scrivi(rs, cTipo, campo(giust(u"TipoGiustif")));
    k.scrivi(rs, cNumFattura, campo(giust(u"NumFattura")));
    k.scrivi(rs, cDescrizione, campo(giust(u"Descrizione")));
    k.scrivi(rs, cData, DataScaricata(campo(giust(u"Data"))));
    k.scrivi(rs, cRiferimento, campo(giust(u"Riferimento")));
    k.scrivi(rs, cRifCodFisc, campo(giust(u"Riferimento_CodFisc")));
    if (!campo(giust(u"DataQuietanza")).isEmpty())
        k.scrivi(rs, cDataQuietanza, DataScaricata(campo(giust(u"DataQuietanza"))));
    const auto importo = [&](int n, Colonna euro, Colonna lire) {
        const ImportoLireEuro valore = ImportoEuroScaricato(campo(n));
        k.scrivi(rs, euro, valore.euro);
        k.scrivi(rs, lire, valore.lire);
    };
    importo(giust(u"ImponibileTotEuro"), cImponibileEuro, cImponibile);
    importo(giust(u"IVATotEuro"), cIvaEuro, cIva);
    importo(giust(u"AltriOneriEuro"), cAltriEuro, cAltri);
    importo(giust(u"ImportoTotaleEuro"), cTotaleEuro, cTotale);
    k.scrivi(rs, cCodPag, campo(giust(u"CodPag")));
    k.scrivi(rs, cAltroPag, campo(giust(u"AltroPag")));
    if (opzioni.riferimentoNotaCredito && !campo(giust(u"NumFatturaAcc")).isEmpty()) {
        k.scrivi(rs, cNumFatturaAcc, campo(giust(u"NumFatturaAcc")));
        k.scrivi(rs, cDataFatturaAcc, DataScaricata(campo(giust(u"DataFatturaAcc"))));
        k.scrivi(rs, cCodFiscAcc, campo(giust(u"CodFiscFatturaAcc")));
    }
    k.scrivi(rs, cCosto, campo(giust(u"CostoIndirettoFunzionamento")));
    k.scrivi(rs, cGrupOpeUT, QStringLiteral("X"));
    k.scrivi(rs, cOperatoreUT, kl::Variant::fromLong(99));
    k.scrivi(rs, cParzialeEuro, 0.0);
    k.scrivi(rs, cParziale, 0.0);
    scriviChiave(rs, k, cAnnualita, QStringLiteral("9999"));
}

// The receipts loader's state for one file: the receipts of the table by
// the values each search compares, the next local number and the recordset
// of the whole table, which adds receipts and edits the one a record found.
// A search that matches one receipt is that receipt; one that matches none
// adds a receipt; one that matches several runs the search itself, which
// takes the first in its own order. The values are keyed as the search
// compares them: texts as the database compares texts, the date as the
// date it is bound as (a receipt whose date has a time of day matches no
// record), a Null matching nothing.
class CaricamentoGiustificativi {
public:
    CaricamentoGiustificativi(kl::Database& db, const QString& nomeTabella, const Campo& campo,
                              const OpzioniGiustificativi& opzioni)
        : db_(db), tabella_(nomeTabella), campo_(campo), opzioni_(opzioni) {
        prossimo_ = ViduvProgrGiustificativo();
        tutte_ = db_.openRecordset(nomeTabella, kl::RecordsetType::Dynaset);
        colonne_.emplace(*tutte_, kNomiColonne);
        finali_ = puoScrivereFinali();
        for (; !tutte_->eof(); tutte_->moveNext()) {
            registra(tutte_->bookmark(), chiaviRiga(*tutte_));
            if (finali_ && marcataORiferita(*tutte_)) finali_ = false;
            // A receipt the load does not write again keeps its flag: one
            // the statement would change from a text equal to "S" to "S".
            if (costoS(colonne_->leggi(*tutte_, cCosto)) == CostoS::Incerto) costiIncerti_.insert(tutte_->bookmark());
        }
    }

    void carica() {
        const qint32 tipo = InteroScaricato(campo_(giust(u"TipoGiustif")));
        const bool cerca = !(tipo == 3 && opzioni_.tipo3SempreNuovo);
        if (cerca) {
            const auto trovate = ricevute_.constFind(chiaveRecord(tipo));
            if (trovate != ricevute_.cend() && trovate->size() > 1) return cercaERegistra(tipo, *trovate);
            if (trovate != ricevute_.cend()) {
                tutte_->setBookmark(trovate->constFirst());
                if (senzaNumeroCentrale(*tutte_)) return salva(*tutte_, ModoRiga::Modifica);
            }
        }
        aggiungi();
    }

private:
    // A key: its parts one after the other, each closed by a QChar(0),
    // built in one string.
    class Chiave {
    public:
        Chiave() { testo_.reserve(64); }
        Chiave& parte(QStringView p) {
            testo_ += p;
            testo_ += QChar(0);
            return *this;
        }
        // The number as QString::number writes it.
        Chiave& numero(qint32 n) {
            char cifre[12];
            const char* const fine = std::to_chars(cifre, cifre + sizeof cifre, n).ptr;
            testo_ += QLatin1StringView(cifre, fine - cifre);
            testo_ += QChar(0);
            return *this;
        }
        Chiave& data(double seriale) { return parte(ChiaveNumero(seriale)); }
        const QString& testo() const { return testo_; }

    private:
        QString testo_;
    };
    // The keys a receipt's values give it: one per search that could find it.
    static QString testoChiave(const kl::Variant& v) { return kl::db::textKey(kl::CStr(v)); }
    QStringList chiaviRiga(const kl::Recordset& rs) const {
        const ColonneGiustificativi& k = *colonne_;
        const kl::Variant grupOpe = k.leggi(rs, cGrupOpe);
        const kl::Variant operatore = k.leggi(rs, cOperatore);
        const kl::Variant tipo = k.leggi(rs, cTipo);
        if (grupOpe.isNull() || operatore.isNull() || tipo.isNull()) return {};
        Chiave chi;
        chi.parte(testoChiave(grupOpe)).numero(kl::CLng(operatore));
        const qint32 t = kl::CLng(tipo);
        QStringList chiavi;
        if (t == 0) chiavi << Chiave(chi).parte(u"0").testo();
        const kl::Variant data = k.leggi(rs, cData);
        if (data.isNull()) return chiavi;
        const auto per = [&](Colonna a, Colonna b) {
            const kl::Variant va = k.leggi(rs, a);
            const kl::Variant vb = k.leggi(rs, b);
            if (va.isNull() || vb.isNull()) return;
            chiavi
                << Chiave(chi).numero(t).parte(testoChiave(va)).data(data.dateSerial()).parte(testoChiave(vb)).testo();
        };
        if (t == 1)
            per(cNumFattura, cRifCodFisc);
        else
            per(cDescrizione, cRiferimento);
        return chiavi;
    }
    // The key of the search a record makes (see ricercaGiustificativo).
    QString chiaveRecord(qint32 tipo) const {
        Chiave chiave;
        chiave.parte(kl::db::textKey(campo_(giust(u"GrupOpe")))).numero(InteroScaricato(campo_(giust(u"Operatore"))));
        if (tipo == 3) return chiave.parte(u"0").testo();
        const double data = kl::Variant(DataScaricata(campo_(giust(u"Data")))).dateSerial();
        const bool fattura = tipo == 1;
        return chiave.numero(tipo)
            .parte(kl::db::textKey(campo_(fattura ? giust(u"NumFattura") : giust(u"Descrizione"))))
            .data(data)
            .parte(kl::db::textKey(campo_(fattura ? giust(u"Riferimento_CodFisc") : giust(u"Riferimento"))))
            .testo();
    }
    bool senzaNumeroCentrale(const kl::Recordset& rs) const {
        const kl::Variant centrale = colonne_->leggi(rs, cProgrUT);
        return opzioni_.ancheConNumeroCentrale || centrale.isNull() || kl::CStr(centrale).isEmpty();
    }
    void registra(kl::Bookmark riga, const QStringList& chiavi) {
        for (const QString& vecchia : chiaviDi_.value(riga)) {
            auto righe = ricevute_.find(vecchia);
            righe->removeOne(riga);
            if (righe->isEmpty()) ricevute_.erase(righe);
        }
        for (const QString& chiave : chiavi) ricevute_[chiave].append(riga);
        chiaviDi_.insert(riga, chiavi);
    }
    // The search itself, when several receipts match: the first it finds is
    // then taken (or not) as a single match is, through the recordset of
    // the table, among the receipts matched (its key tells which).
    void cercaERegistra(qint32 tipo, const QList<kl::Bookmark> candidate) {
        const Ricerca ricerca = ricercaGiustificativo(campo_, tabella_, tipo);
        auto trovato = db_.openRecordset(ricerca.sql, kl::RecordsetType::Dynaset, 0, ricerca.valori);
        if (trovato->eof()) return aggiungi();
        const QString primo = chiavePrimaria(*trovato);
        for (const kl::Bookmark riga : candidate) {
            tutte_->setBookmark(riga);
            if (chiavePrimaria(*tutte_) != primo) continue;
            if (senzaNumeroCentrale(*tutte_)) return salva(*tutte_, ModoRiga::Modifica);
            return aggiungi();
        }
        // The search finds only receipts of the record's key.
        kl::raiseError(kl::dberr::NoCurrentRecord, opzioni_.procedura);
    }
    // A receipt's unique key (operator, number, CIF year), as the database
    // compares it.
    static QString chiavePrimaria(const kl::Recordset& rs) {
        return Chiave()
            .parte(testoChiave(rs.field("GrupOpe")))
            .parte(kl::CStr(rs.field("Operatore")))
            .parte(testoChiave(rs.field("ProgrGiustificativo")))
            .parte(testoChiave(rs.field("AnnualitaCIF")))
            .testo();
    }
    void aggiungi() {
        const QString numero = prossimo_;
        salva(*tutte_, ModoRiga::Nuova, numero);
        prossimo_ = RiempiInTesta(QString::number(kl::Val(numero) + 1, 'f', 0), 6, QStringLiteral("0"));
    }
    void salva(kl::Recordset& rs, ModoRiga modo, const QString& numero = QString()) {
        QStringList chiavi;
        Scritta scritta;
        CostoS costo = CostoS::Diverso;
        SalvaRiga(rs, modo, [&] {
            if (modo == ModoRiga::Nuova) colonne_->scrivi(rs, cProgr, numero);
            scriviGiustificativo(rs, *colonne_, campo_, opzioni_);
            if (finali_) scritta = scriviFinale(rs);
            chiavi = chiaviRiga(rs);
            costo = costoS(colonne_->leggi(rs, cCosto));
        });
        const kl::Bookmark riga = modo == ModoRiga::Nuova ? rs.lastModified() : rs.bookmark();
        registra(riga, chiavi);
        costiIncerti_.remove(riga);
        if (costo == CostoS::Incerto) costiIncerti_.insert(riga);
        // Only a receipt written: a write that failed left the row as it was.
        if (finali_) scritte_.insert(riga, scritta);
    }

public:
    // After the last record: the marked receipts to hand to the quote
    // shares' load when receipts were written final, none otherwise (any
    // receipt written final is then written again as without).
    std::shared_ptr<const GiustificativiMarcati> concludi();
    // Once the receipts written final were kept: whether the flag statement
    // may leave the receipts holding "S" (see CaricaGiustDPS).
    bool costiScritti() const { return costiSenzaDefault_ && costiIncerti_.isEmpty(); }
    // Once the receipts written final were kept: whether every receipt the
    // load wrote is final or a credit note, so that the availability pass
    // selects none (see CaricaGiustDPS).
    bool nessunaDaRicalcolare() const {
        for (const Scritta& s : scritte_)
            if (!s.finale && !s.notaCredito) return false;
        return true;
    }

private:
    // What the load wrote into a receipt: its central number's key, its
    // local number (and that number's key), its CIF year, and whether it was
    // written final.
    struct Scritta {
        QString centrale;
        QString numero;
        QString chiaveNumero;
        QString annualita;
        bool finale = false;
        // A credit note (type 4, stored as a number): never the pass's.
        bool notaCredito = false;
        // The file's flag, when "S" was written over it.
        std::optional<kl::Variant> costoFile;
    };

    // The conditions on the run and the table (see CaricaGiustDPS).
    bool puoScrivereFinali() {
        if (!opzioni_.quoteAnticipate || !opzioni_.quoteAnticipate->lette || !opzioni_.marcatiPassati) return false;
        if (opzioni_.riferimentoNotaCredito || modoDebug()) return false;
        try {
            if (!ScrittureFinaliSenzaRegole(db_)) return false;
            auto campi = db_.tableDefs()[tabella_]->fields();
            for (const char* nome :
                 {"GrupOpe_UT", "Operatore_UT", "NumFatturaAcc", "DataFatturaAcc", "CodFiscFatturaAcc"})
                if (!campi[nome]->defaultValue().trimmed().isEmpty()) return false;
            tipoQuota_ =
                db_.tableDefs()[QStringLiteral("GiustifCorsi")]->fields()[QStringLiteral("QuotaParteEuro")]->type();
            costiSenzaDefault_ = campi["CostoIndirettoFunzionamento"]->defaultValue().trimmed().isEmpty();
            if (opzioni_.quoteAnticipate->cifLette) {
                auto cif = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo FROM GiustifSede"));
                for (; !cif->eof(); cif->moveNext()) {
                    const kl::Variant progr = cif->field(0);
                    if (!progr.isNull()) numeriConCif_.insert(kl::db::textKey(kl::CStr(progr)));
                }
            }
            auto quote = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo FROM GiustifCorsi"));
            for (; !quote->eof(); quote->moveNext()) {
                const kl::Variant progr = quote->field(0);
                if (!progr.isNull()) numeriConQuote_.insert(kl::db::textKey(kl::CStr(progr)));
            }
        } catch (const kl::AppError&) {
            return false;
        }
        return true;
    }
    // A receipt of the table before the load that may carry a download's
    // mark, or that a credit note's reference could make count against an
    // invoice (all three of its columns filled).
    bool marcataORiferita(const kl::Recordset& rs) const {
        const ColonneGiustificativi& k = *colonne_;
        const kl::Variant grupOpe = k.leggi(rs, cGrupOpeUT);
        if (!grupOpe.isNull() && kl::db::textKey(kl::CStr(grupOpe)) == kl::db::textKey(QStringLiteral("X")))
            return true;
        return !k.leggi(rs, cNumFatturaAcc).isNull() && !k.leggi(rs, cDataFatturaAcc).isNull() &&
               !k.leggi(rs, cCodFiscAcc).isNull();
    }
    // The receipt being filled, written final when it may be: its
    // availability as the pass computes it (its total less its one share
    // converted as GiustifCorsi stores it, summed as the pass sums; the
    // lire rounded half to even) and the mark "Z"/0.
    Scritta scriviFinale(kl::Recordset& rs) const {
        const ColonneGiustificativi& k = *colonne_;
        const kl::Variant progr = k.leggi(rs, cProgr);
        Scritta s;
        s.centrale = chiaveTesto(k.leggi(rs, cProgrUT));
        s.numero = kl::CStr(progr);
        s.chiaveNumero = progr.isNull() ? QString() : kl::db::textKey(s.numero);
        s.annualita = kl::CStr(k.leggi(rs, cAnnualita));
        const kl::Variant tipo = k.leggi(rs, cTipo);
        using T = kl::Variant::Type;
        if (tipo.type() != T::Byte && tipo.type() != T::Integer && tipo.type() != T::Long) return s;
        s.notaCredito = tipo.integerValue() == 4;
        if (tipo.integerValue() == 4 || progr.isNull() || s.chiaveNumero == kl::db::textKey(QStringLiteral("000000")))
            return s;
        if (numeriConQuote_.contains(s.chiaveNumero)) return s;
        const kl::Variant totale = k.leggi(rs, cTotaleEuro);
        if (totale.isNull() || totale.isEmpty()) return s;
        const QList<double> quote = opzioni_.quoteAnticipate->quote.value(s.centrale);
        if (quote.size() > 1) return s;
        double addebitato = 0.0;
        if (!quote.isEmpty()) {
            const double somma = 0.0 + kl::db::convertForField(kl::Variant(quote.first()), tipoQuota_).numberValue();
            if (!(std::fabs(somma) < kQuotaEsatta)) return s;
            addebitato = kl::Variant::fromCurrency(somma).numberValue();
        }
        const double disponibile = kl::CDbl(totale) - addebitato - 0.0;
        const double lire = kl::roundHalfEven(disponibile * kLirePerEuro, 0);
        try {
            kl::db::convertForField(kl::Variant(disponibile), rs.fieldType(k.indice(cParzialeEuro)));
            kl::db::convertForField(kl::Variant(lire), rs.fieldType(k.indice(cParziale)));
        } catch (const kl::AppError&) {
            return s;  // written as usual: the pass meets the value itself
        }
        k.scrivi(rs, cParzialeEuro, disponibile);
        k.scrivi(rs, cParziale, lire);
        k.scrivi(rs, cGrupOpeUT, QStringLiteral("Z"));
        k.scrivi(rs, cOperatoreUT, kl::Variant::fromLong(0));
        s.finale = true;
        // The flag as the flag statement would leave it: "S" once the
        // receipt's local number has a CIF share, stored or in the file.
        const QuoteAnticipate& anticipate = *opzioni_.quoteAnticipate;
        if (anticipate.cifLette &&
            (numeriConCif_.contains(s.chiaveNumero) || anticipate.centraliCif.contains(s.centrale))) {
            s.costoFile = k.leggi(rs, cCosto);
            k.scrivi(rs, cCosto, QStringLiteral("S"));
        }
        return s;
    }

    kl::Database& db_;
    QString tabella_;
    const Campo& campo_;
    const OpzioniGiustificativi& opzioni_;
    // The receipts by key, in the recordset's order, and each receipt's keys.
    QHash<QString, QList<kl::Bookmark>> ricevute_;
    QHash<kl::Bookmark, QStringList> chiaviDi_;
    QString prossimo_;
    std::unique_ptr<kl::Recordset> tutte_;
    std::optional<ColonneGiustificativi> colonne_;
    // Receipts written final (see CaricaGiustDPS): whether they may be, the
    // type of the quote shares' amounts, the local numbers that still have
    // quote shares, and each receipt the load wrote.
    bool finali_ = false;
    int tipoQuota_ = 0;
    QSet<QString> numeriConQuote_;
    // The flag "S" written final too: the local numbers that have CIF
    // shares, whether the flag column has no default, and the receipts whose
    // flag is not sure to be either exactly "S" written by this load or
    // compared unequal to it.
    QSet<QString> numeriConCif_;
    bool costiSenzaDefault_ = false;
    QSet<kl::Bookmark> costiIncerti_;
    QHash<kl::Bookmark, Scritta> scritte_;
};

}  // namespace

// The receipts marked by this download ("X"/99), by central number (letter
// case ignored, as the engine compares): the first of each in table order
// gives the local number and the CIF year. The share loaders read them once:
// they add no marked receipt.
class GiustificativiMarcati {
public:
    // Those a receipts load wrote, one per central number.
    explicit GiustificativiMarcati(MarcatiPerCentrale marcati) : marcati_(std::move(marcati)) {}
    GiustificativiMarcati() {
        auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo_UT, ProgrGiustificativo, "
                                                            "AnnualitaCIF FROM ElencoGiustif WHERE ") +
                                                 kMarcati);
        for (; !rs->eof(); rs->moveNext()) {
            const QString chiave = chiaveTesto(rs->field(0));
            if (!marcati_.contains(chiave)) marcati_.insert(chiave, {kl::CStr(rs->field(1)), kl::CStr(rs->field(2))});
        }
    }
    // The receipt of a central number; an empty number when there is none.
    GiustificativoMarcato di(const QString& centrale) const { return marcati_.value(centrale.toCaseFolded()); }

    // The condition of the receipts marked.
    static inline const QString kMarcati = QStringLiteral("GrupOpe_UT = 'X' AND Operatore_UT = 99");

private:
    MarcatiPerCentrale marcati_;
};

namespace {

std::shared_ptr<const GiustificativiMarcati> CaricamentoGiustificativi::concludi() {
    if (!finali_) return nullptr;
    // The marks as the quote shares' load would read them: every receipt
    // written, each central number's one. Two receipts of one central
    // number (the first in table order would take the shares) or of one
    // local number (their shares are summed together) leave nothing
    // certain: each receipt written final is written as without.
    MarcatiPerCentrale marcati;
    QSet<QString> numeri;
    bool certo = true;
    for (auto it = scritte_.cbegin(); it != scritte_.cend() && certo; ++it) {
        if (marcati.contains(it->centrale) || numeri.contains(it->chiaveNumero)) certo = false;
        marcati.insert(it->centrale, {it->numero, it->annualita});
        numeri.insert(it->chiaveNumero);
    }
    if (certo) return std::make_shared<const GiustificativiMarcati>(std::move(marcati));
    const ColonneGiustificativi& k = *colonne_;
    for (auto it = scritte_.cbegin(); it != scritte_.cend(); ++it) {
        if (!it->finale) continue;
        tutte_->setBookmark(it.key());
        SalvaRiga(*tutte_, ModoRiga::Modifica, [&] {
            k.scrivi(*tutte_, cGrupOpeUT, QStringLiteral("X"));
            k.scrivi(*tutte_, cOperatoreUT, kl::Variant::fromLong(99));
            k.scrivi(*tutte_, cParzialeEuro, 0.0);
            k.scrivi(*tutte_, cParziale, 0.0);
            if (it->costoFile) k.scrivi(*tutte_, cCosto, *it->costoFile);
        });
    }
    return nullptr;
}

}  // namespace

namespace {

// The marked receipts a share load looks its shares up in: those the quote
// shares' load left when it was handed some (see MarcatiPassati), otherwise
// read now.
std::shared_ptr<const GiustificativiMarcati> marcatiDelCaricamento(MarcatiPassati* passati) {
    if (passati && passati->letti) return std::exchange(passati->letti, nullptr);
    return std::make_shared<const GiustificativiMarcati>();
}

// An annuality of no year ("", "0", "00", "0000") is written "0000".
QString annualitaScritta(const QString& anno) { return kl::Val(anno) == 0 ? QStringLiteral("0000") : anno; }

bool esisteCollettivo(const QString& anno) {
    return !snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo FROM ElencoGiustif WHERE "
                                                      "ProgrGiustificativo = '000000' AND AnnualitaCIF = ") +
                                           sqlTesto(anno))
                ->eof();
}

[[noreturn]] void ricevutaNonCaricata(const QString& centrale, const QString& quota, const QString& procedura) {
    throw kl::AppError(kl::dberr::NoCurrentRecord,
                       QStringLiteral("Giustificativo ") + centrale + QStringLiteral(" della ") + quota +
                           QStringLiteral(" non caricato"),
                       procedura);
}

// The activity of a share read as a number: a whole number, or 13 told
// with the file, line and field it stands in, since the number alone leaves
// the operator nothing to look for.
qint32 attivitaDellaQuota(const QString& testo, const QString& nomeFile, qint64 riga, int campo) {
    try {
        return InteroScaricato(testo);
    } catch (const kl::AppError& e) {
        kl::AppError conPosizione(e.number(),
                                  e.description() + QStringLiteral(" (file %1, riga %2, campo %3 IDAttivita \"%4\")")
                                                        .arg(nomeFile)
                                                        .arg(riga)
                                                        .arg(campo)
                                                        .arg(testo),
                                  e.source());
        throw conPosizione;
    }
}

// The activities that another dossier holds in the receipts database.
QSet<qint32> attivitaAltrePratiche() {
    QSet<qint32> altre;
    auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica <> ") +
                                             sqlTesto(g_NumPratica) + QStringLiteral(" OR NumPratica Is Null"));
    for (; !rs->eof(); rs->moveNext()) altre.insert(kl::CLng(rs->field(0)));
    return altre;
}

// How the shares of one file name their activity. A share is stored on the
// activity its field reads as a whole number and on no other: a text that
// the column would turn into some number (a point or comma of thousands,
// an exponent) fails the file. Where another dossier's activity is refused,
// that refusal comes first, before the share's receipt is looked for, since
// its advice (download the dossier first) mends a missing receipt too; an
// activity that is no whole number is told once the receipt is known.
class AttivitaDelleQuote {
public:
    AttivitaDelleQuote(const OpzioniQuoteParte& opzioni, const QString& nomeFile, int campo)
        : opzioni_(opzioni),
          altre_(opzioni.rifiutaAttivita ? attivitaAltrePratiche() : QSet<qint32>()),
          nomeFile_(nomeFile),
          campo_(campo) {}

    // True when the share names another dossier's activity, handed to the
    // options' refusal, which tells why.
    bool rifiutata(const QString& testo) const {
        if (!opzioni_.rifiutaAttivita) return false;
        const std::optional<qint32> attivita = InteroScaricatoSeIntero(testo);
        if (!attivita || !altre_.contains(*attivita)) return false;
        opzioni_.rifiutaAttivita(*attivita);
        return true;
    }
    // The activity the share is stored on, read from line `riga`.
    qint32 leggi(const QString& testo, qint64 riga) const { return attivitaDellaQuota(testo, nomeFile_, riga, campo_); }

private:
    const OpzioniQuoteParte& opzioni_;
    QSet<qint32> altre_;
    QString nomeFile_;
    int campo_;
};

enum class EsitoQuota { Aggiunta, Saltata, Rifiutata };

// The collective receipts a quote shares' load finds or adds: the years
// whose collective receipt is known to be there (the load removes none),
// and whether one it added carries the download's mark, so that the marked
// receipts read before it are no longer all of them.
struct Collettivi {
    QSet<QString> anni;
    bool marcatoAggiunto = false;
};

bool collettivoMarcato(const QString& anno) {
    return !snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo FROM ElencoGiustif WHERE "
                                                      "ProgrGiustificativo = '000000' AND AnnualitaCIF = ") +
                                           sqlTesto(anno) + QStringLiteral(" AND ") + GiustificativiMarcati::kMarcati)
                ->eof();
}

// One quote share, from line `riga` of its file. Nothing is written for a
// share refused or skipped, nor before its activity is read.
EsitoQuota caricaQuotaParte(kl::Recordset& rs, const ColonneQuota& colonne, const GiustificativiMarcati& marcati,
                            Collettivi& collettivi, const Campo& campo, const CampiQuote& c,
                            const OpzioniQuoteParte& opzioni, const AttivitaDelleQuote& attivita, qint64 riga) {
    const auto valore = [&](int n) -> const QString& { return campo(n); };
    if (attivita.rifiutata(valore(c.attivita))) return EsitoQuota::Rifiutata;
    const bool collettiva = valore(c.progr) == QLatin1String("000000");
    QString numero;
    QString anno;
    if (collettiva) {
        numero = valore(c.progr);
        // The annuality as the share is stored with it, so that the
        // collective receipt looked for, or created, is the share's.
        anno = annualitaScritta(valore(c.annualita));
    } else {
        const GiustificativoMarcato marcato = marcati.di(valore(c.progr));
        if (marcato.numero.isEmpty()) {
            if (opzioni.ricevutaMancanteFallisce)
                ricevutaNonCaricata(valore(c.progr), QStringLiteral("quota parte"), opzioni.procedura);
            return EsitoQuota::Saltata;
        }
        numero = marcato.numero;
        anno = marcato.annualita;
    }
    const qint32 idAttivita = attivita.leggi(valore(c.attivita), riga);
    if (collettiva && !collettivi.anni.contains(anno)) {
        if (!esisteCollettivo(anno)) {
            VerificaAggiornaGiust000000(anno);
            if (collettivoMarcato(anno)) collettivi.marcatoAggiunto = true;
        }
        collettivi.anni.insert(anno);
    }
    const ColonneQuota& k = colonne;
    SalvaRiga(rs, ModoRiga::Nuova, [&] {
        k.scrivi(rs, qGrupOpe, valore(c.grupOpe));
        k.scrivi(rs, qOperatore, valore(c.operatore));
        k.scrivi(rs, qProgr, numero);
        k.scrivi(rs, qAttivita, kl::Variant::fromLong(idAttivita));
        k.scrivi(rs, qVoce, valore(c.voce));
        k.scrivi(rs, qSottoVoce, valore(c.sottoVoce));
        k.scrivi(rs, qPerc, 0.0);
        const ImportoLireEuro quota = ImportoEuroScaricato(valore(c.quota));
        k.scrivi(rs, qQuotaParte, quota.lire);
        k.scrivi(rs, qQuotaEuro, quota.euro);
        k.scrivi(rs, qRiconosciuto, quota.euro);
        k.scrivi(rs, qTx, false);
        k.scrivi(rs, qAnnualita, annualitaScritta(anno));
        k.scrivi(rs, qConsuntivo, QStringLiteral("N"));
        k.scrivi(rs, qRevisore, QStringLiteral("N"));
    });
    return EsitoQuota::Aggiunta;
}

// The CIF shares of the table by the values a share is merged on: its
// receipt, CIF year and item (texts as the database compares them) and its
// sub-item. Of equal shares the first in the table's order is the one
// written, as a search of those values over the table finds it.
ricarica_scarico::RigheChiave quoteCifPerChiave() {
    return ricarica_scarico::RigheChiave(
        ricarica_scarico::ColonneChiave{{QStringLiteral("CodSottoVoceSpesa")},
                                        {QStringLiteral("ProgrGiustificativo"), QStringLiteral("AnnualitaCif"),
                                         QStringLiteral("CodVoceSpesa")},
                                        {}});
}

void caricaQuotaCif(kl::Recordset& rs, const ColonneCif& colonne, ricarica_scarico::RigheChiave& quote,
                    const GiustificativiMarcati& marcati, const Campo& campo, const CampiQuote& c,
                    const OpzioniCif& opzioni) {
    const auto valore = [&](int n) -> const QString& { return campo(n); };
    const GiustificativoMarcato marcato = marcati.di(valore(c.progr));
    if (marcato.numero.isEmpty())
        ricevutaNonCaricata(valore(c.progr), QStringLiteral("quota parte CIF"), opzioni.procedura);
    const QString anno = valore(c.annualita) == QLatin1String("0") ? QStringLiteral("0000") : valore(c.annualita);
    const qint32 sottoVoce = InteroScaricato(valore(c.sottoVoce));
    const ricarica_scarico::Chiave chiave =
        ricarica_scarico::chiaveConTesti({double(sottoVoce)}, {marcato.numero, anno, valore(c.voce)});
    const std::optional<kl::Bookmark> trovata = quote.trova(rs, chiave);
    if (trovata) rs.setBookmark(*trovata);
    const ColonneCif& k = colonne;
    const double attuale = trovata ? kl::CDbl(k.leggi(rs, sQuotaEuro)) : 0.0;
    const double quota = EuroScaricato(valore(c.quota));
    SalvaRiga(rs, trovata ? ModoRiga::Modifica : ModoRiga::Nuova, [&] {
        k.scrivi(rs, sGrupOpe, valore(c.grupOpe));
        k.scrivi(rs, sOperatore, valore(c.operatore));
        k.scrivi(rs, sProgr, marcato.numero);
        k.scrivi(rs, sVoce, valore(c.voce));
        k.scrivi(rs, sSottoVoce, sottoVoce);
        if (quota > attuale) k.scrivi(rs, sQuotaEuro, quota);
        // A new share of nothing or less is a share of 0, not a Null amount.
        if (k.leggi(rs, sQuotaEuro).isNull()) k.scrivi(rs, sQuotaEuro, 0.0);
        k.scrivi(rs, sAnnualita, anno);
    });
    if (!trovata) quote.aggiunta(chiave, rs.lastModified());
}

void vuoto(const CanaleScarico& canale, const QString& testo) {
    if (canale.fallimento && !testo.isEmpty()) canale.fallimento(testo);
}

}  // namespace

// serves: CalcolaProgrGiustificativo
QString ViduvProgrGiustificativo() {
    auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT Max(ProgrGiustificativo) FROM ElencoGiustif"));
    const kl::Variant massimo = rs->eof() ? kl::Variant::null() : rs->field(0);
    if (massimo.isNull() || kl::CStr(massimo).isEmpty()) return QStringLiteral("000001");
    return RiempiInTesta(QString::number(qint64(kl::Val(kl::CStr(massimo))) + 1), 6, QStringLiteral("0"));
}

bool CaricaGiustDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale,
                    const OpzioniGiustificativi& opzioni) {
    if (opzioni.marcatiPassati) opzioni.marcatiPassati->dalleRicevute.reset();
    if (opzioni.costiScritti) *opzioni.costiScritti = false;
    std::shared_ptr<const GiustificativiMarcati> marcati;
    bool costiScritti = false;
    bool nessunaDaRicalcolare = false;
    if (opzioni.nessunaDaRicalcolare) *opzioni.nessunaDaRicalcolare = false;
    const bool caricato =
        CaricaFileInTransazione(databaseAperto(g_dbVX7310), canale, opzioni.procedura, ErroreRecord::Riprova,
                                [&](RipetiRecord& ripeti) {
                                    marcati.reset();
                                    CaricamentoGiustificativi caricamento(*g_dbVX7310, nomeTabella, canale.campo,
                                                                          opzioni);
                                    const qint64 righe =
                                        canale.perOgniRecord(nomeFile, [&] { ripeti([&] { caricamento.carica(); }); });
                                    if (righe > 0) {
                                        marcati = caricamento.concludi();
                                        costiScritti = marcati && caricamento.costiScritti();
                                        nessunaDaRicalcolare = marcati && caricamento.nessunaDaRicalcolare();
                                        return EsitoFile::Caricato;
                                    }
                                    vuoto(canale, opzioni.testoFileVuoto);
                                    return EsitoFile::Fallito;
                                });
    // Handed on only when the receipts were kept.
    if (caricato && marcati) opzioni.marcatiPassati->dalleRicevute = std::move(marcati);
    if (caricato && costiScritti && opzioni.costiScritti) *opzioni.costiScritti = true;
    if (caricato && nessunaDaRicalcolare && opzioni.nessunaDaRicalcolare) *opzioni.nessunaDaRicalcolare = true;
    return caricato;
}

void LeggiQuoteAnticipate(QuoteAnticipate& anticipate, const CanaleScarico& canale, const QString& nomeFile) {
    anticipate.quote.clear();
    const CampiQuote campi(ricevute::tracciato::kQuoteParte);
    anticipate.lette = anticipate.recordQuote.leggi(canale, nomeFile, ricevute::tracciato::kQuoteParte, [&] {
        const QString& centrale = canale.campo(campi.progr);
        // A share of the collective receipt is charged to it alone.
        if (centrale == QLatin1String("000000")) return;
        anticipate.quote[centrale.toCaseFolded()].append(ImportoEuroScaricato(canale.campo(campi.quota)).euro);
    });
    if (!anticipate.lette) anticipate.quote.clear();
}

void LeggiCifAnticipate(QuoteAnticipate& anticipate, const CanaleScarico& canale, const QString& nomeFile) {
    anticipate.centraliCif.clear();
    const CampiQuote campi(ricevute::tracciato::kQuoteCif);
    anticipate.cifLette = anticipate.recordCif.leggi(canale, nomeFile, ricevute::tracciato::kQuoteCif, [&] {
        anticipate.centraliCif.insert(canale.campo(campi.progr).toCaseFolded());
    });
    if (!anticipate.cifLette) anticipate.centraliCif.clear();
}

namespace {

// The channel a shares load reads its file through: the records read ahead
// when they are of that file and layout, otherwise the caller's.
std::optional<CanaleScarico> canaleAnticipato(RecordAnticipati* anticipati, const CanaleScarico& canale,
                                              const QString& nomeFile, std::span<const char16_t* const> tracciato) {
    if (!anticipati) return std::nullopt;
    return anticipati->prendi(canale, nomeFile, tracciato);
}

}  // namespace

bool CaricaGiustDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    CanaleScarico canale;
    canale.attesa = attesa;
    return CaricaGiustDPS(nomeFile, nomeTabella, canale, OpzioniGiustificativi{});
}

bool CaricaQuoteParteDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale,
                         const OpzioniQuoteParte& opzioni) {
    const ErroreRecord politica = opzioni.ricevutaMancanteFallisce ? ErroreRecord::Riprova : ErroreRecord::Salta;
    // Marks read before this load are not handed on past it; those the
    // receipts load left are taken once.
    std::shared_ptr<const GiustificativiMarcati> dalleRicevute;
    if (opzioni.marcatiPassati) {
        opzioni.marcatiPassati->letti.reset();
        dalleRicevute = std::exchange(opzioni.marcatiPassati->dalleRicevute, nullptr);
    }
    std::shared_ptr<const GiustificativiMarcati> letti;
    Collettivi collettivi;
    const std::optional<CanaleScarico> anticipato =
        canaleAnticipato(opzioni.anticipati, canale, nomeFile, opzioni.tracciato);
    const CanaleScarico& lettura = anticipato ? *anticipato : canale;
    const bool caricato =
        CaricaFileInTransazione(databaseAperto(g_dbVX7310), canale, opzioni.procedura, politica,
                                [&](RipetiRecord& ripeti) {
                                    auto rs = g_dbVX7310->openRecordset(nomeTabella, kl::RecordsetType::Dynaset);
                                    const ColonneQuota colonne(*rs, kNomiQuota);
                                    letti =
                                        dalleRicevute ? dalleRicevute : std::make_shared<const GiustificativiMarcati>();
                                    const GiustificativiMarcati& marcati = *letti;
                                    const CampiQuote campi(opzioni.tracciato);
                                    const AttivitaDelleQuote attivita(opzioni, nomeFile, campi.attivita);
                                    bool rifiutato = false;
                                    qint64 aggiunte = 0;
                                    qint64 riga = 0;
                                    lettura.perOgniRecord(nomeFile, [&] {
                                        ++riga;
                                        ripeti([&] {
                                            if (rifiutato) return;
                                            switch (caricaQuotaParte(*rs, colonne, marcati, collettivi, lettura.campo,
                                                                     campi, opzioni, attivita, riga)) {
                                            case EsitoQuota::Aggiunta: ++aggiunte; break;
                                            case EsitoQuota::Rifiutata: rifiutato = true; break;
                                            case EsitoQuota::Saltata: break;
                                            }
                                        });
                                    });
                                    if (rifiutato) return EsitoFile::Fallito;
                                    if (aggiunte > 0) return EsitoFile::Caricato;
                                    vuoto(canale, opzioni.testoFileVuoto);
                                    return EsitoFile::Fallito;
                                });
    // The load kept its rows and changed no receipt's mark: the marks read
    // at its start are still those of the table.
    if (caricato && opzioni.marcatiPassati && !collettivi.marcatoAggiunto) opzioni.marcatiPassati->letti = letti;
    return caricato;
}

bool CaricaQuoteParteDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    CanaleScarico canale;
    canale.attesa = attesa;
    return CaricaQuoteParteDPS(nomeFile, nomeTabella, canale, OpzioniQuoteParte{});
}

bool CaricaCifDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale,
                  const OpzioniCif& opzioni) {
    const std::optional<CanaleScarico> anticipato =
        canaleAnticipato(opzioni.anticipati, canale, nomeFile, opzioni.tracciato);
    const CanaleScarico& lettura = anticipato ? *anticipato : canale;
    return CaricaFileInTransazione(databaseAperto(g_dbVX7310), canale, opzioni.procedura, ErroreRecord::Riprova,
                                   [&](RipetiRecord& ripeti) {
                                       const std::shared_ptr<const GiustificativiMarcati> letti =
                                           marcatiDelCaricamento(opzioni.marcatiPassati);
                                       const GiustificativiMarcati& marcati = *letti;
                                       auto rs = g_dbVX7310->openRecordset(nomeTabella, kl::RecordsetType::Dynaset);
                                       const ColonneCif colonne(*rs, kNomiCif);
                                       ricarica_scarico::RigheChiave quote = quoteCifPerChiave();
                                       const CampiQuote campi(opzioni.tracciato);
                                       const qint64 righe = lettura.perOgniRecord(nomeFile, [&] {
                                           ripeti([&] {
                                               caricaQuotaCif(*rs, colonne, quote, marcati, lettura.campo, campi,
                                                              opzioni);
                                           });
                                       });
                                       return righe > 0 ? EsitoFile::Caricato : EsitoFile::Vuoto;
                                   });
}

bool CaricaCifDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa) {
    CanaleScarico canale;
    canale.attesa = attesa;
    return CaricaCifDPS(nomeFile, nomeTabella, canale, OpzioniCif{});
}
