#pragma once

#include "maintenance/closing/ClosingFiles.h"
#include "maintenance/closing/ReadAheadRecords.h"
#include "maintenance/closing/ReceiptFileLayouts.h"
#include "maintenance/closing/RecordWriting.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <span>

// The loaders of a downloaded closing declaration into the receipts
// database (g_dbVX7310, open exclusively by the caller), which also serve
// the re-download of a transmitted consuntivo with its own options. Each
// reads one file of the program folder and loads it in one transaction:
// True when the file was loaded; False after any error (missing file, a
// value a column refuses, a malformed line), with the database as it was
// and the failure's text in the channel. When the run mode is "DEBUG" a
// record that fails offers "RESUME" and is tried again, as described for
// each loader. The defaults are the closing declaration's.

class GiustificativiMarcati;
struct MarcatiPassati;

// Of the quote shares of a download's file by central number (folded as
// the share loads look their receipts up), the collective receipt's left
// out (LeggiQuoteAnticipate): how many there are and the euro amount of the
// first in file order, all a receipt written final needs. `lette` once the
// whole file was read.
struct QuoteDelCentrale {
    double prima = 0.0;
    qsizetype quante = 0;
};
struct QuoteAnticipate {
    QHash<QString, QuoteDelCentrale> quote;
    bool lette = false;
    // The central numbers of the CIF shares' file (folded as the CIF load
    // looks their receipts up), read ahead by LeggiCifAnticipate; `cifLette`
    // once the whole file was read.
    QSet<QString> centraliCif;
    bool cifLette = false;
    // The records of both files read whole, for their loads to take: the
    // rows loaded are then the very rows the receipts were written final by.
    RecordAnticipati recordQuote;
    RecordAnticipati recordCif;
};

// What tells the receipts of the two downloads apart.
struct OpzioniGiustificativi {
    QString procedura = QStringLiteral("CaricaGiustDPS");
    // A type-3 record is always a new receipt (otherwise it matches the
    // operator's receipt of type 0).
    bool tipo3SempreNuovo = false;
    // A receipt found is updated even when it already carries a central
    // number (otherwise a new receipt is added beside it).
    bool ancheConNumeroCentrale = false;
    // Fields 22 to 24 (the invoice a credit note reduces: number, date, tax
    // code) are written when field 22 is not empty.
    bool riferimentoNotaCredito = false;
    // The failure's text of an empty file.
    QString testoFileVuoto;
    // Given both, the receipts are written final where that is sure to leave
    // what the shares' loads and the availability pass would (see
    // CaricaGiustDPS), and the marked receipts handed to the quote shares'
    // load in `marcatiPassati`.
    const QuoteAnticipate* quoteAnticipate = nullptr;
    MarcatiPassati* marcatiPassati = nullptr;
    // Set when the receipts were written final and every receipt whose
    // indirect-cost flag the engine compares equal to "S" holds exactly the
    // text "S" written by this load (see CaricaGiustDPS); cleared otherwise.
    bool* costiScritti = nullptr;
    // Set when the receipts were written final and every receipt the load
    // wrote is final or a credit note: the availability pass then selects
    // none (see CaricaGiustDPS); cleared otherwise.
    bool* nessunaDaRicalcolare = nullptr;
};

