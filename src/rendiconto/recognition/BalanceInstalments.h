#pragma once

#include "platform/base/Variant.h"
#include "services/ServiceProtocol.h"

#include <QString>

#include <array>
#include <functional>

// The instalments the region has paid on the working context's dossier:
// the central service RATASALDO sends them as the file Pratica_Rata.txt of
// a reply container, loaded into the table Pratica_Rata.

// One instalment line (record line, fields 1 to 10; later ones ignored) as
// the values of its row, each field read by its kind's reader
// (core/ReplyFields); GrupOpe and Operatore are the working context's.
// NumPratica and AnnGest must be the working context's dossier and year;
// TipoRata a text of one character, never empty; ProgrRata a whole number
// from 0 to the largest Long; NumProtocollo a text of at most 20 characters
// (may be empty). No text is cut. PercRata is a decimal with "." before its
// decimals from 0 to 100 (made a whole number by the column); ImportoRata
// and TotaleProgrAnticipo amounts with "." before their decimals, never
// negative; the two dates dd/mm/yyyy. In fields 5 to 9 an empty field or
// the text "Null" is Null; in the others "Null" is a text like any other.
// A field its reader refuses raises ErroreCampoDiRisposta naming RATASALDO
// and the column; a line of more than 51 fields is AppError 9.
// The columns of Pratica_Rata that fields 1 to 10 of a line fill, field k
// at entry k - 1; whatever writes such a file writes it by these entries.
inline constexpr std::array<const char16_t*, 10>
    kTracciatoPraticaRata{u"NumPratica",          u"AnnGest",           u"TipoRata",
                          u"ProgrRata",           u"PercRata",          u"ImportoRata",
                          u"TotaleProgrAnticipo", u"DataStampaMandato", u"DataPagamento",
                          u"NumProtocollo"};
struct RataScaricata {
    kl::Variant NumPratica, AnnGest, TipoRata, ProgrRata, PercRata, ImportoRata, TotaleProgrAnticipo, DataStampaMandato,
        DataPagamento, NumProtocollo;
};
RataScaricata LeggiRecordRata(const QString& riga);

// The loader: true without reading the file when the table already holds
// instalments of the dossier (loaded once per dossier); otherwise every
// non-blank line stored in one transaction, all or none, with
// `avanzamento` told "Acquisizione Record: <n>" before each line and after
// the last. A file without a line: "Il file contenente i dati della rata di
// saldo per la pratica è vuoto." (critical, "KL5500"), false. Every line
// is read before any row is stored: a field its reader refuses raises
// ErroreCampoDiRisposta for the caller to tell, no row stored. Any other
// error (a duplicate key, a line of too many fields, an unreadable file):
// "AggPratica_Rata - <number> - <description>", no row stored, false.
bool AggPratica_Rata(const QString& percorsoFile, const QString& tabella,
                     const std::function<void(const QString&)>& avanzamento);

// What the auditor-phase window lends to the download.
class FinestraRataSaldo : public FinestraServizi {
public:
    // The wait panel shown with the caption, repainted at once.
    virtual void didascaliaAttesa(const QString& testo) = 0;
};

// The query of RATASALDO: v_anno, v_pratica1, brina_id (the identity),
// gruppo, codice of the working context.
QList<CampoQuery> QueryRataSaldo(const QString& identita);

// RATASALDO posted through the bridge after the identity (an empty one:
// "Autenticazione non riuscita", nothing asked), on the test database that
// `test` lets the user choose; true when the reply is accepted, else the
// protocol's report of it and the reply emptied.
bool RichiestaRataSaldo(FinestraRataSaldo& finestra, InterruttoreTest test);

// The accepted reply (the window's reply text) split as a reply container;
// its Pratica_Rata.txt loaded and moved to CARICATI\Pratica_Rata.car, or,
// when refused, reported and moved to BAD\Pratica_Rata.bad (a refused
// field's line closing the failure box); without it:
// "Dati rata di saldo non scaricati, impossibile acquisirli.". True when
// the dossier's instalments are in the table.
bool AcquisisciRataSaldo(FinestraRataSaldo& finestra);

// ScaricaDatiRataSaldo: RATASALDO through the bridge (the production key
// in every run mode), its query v_anno, v_pratica1, brina_id, gruppo,
// codice; an empty identity asks nothing ("Autenticazione non riuscita").
// A reply not accepted ("ERRORE:" in any case, "<H" or "<h", a failed
// transfer) is reported by the protocol and gives false. An accepted one is
// split as a reply container; its Pratica_Rata.txt is loaded and moved to
// CARICATI\Pratica_Rata.car, or, when refused, reported ("Non è stato
// possibile acquisire i dati relativi alla rata di saldo per la pratica.")
// and moved to BAD\Pratica_Rata.bad; without it: "Dati rata di saldo non
// scaricati, impossibile acquisirli.". True when the dossier's instalments
// are in the table. The wait panel is hidden at the end.
bool ScaricaDatiRataSaldo(FinestraRataSaldo& finestra);
