#pragma once

#include <QString>

// The dossier's unlock requests as the unlock window shows them. A request
// has a type ("CO" consuntivo, "RE" final report, "RC" both) and a state:
// "1" sent, "2" authorised (to be acquired), "3" carried out, "4"
// cancelled, "5" refused. "1" and "2" are open; from none, "3", "4" or "5"
// a new request may be sent.

// The latest request of the dossier recorded locally; all empty when it
// has none.
struct RichiestaSbloccoLocale {
    QString Tipologia;
    QString DataRichiesta;  // "dd/mm/yyyy"
    QString Stato;
    QString DescrizioneStato;  // SbloccoStato.Descrizione
    QString Motivazione;
};

// The SbloccoPratica row of g_NumPratica with the latest request date,
// joined with SbloccoStato (a row whose state has no description is not
// seen); Null columns read as empty texts. Read-only on g_dbKL5500;
// database errors reach the caller.
RichiestaSbloccoLocale CaricaUltimaRichiesta();

// The description of a state in SbloccoStato; empty when the table has no
// such state. Database errors reach the caller.
QString DescrizioneStatoSblocco(const QString& stato);

// What one type's group of the window shows.
struct GruppoSblocco {
    QString DataRichiesta;
    QString Stato;  // the state's description
    QString Motivazione;
};
struct RiquadriSblocco {
    GruppoSblocco RE, RC, CO;
};

// The boxes after showing the latest request: with no request all nine
// are emptied; otherwise only its type's group takes its date, state
// description and motivation, and the other two keep what they showed.
void MostraUltimaRichiesta(RiquadriSblocco& riquadri, const RichiestaSbloccoLocale& ultima);

// The window's commands: each request command with its motivation box, and
// each acquisition command.
struct ComandiSblocco {
    bool RichiestaRE = false, RichiestaRC = false, RichiestaCO = false;
    bool ScaricaRE = false, ScaricaRC = false, ScaricaCO = false;
};

// The commands by the latest request, from the working context's flags
// (g_RendicontoTrasmesso, g_Autocertificato, g_ConsuntivoStampato,
// g_RevisoreRichiesto):
// - an open request: no request command; only its type's acquisition;
// - no request, or a closed one: no acquisition; with the final report
//   transmitted, RE and RC, and CO when the directive is not
//   self-certified (g_Autocertificato other than "S"); otherwise neither RE
//   nor RC, and CO when the consuntivo was printed definitively or the
//   auditor requested;
// - any other state: nothing changes.
void AbilitaComandiSblocco(ComandiSblocco& comandi, const RichiestaSbloccoLocale& ultima);
