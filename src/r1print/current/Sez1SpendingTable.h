#pragma once

#include "r1print/current/Sez1PageFlow.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

struct PaginaSez1;
struct R1PageState;

namespace kl {
class Recordset;
}

// One macro-item's sum over a project's activities.
struct SommaMacrovoce {
    int gruppo = 0;
    int spesa = 0;
    double importoEuro = 0;
    QString concorreCalcolo;  // of the declared and recognised sums
};
using TabellaMacrovoci = std::vector<SommaMacrovoce>;

// The entry of a macro-item (group and item), or none.
const SommaMacrovoce* cercaSommaMacrovoce(const TabellaMacrovoci& tabella, int gruppo, int spesa);

// A project's sums by macro-item, in code order: the approved ones
// (MacrovociApprovateR1, with the private contribution's when
// `conContributoPrivato`, Tot_Spesa) over the project and the courses
// merged into it ("C" and "P" activities), or over the merged courses alone
// with `approvateDaiSoliAccorpati`; the declared (QryRendConsuntivo) and
// recognised (QryRendRiconosciuto) ones, Totale_Spesa_Euro, per macro-item
// and Concorre_Calcolo, over the project and its merged courses.
struct SommeProgettoSez1 {
    TabellaMacrovoci approvato, dichiarato, riconosciuto;
};
SommeProgettoSez1 sommeProgettoSez1(qint32 idProgetto, bool approvateDaiSoliAccorpati, bool conContributoPrivato);

// The block of the contributions recognised to the client companies
// (stampaBloccoContributi): their public and private sums at stage 60 over
// the whole dossier under structure "S", over the course otherwise.
void stampaContributiCommittentiSez1(const R1PageState& stato, qint32 idCorso);

// The opening of an activity's spending table: its "Spesa" label; under a
// project listing (structure "S", or an L2 directive with operations "P"
// when `l2OperazioniP`) the project's sums, any other structure than "N"
// ending the program; the course's own rows; y on the line below the label.
// The current form's page (`paginaCorrente`) first loads the course's
// approved budget into the work table (CaricaPreventiviCorsoR1) and prints
// no approved row of the private contribution, as the budget by macro-item
// of the groups that count in the calculation has none; the other forms'
// pages load nothing and read the private contribution's approved row.
struct AperturaSpesaSez1 {
    bool progetto = false;
    SommeProgettoSez1 somme;
    RigheSpesaSez1 righe;
};
AperturaSpesaSez1 apriTabellaSpesaSez1(PaginaSez1& pagina, qint32 idCorso, bool l2OperazioniP, bool paginaCorrente);

// Where a spending table's three amounts end (twips) on a form whose cells
// end on anchors: each cell "E.  " and its figure unpadded, the recognised
// dots ending there too. Without them the cells print from 4.8, 10.5 and
// 16.2 cm (the dots from 15.5 cm), padded to 18.
struct ColonneSpesaSez1 {
    double approvato = 0, dichiarato = 0, riconosciuto = 0;
};
// An amount's cell, padded or unpadded as above.
QString cellaSpesaSez1(const std::optional<ColonneSpesaSez1>& colonne, const QString& importo);
// A cell of a spending row at y: ending on its anchor, or from `cm`.
void cellaColonnaSpesaSez1(const PaginaSez1& pagina, const std::optional<ColonneSpesaSez1>& colonne,
                           double ColonneSpesaSez1::*ancora, double cm, const QString& testo, bool fineRiga);

// One of a row's three amounts.
enum class ImportoSpesaSez1 { Approvato, Dichiarato, Riconosciuto };
// A form's sum of a macro-item's amounts over a project's activities: its
// rows, their sum, whether it counts in the declared or recognised total.
struct SommaSpesaSez1 {
    bool righe = false;
    double importo = 0;
    bool concorre = false;
};

