#pragma once

#include <QString>

#include <functional>

class GiustificativiMarcati;
struct OpzioniCif;
struct OpzioniGiustificativi;
struct OpzioniQuoteParte;

// The fields of a line of the receipts files, each read by its kind's
// reader (core/ReplyFields.h) with the range or size of the column it goes
// to, before the loader writes anything for the line. A field refused
// raises ErroreCampoDiRisposta (13) naming the field, its file and the
// service that delivered the file, and the load fails with that text as
// for any other error of a record. Only the fields the loader reads are
// read: a credit note's reference (fields 22 to 24) where the options take
// it and field 22 holds something, the year of a quote share only for a
// share of the collective CIF receipt ("000000"), nothing of a quote share
// the load skips for its receipt.
//
// - keys: GrupOpe a text of 1 character, required; Operatore a whole number
//   from 0 to the Long's greatest; the receipt's number a text of 6
//   characters, required in the shares files.
// - TipoGiustif and CodSottoVoceSpesa a whole number from 0 to 255;
//   IDAttivita from 0 to the Long's greatest.
// - amounts: ImportoDiRisposta, never negative but for a CIF share's (one
//   of nothing or less is stored as a share of 0).
// - dates: DataDiRisposta; the payment date may be empty.
// - texts: TestoDiRisposta within the column's size; the item
//   (CodVoceSpesa) required.
// - the CIF year: four digits at most, a whole number; required in the CIF
//   shares file, empty allowed for a collective quote share (no year).
//
// Declared with the files' readers (ClosingFiles.h), so that every loader
// of these files has them.
//
// A sound line is read by scanning its characters, nothing copied; only a
// field the scan does not take goes through the reader itself, which
// decides.
namespace carico_ricevute {

// A field (1-based) of the line in hand, as the loader's channel gives it
// (as in ShareFileFields.h).
using Campo = std::function<const QString&(int n)>;
struct CampiQuote;

// The service a receipts file comes from: the transmitted consuntivo's
// files ("R140_...") from SCARICAR140CONSUNTIVO, the closing declaration's
// from SCARICADPSCHIUSURA.
QString ServizioFileRicevute(const QString& nomeFile);

// A receipt's line of PROVVI_GIUSTIFICATIVI.txt or R140_GIUSTIF.txt: the
// file is the one of the options' loader (CaricaGiustifR140 reads
// R140_GIUSTIF.txt, the closing's loader PROVVI_GIUSTIFICATIVI.txt).
void ControllaCampiGiustificativo(const Campo& campo, const OpzioniGiustificativi& opzioni);

// A quote share's line, its fields as `campi` places them: a share of the
// collective receipt, or of a receipt among those `marcati`; any other is
// not read (its load skips it, or tells its receipt missing, whatever its
// fields hold). The file is the one of the options' loader
// (CaricaQuoteParteR140 reads R140_QQPP.txt, the closing's loader
// PROVVI_QUOTE_PARTE.txt).
void ControllaCampiQuotaParte(const Campo& campo, const CampiQuote& campi, const OpzioniQuoteParte& opzioni,
                              const GiustificativiMarcati& marcati);

// A CIF share's line, its fields as `campi` places them: the file is the
// one of the options' loader (CaricaCifR140 reads R140_CIF.txt, the
// closing's loader PROVVI_QUOTE_PARTE_CIF.txt).
void ControllaCampiQuotaCif(const Campo& campo, const CampiQuote& campi, const OpzioniCif& opzioni);

// The scans a sound field is taken by: each takes only texts its reader
// takes too (a whole number from 0 to `massimo`, an amount, a date, a text
// of at most `massimo` characters), so that whatever it takes is read as
// the reader would; any other text goes to the reader.
namespace forma_comune {
bool intero(const QString& testo, qint64 massimo);
bool importo(const QString& testo);
bool data(const QString& testo);
bool testo(const QString& t, qsizetype massimo);
}  // namespace forma_comune

}  // namespace carico_ricevute
