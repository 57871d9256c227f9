#pragma once

#include "maintenance/closing/ClosingQueries.h"
#include "maintenance/closing/MarkedReceipts.h"
#include "maintenance/closing/ReceiptFileLayouts.h"
#include "maintenance/closing/ReceiptLoaders.h"
#include "maintenance/closing/ReceiptTableColumns.h"
#include "maintenance/closing/RecordWriting.h"
#include "maintenance/closing/ShareFileFields.h"
#include "platform/db/Database.h"
#include "platform/db/ValueRules.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

// The receipts loader's state for one file (CaricaGiustDPS): the matching of
// the file's receipts with the table's in ReceiptsLoad.cpp, the receipts
// written final in WrittenFinalForecast.cpp.
namespace carico_ricevute {

// The field of a column of the receipts' layout.
consteval int giust(std::u16string_view colonna) {
    return kl::layout::campoDi(ricevute::tracciato::kGiustificativi, colonna);
}

// How a receipt's indirect-cost flag stands to the "S" of the flag
// statement: compared unequal by the engine (or Null), exactly the text "S",
// or compared equal without being exactly it (or no text). The statement
// compares the column as SQLite holds it: only a text can compare equal,
// and one read as exactly "S" is stored as that text, which the statement's
// write would leave as it is (an unchanged value meets no rule).
enum class CostoS { Diverso, Esatto, Incerto };
CostoS costoS(const kl::Variant& v);

// costoS with the answers for the last few texts kept: a file's receipts
// mostly carry one of a few flags.
class CostoLetto {
public:
    // The same for a text of ASCII characters only, given as its bytes.
    CostoS di(QByteArrayView ascii) {
        const QLatin1StringView testo(ascii);
        for (int i = 0; i < letti_; ++i)
            if (testi_[size_t(i)] == testo) return esiti_[size_t(i)];
        return di(kl::Variant(QString(testo)));
    }
    CostoS di(const kl::Variant& v) {
        if (v.type() != kl::Variant::Type::String) return costoS(v);
        for (int i = 0; i < letti_; ++i)
            if (v.stringValue() == testi_[size_t(i)]) return esiti_[size_t(i)];
        const CostoS esito = costoS(v);
        const size_t posto = size_t(prossimo_);
        testi_[posto] = v.stringValue();
        esiti_[posto] = esito;
        prossimo_ = (prossimo_ + 1) % int(testi_.size());
        if (letti_ < int(testi_.size())) ++letti_;
        return esito;
    }

private:
    std::array<QString, 4> testi_;
    std::array<CostoS, 4> esiti_{};
    int letti_ = 0;
    int prossimo_ = 0;
};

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
                              const OpzioniGiustificativi& opzioni);

    void carica();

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
    bool nessunaDaRicalcolare() const;