// The receipts (PROVVI_GIUSTIFICATIVI.txt into ElencoGiustif). Each record
// is matched against the receipts of its own operator (fields 2 and 3)
// already there (type 1: invoice number, date and tax code of the
// reference; type 3: see the options; other types: type, description, date
// and reference; dates day/month/year, bound as dates); a receipt found is
// updated in place, otherwise one is added with the next local number
// (ViduvProgrGiustificativo). Either way it gets the record's values, its
// central number, the download mark "X"/99, partial amounts 0 and the CIF
// year "9999"; an empty payment date (and credit-note reference) keeps the
// stored one. An empty file is a failure.
//
// With the quote shares read ahead (OpzioniGiustificativi), a receipt is
// written final instead: its availability as the availability pass will
// compute it once its shares are loaded (its total less the file's shares
// of its central number, converted as their column stores them; no credit
// note) and its mark already cleared ("Z"/0), so that the pass does not
// take it again. Only when that is certain: the run mode is not "DEBUG" (a
// share that fails is then skipped silently), no receipt of the table is
// marked or refers to an invoice as a credit note before the load (and the
// table's defaults give neither), the flag and mark columns take their
// values without rules; and for the receipt: not a credit note, a total,
// not the collective receipt, at most one share of its central number in
// the file and none left in GiustifCorsi under its number, the values
// taken by their columns. At the end of the load, when two of its
// receipts share a central number or a local number, every receipt it
// wrote final is written again as without the forecast and nothing is
// handed on. The marked receipts handed on are those the quote shares' load
// would read: every receipt the load wrote.
//
// With the CIF shares' file read ahead too (LeggiCifAnticipate), a receipt
// written final takes the indirect-cost flag "S" when the flag statement
// would give it (a CIF share of its local number already stored, or one of
// its central number in the file), in the same write; its flag from the
// file is written first, so that a value the column refuses fails as
// before. `costiScritti` is then set when the statement may leave the
// receipts already holding "S": no receipt of the table (before the load,
// or as the load wrote it) has a flag the engine compares equal to "S"
// other than exactly the text "S", and the flag column has no default (a
// collective receipt the quote shares' load adds takes none).
//
// `nessunaDaRicalcolare` is set when, besides, every receipt the load wrote
// was written final or is a credit note stored as type 4: with no receipt
// of the table marked before the load (and no default mark), and the
// collective receipts the quote shares' load adds of no type, no receipt is
// then marked and not a credit note when the availability pass runs.
bool CaricaGiustDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa = nullptr);
bool CaricaGiustDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale,
                    const OpzioniGiustificativi& opzioni);

// Reads the closing download's quote shares file ahead, through the
// channel's reader, its records kept for the quote shares' load. A file
// that cannot be read whole (missing, a malformed line, an amount that is
// no number) leaves nothing read and no error: the quote shares' load meets
// that file itself.
void LeggiQuoteAnticipate(QuoteAnticipate& anticipate, const CanaleScarico& canale, const QString& nomeFile);
// The same for the CIF shares' file: its central numbers.
void LeggiCifAnticipate(QuoteAnticipate& anticipate, const CanaleScarico& canale, const QString& nomeFile);

// The greatest ProgrGiustificativo of ElencoGiustif plus one, six digits
// with leading zeros; "000001" for an empty table. Errors reach the caller.
QString ViduvProgrGiustificativo();

// The receipts marked by a download ("X"/99) as the quote shares' load
// read them, handed on to the CIF shares' load so that the receipts are
// read once for both. A driver gives the same one to both loads when it runs
// them one after the other with nothing else written to the receipts
// database between them. The quote shares' load leaves its marks there only
// when it kept its rows and added no marked receipt (a collective receipt
// it adds is not marked, unless the table's defaults mark it); the CIF
// shares' load takes them, or reads the marks itself when there are none.
struct MarcatiPassati {
    std::shared_ptr<const GiustificativiMarcati> letti;
    // Left by a receipts load that wrote its receipts final (no longer
    // marked in the table), taken by the quote shares' load in place of its
    // own reading.
    std::shared_ptr<const GiustificativiMarcati> dalleRicevute;
};

