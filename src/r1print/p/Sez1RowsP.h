#pragma once

#include "r1print/current/Sez1PageFlow.h"

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kl {
class Recordset;
}

struct StatoStampaR1P;

// A field as text (CampoInStringa "str": Null gives the empty text); a
// field of a row by name; the same, Null when the recordset is at its end.
QString testoSez1P(const kl::Variant& v);
kl::Variant campoSez1P(const kl::Recordset& rs, const char* nome);
kl::Variant campoSeRigaSez1P(const kl::Recordset& rs, const char* nome);

// "E.  " before an amount, and the blank of a missing amount.
inline const QString kEuroSez1P = QStringLiteral("E.  ");
inline const QString kVuotoSez1P = QStringLiteral(" ");
// The field of the " II Revisione" column on a cost row.
inline const QString kPuntiniIIRevisione = QStringLiteral("............");

// The rows the section-1 pages of the P form (a course with the courses
// merged into it, a handicap intervention) share: every figure right-aligned
// on the column the P tables recorded (StampaTabellaOre,
// StampaTabellaAllievi), on a running absolute y with the page-break rule
// of the shared section-1 flow (SaltoPagina with the rule above the foot,
// the page's heading and the P hours frame again).

// A page of the P form on the shared flow: `testata` is the heading a page
// break repeats; the P hours frame (with its "Durata" titles for
// TitoliSez1::ConDurata) and the P trainee titles stand in for the M ones.
PaginaSez1 paginaSez1P(StatoStampaR1P& stato, std::function<void(const R1PageState&)> testata);

// A row of Corsi as the pages read it.
struct CorsoSez1P {
    qint32 id = 0;
    kl::Variant progrAccorp{};
    kl::Variant rendOreTeoria{}, rendOrePratica{}, rendOreStage{};
    kl::Variant riconOreTeoria{}, riconOrePratica{}, riconOreStage{};
    kl::Variant rendAllM{}, rendAllF{}, riconAllM{}, riconAllF{};
    kl::Variant rendVA{}, riconVA{}, certificato{};
    // The planned hours (theory, practice, placement) when they are not the
    // row's own (a project sums them over its parts); none: read from Corsi
    // by id.
    std::optional<std::array<kl::Variant, 3>> orePreviste{};
    // A project ("P") among the rows of a project-structured directive: its
    // hours and trainees print "---".
    bool progetto = false;
};

// The rows of a statement on Corsi, in its order.
std::vector<CorsoSez1P> leggiCorsiSez1P(const QString& sql);

// The principal course `idCorso` and the courses merged into it ("C"), by
// merge number; with `conProgetti` under structure "S" the "C" and "P"
// activities, the projects marked (any other structure ends the program).
std::vector<CorsoSez1P> corsiAccorpatiSez1P(qint32 idCorso, bool conProgetti = false);

// The activities whose costs a project's page sums: the project `idCorso`
// and the "C" and "P" activities merged into it, as a condition on an
// activity key column ("IN (SELECT ...)").
QString attivitaProgettoSez1P(qint32 idCorso);

// "Progr. " and ProgrAccorp padded on its left to 3 characters (a longer
// number whole); a Null ProgrAccorp raises 94, or with `nullaVuota` prints
// as an empty number.
QString etichettaProgrSez1P(const kl::Variant& progrAccorp, bool nullaVuota = false);

// Whether a row carries the row label ("Progr. ...") at 0.7 cm (courses;
// ProgrNullaVuota: a Null number prints empty) or none (an intervention).
enum class EtichettaSez1P { Progr, ProgrNullaVuota, Nessuna };

// The hours rows from y: planned hours (read for each row from Corsi),
// declared and recognised, each group's three figures as their fields give
// them (Null: empty) and their total as a whole number of the numeric ones;
// the recognised group shows "....." unless the directive is
// self-certified and the row's Certificato is "S". A row at 25 cm or lower
// goes on a new page under the heading and the hours frame with its titles.
void righeOreSez1P(PaginaSez1& pagina, const std::vector<CorsoSez1P>& corsi, EtichettaSez1P etichetta);

// The trainee block below the hours rows: the rule 0.1 cm lower (where its
// bars start), "Allievi" and the P trainee titles, one row per course
// (planned from Corsi, "---" for 0 or not numeric; declared and recognised
// by sex with their sum, "---" for Null or a sum of 0, three blanks for a
// count of a page whose model says so (allieviInBiancoSeNonRendicontato);
// the recognised ones
// "....." unless the directive is self-certified and Certificato is not the
// empty text, Null counting as certified), then the four bars and the
// closing rule. A row at 25 cm or lower goes on a new page under the heading,
// the hours frame and the trainee titles; the bars on that page start at
// the frame's last rule, where the block goes on.
void bloccoAllieviSez1P(PaginaSez1& pagina, const std::vector<CorsoSez1P>& corsi, EtichettaSez1P etichetta);