private:
    // A key: its parts one after the other, each closed by a QChar(0),
    // written in place and made a text once whole.
    class Chiave {
    public:
        Chiave& parte(QStringView p) {
            testo_.append(p.utf16(), p.size());
            testo_.append(u'\0');
            return *this;
        }
        // The number as QString::number writes it.
        Chiave& numero(qint32 n) {
            char cifre[12];
            const char* const fine = std::to_chars(cifre, cifre + sizeof cifre, n).ptr;
            for (const char* c = cifre; c != fine; ++c) testo_.append(char16_t(*c));
            testo_.append(u'\0');
            return *this;
        }
        // The text's key as kl::db::textKey gives it, written in place: a
        // text of ASCII characters only is its own key with its capitals
        // made small, without a text of its own; any other is keyed by
        // textKey itself.
        Chiave& parteChiave(const QString& t) {
            const qsizetype n = t.size();
            const qsizetype inizio = testo_.size();
            testo_.resize(inizio + n);
            const char16_t* const da = reinterpret_cast<const char16_t*>(t.constData());
            char16_t* const in = testo_.data() + inizio;
            char16_t unita = 0;
            for (qsizetype i = 0; i < n; ++i) {
                const char16_t u = da[i];
                unita |= u;
                in[i] = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
            }
            if (unita >= 0x80) {
                testo_.resize(inizio);
                return parte(kl::db::textKey(t));
            }
            testo_.append(u'\0');
            return *this;
        }
        // The same for a text of ASCII characters only, given as its bytes.
        Chiave& parteChiave(QByteArrayView ascii) {
            const qsizetype n = ascii.size();
            const qsizetype inizio = testo_.size();
            testo_.resize(inizio + n);
            const char* const da = ascii.data();
            char16_t* const in = testo_.data() + inizio;
            for (qsizetype i = 0; i < n; ++i) {
                const char16_t u = char16_t(uchar(da[i]));
                in[i] = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
            }
            testo_.append(u'\0');
            return *this;
        }
        // The date as ChiaveNumero keys it, without a text of its own.
        Chiave& data(double seriale) {
            const std::array<char16_t, 4> unita = UnitaChiaveNumero(seriale);
            return parte(QStringView(unita.data(), qsizetype(unita.size())));
        }
        QString testo() const { return QString(reinterpret_cast<const QChar*>(testo_.constData()), testo_.size()); }
        // The key written over `testo`, whose storage is kept from one key
        // to the next when no one else shares it.
        void in(QString& testo) const {
            testo.resize(0);
            testo.append(reinterpret_cast<const QChar*>(testo_.constData()), testo_.size());
        }

    private:
        QVarLengthArray<char16_t, 128> testo_;
    };

    // The key of the text last asked for, kept: the records and receipts
    // of a file mostly share their operator's group.
    class UltimaChiave {
    public:
        const QString& di(const QString& testo) {
            if (!letta_ || testo != testo_) {
                chiave_ = kl::db::textKey(testo);
                testo_ = testo;
                letta_ = true;
            }
            return chiave_;
        }
        // The same for a text of ASCII characters only, given as its bytes.
        const QString& di(QByteArrayView ascii) {
            const QLatin1StringView testo(ascii);
            if (!letta_ || testo_ != testo) {
                testo_ = testo;
                chiave_ = kl::db::textKey(testo_);
                letta_ = true;
            }
            return chiave_;
        }

    private:
        QString testo_;
        QString chiave_;
        bool letta_ = false;
    };

    // The keys of one receipt (one per search that could find it: two at
    // most), in the order they were made.
    struct Chiavi {
        std::array<QString, 2> testi;
        int quante = 0;
        void aggiungi(QString chiave) { testi[size_t(quante++)] = std::move(chiave); }
        bool operator==(const Chiavi& altre) const {
            if (quante != altre.quante) return false;
            for (int i = 0; i < quante; ++i)
                if (testi[size_t(i)] != altre.testi[size_t(i)]) return false;
            return true;
        }
    };
    // The receipts of one key, in the order they were registered.
    using Righe = QVarLengthArray<kl::Bookmark, 2>;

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

    // The keys a receipt's values give it: one per search that could find it.
    static QString testoChiave(const kl::Variant& v);
    Chiavi chiaviRiga(const kl::Recordset& rs) const;
    // The key of the search a record makes (see ricercaGiustificativo),
    // written into cercata_.
    const QString& chiaveRecord(qint32 tipo);
    bool senzaNumeroCentrale(const kl::Recordset& rs) const;
    void registra(kl::Bookmark riga, Chiavi chiavi);
    // The search itself, when several receipts match: the first it finds is
    // then taken (or not) as a single match is, through the recordset of
    // the table, among the receipts matched (its key tells which).
    void cercaERegistra(qint32 tipo, const Righe candidate);
    // A receipt's unique key (operator, number, CIF year), as the database
    // compares it.
    static QString chiavePrimaria(const kl::Recordset& rs);
    void aggiungi();
    void salva(kl::Recordset& rs, ModoRiga modo, const QString& numero = QString());

    // The conditions on the run and the table (see CaricaGiustDPS).
    bool puoScrivereFinali();
    // A receipt of the table before the load that may carry a download's
    // mark, or that a credit note's reference could make count against an
    // invoice (all three of its columns filled).
    bool marcataORiferita(const kl::Recordset& rs) const;
    // The receipt being filled, written final when it may be: its
    // availability as the pass computes it (its total less its one share
    // converted as GiustifCorsi stores it, summed as the pass sums; the
    // lire rounded half to even) and the mark "Z"/0.
    Scritta scriviFinale(kl::Recordset& rs) const;

    kl::Database& db_;
    QString tabella_;
    const Campo& campo_;
    const OpzioniGiustificativi& opzioni_;
    // The receipts by key, in the recordset's order, and each receipt's keys.
    QHash<QString, Righe> ricevute_;
    QHash<kl::Bookmark, Chiavi> chiaviDi_;
    // The next local number, and its value once the load wrote it itself
    // (digits only, so that its value is that number).
    QString prossimo_;
    std::optional<double> valoreProssimo_;
    // The record's search key, and its date once read for it.
    QString cercata_;
    mutable UltimaChiave gruppo_;
    CostoLetto costo_;
    std::optional<QDate> dataRecord_;
    std::unique_ptr<kl::Recordset> tutte_;
    std::optional<colonne_scarico::ColonneGiustificativi> colonne_;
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

}  // namespace carico_ricevute