// The rows of the table, one per declared row of the course (B6): its
// description, the approved cell (the course's own Tot_Spesa, or the
// project's sum of the approved row's macro-item; a blank without one), the
// declared and the recognised cells (the project's entry under structure
// "S", otherwise the row's own amount), or the officials' dots where
// recognised figures are not shown. Each amount as printed adds to its
// total. Where the forms pair the rows and print the cells differently:
struct OpzioniRigheSpesaSez1 {
    // The approved row of a declared row is the first of its group. The
    // recognised row is found by group and item, or the first of its group;
    // otherwise the recognised rows are walked in step with the declared
    // ones.
    bool riconosciutoPerMacrovoce = false;
    bool riconosciutoPerGruppo = false;
    // The approved cell from the first entry of the declared row's group in
    // apertura.somme.approvato (the page's own approved sums), not from an
    // approved row; group 17 the text below, with
    // `approvatoGruppo17SenzaVoce` even without an entry.
    bool approvatoDallaTabella = false;
    bool approvatoGruppo17SenzaVoce = false;
    // " approvato ", counted nowhere, in the approved cell of group 17 (the
    // private contribution); under a course structure directive 1 prints
    // its amount all the same with `approvatoGruppo17Direttiva1`.
    bool approvatoGruppo17 = false;
    bool approvatoGruppo17Direttiva1 = true;
    // That cell's text; none: " approvato " padded to 18.
    std::optional<QString> testoApprovatoGruppo17{};
    // The approved cell of a declared row without its approved row.
    QString approvatoMancante = QStringLiteral(" ");
    // The recognised cell blank when the row's lire amount is Null; false:
    // when its euro amount is. Where the page's model says so, a Null euro
    // amount blanks the declared and the recognised cells too.
    bool riconosciutoNulloDaLire = false;
    // The declared cell blank when the row's lire amount is Null; false:
    // when its euro amount is.
    bool dichiaratoNulloDaLire = true;
    // A declared or recognised row whose euro is Null prints the euro of
    // its lire (otherwise 0).
    bool euroDaLire = false;
    // The dotted field of the second revision at 23.5 cm on every row.
    bool colonnaIIRevisione = false;
    // The cells ending on anchors.
    std::optional<ColonneSpesaSez1> colonneAncorate{};
    // The declared and recognised cells follow the directive structure:
    // under "S" the project's entries (apertura.somme), any structure other
    // than "S" and "N" ends the program; false: the rows' own.
    bool strutturaDellaDirettiva = true;
    // The form's own sums over a project's activities, for every cell: the
    // approved one of the approved row's macro-item (the declared row's
    // without one; group 17 still the text above), always counted; the
    // declared one; the recognised one, the blank cell without rows.
    std::function<SommaSpesaSez1(ImportoSpesaSez1, int gruppo, int spesa)> sommeProgetto{};
};
struct TotaliRigheSpesaSez1 {
    double approvato = 0;
    double dichiarato = 0;
    double riconosciuto = 0;
};
TotaliRigheSpesaSez1 righeSpesaSez1(PaginaSez1& pagina, const AperturaSpesaSez1& apertura, bool riconosciutoVisibile,
                                    const OpzioniRigheSpesaSez1& opzioni = {});

// The spending table of a section-1 activity page, below its expected-value
// rows: the course's declared macro-items with the approved, declared and
// recognised amounts, the totals, the client companies' other co-financing
// and recognised contributions. It first loads the course's approved budget
// into the work table TblMaturatiParziali and sets g_IdAttivita to the
// course, writing nothing else; the approved amounts printed are read from
// the budgets (MacrovociApprovateR1). Under a
// project listing (structure "S" or an L2 directive with operations "P")
// the approved amounts are the project's sums, and under "S" the declared
// and recognised ones too. Leaves y one row pitch below the totals row.
void StampaSpeseSez1Attivita(PaginaSez1& pagina, qint32 idCorso, bool riconosciutoVisibile);