// What tells the quote shares of the two downloads apart.
struct OpzioniQuoteParte {
    QString procedura = QStringLiteral("CaricaQuoteParteDPS");
    // The file's layout (ReceiptFileLayouts.h).
    std::span<const char16_t* const> tracciato = ricevute::tracciato::kQuoteParte;
    // A share whose receipt is not marked fails the load (otherwise it is
    // skipped, and in the "DEBUG" run mode a failing record is skipped too,
    // without a word; with this option it offers "RESUME").
    bool ricevutaMancanteFallisce = false;
    // The failure's text when no share was loaded.
    QString testoFileVuoto;
    // When given, a share of an activity that another dossier holds (in the
    // receipts database's own Corsi, NumPratica other than g_NumPratica or
    // none) is refused: handed to it, which tells why, and the file fails
    // as a whole, nothing of it kept. That refusal comes before the share's
    // receipt is looked for. Empty: every activity is taken.
    //
    // Either way a share that is loaded is stored on the activity its field
    // reads as a whole number; another text fails the file with 13, its
    // line and field named. That is judged once the share's receipt is
    // known: a share without one is told, or skipped, as such.
    std::function<void(qint32 idAttivita)> rifiutaAttivita;
    // Where the marked receipts read are left for the CIF shares' load.
    MarcatiPassati* marcatiPassati = nullptr;
    // The file's records read ahead, taken in place of reading the file
    // when they are of this file and layout (RecordAnticipati::prendi).
    RecordAnticipati* anticipati = nullptr;
};

// The quote shares (PROVVI_QUOTE_PARTE.txt into GiustifCorsi). A share of
// the collective CIF receipt ("000000") keeps that number and the year of
// its field ("0" is "0000"), the collective receipt of that year created
// first when missing; any other share goes to the receipt marked "X"/99
// with its central number. False when no row was added.
bool CaricaQuoteParteDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa = nullptr);
bool CaricaQuoteParteDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale,
                         const OpzioniQuoteParte& opzioni);

// What tells the CIF shares of the two downloads apart.
struct OpzioniCif {
    QString procedura = QStringLiteral("CaricaCifDPS");
    // The file's layout (ReceiptFileLayouts.h).
    std::span<const char16_t* const> tracciato = ricevute::tracciato::kQuoteCif;
    // The marked receipts the quote shares' load left, taken from there.
    MarcatiPassati* marcatiPassati = nullptr;
    // As for the quote shares.
    RecordAnticipati* anticipati = nullptr;
};

// The CIF shares (PROVVI_QUOTE_PARTE_CIF.txt into GiustifSede), merged by
// receipt, CIF year (field 14, "0" is "0000"), item and sub-item: a share
// is written only when larger than the row's. A share whose receipt is not
// marked "X"/99 fails the load. An empty file succeeds and changes nothing.
bool CaricaCifDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa = nullptr);
bool CaricaCifDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale,
                  const OpzioniCif& opzioni);

// The options of a closing download's receipts loads run one after the
// other (receipts, quote shares, CIF shares): the marked receipts handed on
// between them and the quote shares read ahead (LeggiQuoteAnticipate) for
// the receipts written final. Not copied: the options point into it.
struct OpzioniRicevuteChiusura {
    OpzioniRicevuteChiusura() {
        giustificativi.quoteAnticipate = &anticipate;
        giustificativi.marcatiPassati = &marcati;
        giustificativi.costiScritti = &costiScritti;
        giustificativi.nessunaDaRicalcolare = &nessunaDaRicalcolare;
        quote.marcatiPassati = &marcati;
        quote.anticipati = &anticipate.recordQuote;
        cif.marcatiPassati = &marcati;
        cif.anticipati = &anticipate.recordCif;
    }
    OpzioniRicevuteChiusura(const OpzioniRicevuteChiusura&) = delete;
    OpzioniRicevuteChiusura& operator=(const OpzioniRicevuteChiusura&) = delete;

    MarcatiPassati marcati;
    QuoteAnticipate anticipate;
    // For the flag statement (AggiornaCostoIndirettoFunzionamento).
    bool costiScritti = false;
    // For the availability pass (RicalcolaDisponibilitaX99).
    bool nessunaDaRicalcolare = false;
    OpzioniGiustificativi giustificativi;
    OpzioniQuoteParte quote;
    OpzioniCif cif;
};