// The expected-value rows from y: for a row that carries it (the principal
// one under structure "N", ControllaStrutturaDirettiva) the approved value
// (CaricaStampaValoreAttesoPreventivo: "Diverso per centro di costo" when it
// differs by cost centre, the whole number when above 0, else empty), the
// declared RendVA and the recognised RiconVA (empty when Null) when the
// directive records hirings (the recognised one also self-certified and
// with a Certificato that is a text other than the empty one), else 30
// dots; "---" in the three columns of any other row. With `ogniRiga` every
// row carries it (a macro-course's or project's own row). `primaDelleCelle`,
// when given, runs after each row's label and before its cells.
void righeValoreAttesoSez1P(PaginaSez1& pagina, const std::vector<CorsoSez1P>& corsi, EtichettaSez1P etichetta,
                            bool ogniRiga = false, const std::function<void()>& primaDelleCelle = {});

// The three running totals of the spending rows, each the sum of the
// amounts as printed (rounded to the cent).
struct TotaliSpesaSez1P {
    double preventivo = 0;
    double consuntivo = 0;
    double riconosciuto = 0;
};

// How a spending row's recognised cell reads its amount.
enum class RiconosciutoSez1P {
    // The amount in euro; a Null euro amount prints the blank cell.
    DagliEuro,
    // A Null lire amount prints the blank cell; otherwise the euro amount,
    // or the euro of the lire when the euro amount is Null.
    DalleLire,
};

// The spending rows of an activity from y (one per declared macro-item,
// QryRendConsuntivo, by group): the first 20 characters of its description;
// the approved amount of the first approved row of its group (QryMacrovoci:
// " " for a Null amount, "approvato" for group 17, "E.  0,00" without an
// approved row), the declared amount (" " for a Null lire amount; the euro
// one, or the euro of the lire when Null) and the recognised amount of the
// same macro-item (QryRendRiconosciuto; " " without one), or 14 dots when
// not `riconosciutoVisibile`. The declared
// and recognised amounts count in their totals when their row's
// Concorre_Calcolo is "S"; every printed approved amount counts. A row at
// 25 cm or lower goes on a new page. y ends one pitch below the last row.
// With `somme` (a condition on IDAttivita, attivitaProgettoSez1P) the three
// amounts of a row are the sums over those activities of its macro-item
// (the approved one of the approved row found for its group, group 17
// still "approvato"; a recognised sum without rows the blank cell). Under
// the state's " II Revisione" column each row ends with its 12-dot field
// at 23.5 cm. `senzaApprovato`, when given, is what the approved cell prints
// for a declared macro-item without an approved row instead of "E.  0,00".
TotaliSpesaSez1P righeSpesaSez1P(PaginaSez1& pagina, qint32 idAttivita, bool riconosciutoVisibile,
                                 RiconosciutoSez1P riconosciuto, const QString& somme = {},
                                 const std::optional<QString>& senzaApprovato = std::nullopt);

// The totals row at y: bold "Totale", the approved total ("#,##0.00"), the
// declared one ("#,###.00") and the recognised one: 14 dots when not
// `riconosciutoVisibile`; with other co-financing (not 0) the recognised
// total plus it ("#,##0.00"); else the recognised total ("#,###.00"), and
// under the state's " II Revisione" column its 12-dot field at 23.5 cm.
// Then, 0.1 cm below the line, the bars of the PREVENTIVO and RICONOSCIUTO
// groups from the table's top (and at 19.7 cm and the table's end under
// that column) and the table's closing rule.
void totaliSpesaSez1P(const PaginaSez1& pagina, const TotaliSpesaSez1P& totali, bool riconosciutoVisibile,
                      double altroCofinanziamento);

// After the last cost row: the other co-financing line on the printer's
// line (stampaAltroCofinanziamento on the RICONOSCIUTO total's anchor;
// nothing for 0, as when the client companies are not managed), then the
// totals row at y. On a model that keeps blocks whole, the two go together
// to a new sheet rather than reach its foot: there the co-financing takes
// the first row and the totals the next.
void altroCofinanziamentoETotaliSez1P(PaginaSez1& pagina, const TotaliSpesaSez1P& totali, bool riconosciutoVisibile,
                                      double altroCofinanziamento);

// The officials' area of a page: the rule 0.7 cm below the printer, its
// caption, the six outcome headings in bold and y 0.6 cm below them.
void apriEsitiSez1P(PaginaSez1& pagina);

// The sum of a client-company amount (ContribPubblico, ContribPrivato) at a
// stage (18 approved, 60 recognised) of the activities `attivita` names
// (a condition on IDATTIVITA: "= 1001", "IN (SELECT ...)"); 0 when no
// company has the stage.
double sommaAziendeSez1P(const char* campo, int stato, const QString& attivita);

// The two columns of the contribution blocks below the table: the
// RICONOSCIUTO group (labels at 14.5 cm, amounts on its "Tot.") and the
// PREVENTIVO group (labels at 0.7 cm, amounts on its "Tot.", the closing
// rule from 0.7 to 8.5 cm).
ColonnaContributiSez1 colonnaRiconosciutoSez1P(const StatoStampaR1P& stato);
ColonnaContributiSez1 colonnaPreventivoSez1P(const StatoStampaR1P& stato);

// The block of the reduced contributions ("Contr. pubb. decurtato",
// "Contr. priv. decurtato" and their sum) in the RICONOSCIUTO group, from
// the printer's position: no field of the " II Revisione" column beside
// it, whatever the state's table has.
void bloccoContributiDecurtatiSez1P(StatoStampaR1P& stato, double pubblico, double privato);
