#pragma once

#include "r1print/current/Sez1SpendingTable.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct R1PageState;
struct PaginaSez1;

namespace kl {
class Recordset;
}

// The page "DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE": the
// section-1 grid with the dossier's totals. Reads the driver's one-row
// totals (rsStampa: reported hours; rsOreRiconosciute; rsAllieviRendicontati
// fields 2 and 3; rsAllieviRiconosciuti fields 0 and 1; rsTotaliVA
// TotRendVA and TotRiconVA; TotValoreAtteso), sums the approved hours,
// trainees and amounts (the reported activities' approved macro-item totals
// read from their budgets, nothing written), the declared and
// recognised amounts by macro-item and, for a dossier that manages client
// companies, the other co-financing and the recognised and deducted
// contributions; ends with the
// signatures of the implementing body and, when self-certified, of the
// auditor. Recognised figures show only for a self-certified directive. A
// declared macro-item without an approved row prints its own description
// and an empty approved cell; an amount whose group has no Centri_di_Costo
// row stays out of its total. A directive structure other than "S" and "N"
// shows the structure message and ends the program.
void StampaDatiComplessivi(R1PageState& stato);

// The blocks of the page that the older M-layout form's page shares, each
// drawn as this page draws it (positions on the section-1 grid).

// The title "DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE" and the
// operator line, bold; also the heading a continued page repeats.
void StampaTitoloDatiComplessivi(const R1PageState& stato);

// The hours row: `primaColonna` prints the first group's cell, then the
// declared hours (rsStampa) and the recognised ones (rsOreRiconosciute) or
// the officials' dots.
void StampaOreDatiComplessivi(PaginaSez1& pg, bool visibile, const std::function<void()>& primaColonna);

// The trainees block: its rule, labels and sub-titles, `primaColonna` for
// the first group's cell, the declared trainees (rsAllieviRendicontati
// fields 2 and 3, blanks when no activity is reported) and the recognised
// ones (rsAllieviRiconosciuti) or dots; its bars and closing rule.
void StampaAllieviDatiComplessivi(PaginaSez1& pg, bool visibile, const std::function<void()>& primaColonna);

// The "V.A." row: TotValoreAtteso ("Diverso per centro di costo" below 0;
// empty under an L2 directive with operations "P" when `valoreAttesoL2`),
// TotRendVA and TotRiconVA of rsTotaliVA as the directive records them; the
// progress bar to 50.
void StampaValoreAttesoDatiComplessivi(PaginaSez1& pg, bool valoreAttesoL2);

// The courses whose sums the page shows: the merged ones (Corsi.ProgrAccorp
// > 0) under structure "S", the principal ones under "N"; any other
// structure shows the structure message and ends the program.
QString AccorpamentoDatiComplessivi();

// The declared or recognised amounts by macro-item of the dossier's rows of
// the structure (`tabella` Consuntivi or Riconosciuti, `condizione` on
// Corsi): Cod_Gruppo_M, SommaDiTotale_Spesa, SommaDiTotale_Spesa_Euro by
// Cod_Gruppo_M. A structure other than "S" and "N" ends the program.
QString QueryImportiDatiComplessivi(const QString& tabella, const QString& condizione);

// A macro-item's own description, for a declared group without an approved
// row: its first cost-centre item's (Centri_di_Costo_Spese); "" without one.
QString DescrizioneMacrovoceDatiComplessivi(int gruppo);

// Whether a macro-item group counts in the totals (Centri_di_Costo
// Concorre_Calcolo "S"); a group without its row does not.
bool GruppoConcorreCalcolo(int gruppo);

// The spending table of the page from its "Spesa" label: a row per declared
// macro-item group of the dossier's courses of the structure, with the
// approved sum of the group's first approved macro-item (read from the
// budgets, MacrovociApprovateR1; with `approvatiDeiMacrocorsi` the
// macro-courses' own budgets under a project structure or an L2 directive
// with operations "P", whose merged courses it then takes), the declared
// and the recognised sums; the other co-financing of a dossier that manages
// client companies; the totals row (on a new sheet, with the co-financing,
// where the page's model keeps the blocks below the table whole).
// Recognised figures show when `visibile`. What the forms print differently:
struct OpzioniSpesaDatiComplessivi {
    bool approvatiDeiMacrocorsi = true;
    // The form's own approved rows (Cod_Gruppo_M, Descrizione,
    // SommaDiTot_Spesa); none: the rows above, read from the budgets
    // (MacrovociApprovateR1).
    std::function<std::unique_ptr<kl::Recordset>(R1PageState&)> approvati{};
    // " approvato ", counted nowhere, for the group 17 of a directive other
    // than 1; its approved row is then read with the others.
    bool approvatoGruppo17 = false;
    // Directive 1 prints the group 17's amount all the same.
    bool approvatoGruppo17Direttiva1 = true;
    // The description of a declared group without an approved row; none:
    // an empty one.
    QString (*descrizioneDelGruppo)(int) = DescrizioneMacrovoceDatiComplessivi;
    // The approved cell of a group without an approved row, and of one whose
    // approved sum is Null (none: the same as without a row).
    QString approvatoVuoto = QStringLiteral(" ");
    std::optional<QString> approvatoNullo{};
    // The recognised row found by group; false: walked in step with the
    // declared rows.
    bool riconosciutoPerGruppo = false;
    // The dotted field of the second revision at 23.5 cm on every row: after
    // the approved cell, or at the row's end.
    enum class ColonnaIIRevisione { Nessuna, DopoApprovato, AFineRiga };
    ColonnaIIRevisione colonnaIIRevisione = ColonnaIIRevisione::Nessuna;
    // A draft of the blank module prints the table's frame without rows.
    bool moduloVuotoSenzaRighe = false;
    // The cells ending on anchors.
    std::optional<ColonneSpesaSez1> colonneAncorate{};
    // A declared or recognised sum whose euro is Null prints the euro of
    // its lire (otherwise 0); where the page's model says so, the blank cell.
    bool euroDaLire = false;
};
// The rows alone (the label printed, the totals not), with their totals.
TotaliRigheSpesaSez1 righeSpesaDatiComplessivi(PaginaSez1& pg, bool visibile,
                                               const OpzioniSpesaDatiComplessivi& opzioni = {});
void StampaSpesaDatiComplessivi(PaginaSez1& pg, bool visibile, const OpzioniSpesaDatiComplessivi& opzioni = {});

// For a dossier that manages client companies: the recognised public and
// private contributions and, when the dossier has deductions, the deducted
// ones, below the table. Nothing otherwise.
void StampaContributiDatiComplessivi(const R1PageState& stato);
