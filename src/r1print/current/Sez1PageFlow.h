#pragma once

#include "platform/base/Variant.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct R1PageState;

// The running state and the drawing rules shared by the section-1 pages of
// an activity and of an intervention: cells on a running absolute y, the
// page-break rule, rules and bars, amounts as printed.

inline constexpr double kPassoSez1 = 7 * 56.7;  // row pitch, 0.7 cm
inline constexpr double kYInizioSez1 = 3345.3;  // first row after a heading

enum class TitoliSez1 {
    ConDurata,    // the column titles with "Durata", setting the anchors
    SenzaDurata,  // the column titles only (the font is left bold)
    Nessuno,      // no titles (the officials' outcome rows)
};

// What a form of its own draws differently on the same section-1 furniture:
// the rule above the foot of each page it ends, and the title of the first
// amount group of its column titles; how a sheet ends and how low its rows
// go; the parts of the page some forms leave out; and, for a form with
// tables of its own, the column titles a page break repeats (in place of
// StampaTitoliColonneSez1; called for every kind but Nessuno) and the
// trainee sub-titles on an absolute row (in place of StampaAllieviPerSesso).
struct ModelloSez1 {
    bool rigaAFinePagina = false;
    QString primoGruppo = QStringLiteral("PREVENTIVO");
    std::function<void(R1PageState&, TitoliSez1)> titoliColonne = {};
    std::function<void(R1PageState&, double)> titoliAllievi = {};
    // The end of each sheet; none: SaltoPagina with rigaAFinePagina.
    std::function<void(R1PageState&)> fineFoglio{};
    // A row whose y / 56.7 reaches this goes to a new sheet.
    double decimiFondo = 250;
    // The row's whole line must end above decimiFondo (a foot printed
    // there): a row goes to a new sheet when its y plus the height of a
    // line reaches it, and the label of the trainees, expected-value and
    // spending blocks goes there with the block's first row.
    bool rigaInteraSopraFondo = false;
    // After column titles without their "Durata" row the rows print in
    // regular type (the titles leave bold on otherwise).
    bool titoliInTondo = false;
    // The note on the reduced approved parameters at the end of the page.
    bool notaDecurtazione = true;
    // Under a course structure, directive 1 prints the approved amount of
    // macro-item 17 (the private contribution) where the others print
    // " approvato ".
    bool approvatoGruppo17Direttiva1 = true;
    // The most macro-items a project's sums may hold (0: no limit); more
    // stop the page with a message before its table.
    int massimoMacrovoci = 0;
    // The blocks below the spending table (its totals, the contributions,
    // the signatures, the officials' heading) go whole to a new sheet when
    // they would reach the page-break row; otherwise they print below the
    // table wherever it ended.
    bool blocchiInteriNelFoglio = false;
    // A sheet that a page break starts repeats the page header of the
    // first one (the date, the form, the print kind) above its heading,
    // so that no sheet of the run goes without the mark of its kind.
    bool intestazioneOgniFoglio = false;
    // The declared trainee counts of a page whose activity (the current row
    // of rsStampa) has an empty Rendicontato print as three blanks, though
    // they still add to their total.
    bool allieviInBiancoSeNonRendicontato = false;
    // A cost row whose euro amount is Null prints the blank cell, as one
    // whose lire amount is, rather than the euro of its lire.
    bool importoVuotoSeEuroNull = false;
    // A course row whose Certificato is Null shows its recognised expected
    // value, as a certified one does (otherwise only a Certificato that is
    // a non-empty text shows it).
    bool valoreAttesoSeCertificatoNull = false;
};

struct PaginaSez1 {
    R1PageState& stato;
    // The heading the page repeats after a page break.
    std::function<void(const R1PageState&)> testata;
    // serves: YRiga
    double y = 0;  // running position, absolute twips
    ModelloSez1 modello;
};

// The start of a section-1 page group: the offsets (x given, y -0.7 cm),
// the printer readied in the state's OrientamentoSez1, "Courier New" size 9
// not bold, the page header (which leaves size 8).
void apriPaginaSez1(R1PageState& stato, double offsetX);

// Whether the recognised figures of an activity show: a self-certified
// directive and a Certificato that is not the empty text (Null counts as
// certified).
bool riconosciutoVisibileSez1(const kl::Variant& certificato);

// The bold "Spesa" label 0.2 cm below the printer's position.
void apriSpesaSez1(PaginaSez1& pagina);

// An activity's approved (MacrovociApprovateR1, with the private
// contribution's row when `conContributoPrivato`), declared and recognised
// macro-item rows, in key order (so the first approved row of a group is
// the one of its lowest item).
struct RigheSpesaSez1 {
    std::unique_ptr<kl::Recordset> approvati, dichiarati, riconosciuti;
};
RigheSpesaSez1 apriRigheSpesaSez1(qint32 idAttivita, bool conContributoPrivato = true);

// The page-break rule, before a row: when y / 56.7 reaches the model's
// decimiFondo (250 unless said), the sheet ends (chiudiFoglioSez1), the
// heading and the titles are printed again and y goes back to the first
// row. True when the page broke.
bool saltoSeFondoSez1(PaginaSez1& pagina, TitoliSez1 titoli);

// The end of a sheet as the page's model says.
void chiudiFoglioSez1(PaginaSez1& pagina);

// A block of the given height (twips) from the printer's current y: when
// the model keeps such blocks whole and it would reach the page-break row,
// the sheet ends, the heading and the titles without "Durata" are printed
// again, and the printer's y and the running y go to the first row. True
// when the page broke.
bool saltoSeBloccoOltreSez1(PaginaSez1& pagina, double altezza);

// Whether the dossier manages client companies: the state's answer for the
// run when it keeps one (asked once and kept there), else asked again.
bool gestisceCommittentiSez1(R1PageState& stato);

// A cell at (cm, y): the text printed, ending the line or staying on it;
// then the window gets a chance to repaint.
void cellaSez1(const PaginaSez1& pagina, double cm, const QString& testo, bool fineRiga = false);
// A cell ending on an anchor (twips) at y.
void cellaAncorataSez1(const PaginaSez1& pagina, double ancora, const QString& testo, bool fineRiga = false);

// Moves the printer down by the given centimetres from its current y.
void scendiSez1(double cm);

// The table rule at y: (0.2 cm, y) to (the table's end, y + 5 twips).
void rigaSez1(const R1PageState& stato, double y);
// A bar at x cm from y1 to y2 (absolute twips).
void barraSez1(const R1PageState& stato, double cm, double y1, double y2);

// The officials' placeholders of the recognised expected value (30 dots)
// and of a recognised amount (14 dots).
inline const QString kPuntiniVASez1 = QString(30, QLatin1Char('.'));
inline const QString kPuntiniSpesaSez1 = QStringLiteral("..............");

// A value's text padded on its left to `larghezza` characters.
QString numeroSez1(const kl::Variant& valore, int larghezza);

// "Progr. " and the merge number padded on its left to 3 characters.
QString etichettaProgr(int progrAccorp);

// An amount as the page prints it with `formato`, and the amount a total
// adds for it: the printed figure, rounded to two decimals.
struct ImportoStampato {
    QString testo;
    double valore = 0;
};
ImportoStampato importoStampato(double importo, const QString& formato);

// The client companies' other co-financing on the printer's current line:
// "Altro Cof.to" at 14.5 cm and the amount ("###,##0.00") ending on the
// RICONOSCIUTO anchor, or on `ancora` (twips) when given, then, under the
// " II Revisione" column, "Altro Cof.to" and its 12-dot field at 20.0 cm;
// nothing for 0.
void stampaAltroCofinanziamento(const R1PageState& stato, double importo, std::optional<double> ancora = std::nullopt);

// Where a block of contributions stands below the table: its labels at
// `etichettaCm`, its amounts ending on `ancora` (twips; none: the
// RICONOSCIUTO anchor), the bar of its column group at `barraCm` from the
// table's top and its closing rule from `rigaDaCm` to `rigaACm` (none: the
// table's end). The default is the RICONOSCIUTO group.
struct ColonnaContributiSez1 {
    double etichettaCm = 14.5;
    std::optional<double> ancora = std::nullopt;
    double barraCm = 14.1;
    double rigaDaCm = 14.1;
    std::optional<double> rigaACm = std::nullopt;
};

// A block of two contributions and their sum below the table, each label
// and amount ("###,##0.00") on its own line from the printer's position,
// after an empty line, closed by the bar of its column group from the
// table's top and a short rule. Under the " II Revisione" column each label
// line names its field at 20.0 cm ("Contr. pubb. ric.", "Contr. priv. ric.",
// "TOTALE"), each amount line has a 12-dot field at 23.5 cm, and bars at
// 19.7 cm and at the table's end close it too.
void stampaBloccoContributi(const R1PageState& stato, const QString& etichettaPubblico, double pubblico,
                            const QString& etichettaPrivato, double privato, const ColonnaContributiSez1& colonna = {});

// The spending totals row at y: "Totale" in bold, the approved total
// ("#,##0.00"), the declared one ("#,###.00") and the recognised one
// ("#,###.00") or the officials' dots (and the 12-dot field at 23.5 cm under
// the " II Revisione" column); then, 0.1 cm lower, the table's column bars
// at 8.5 and 14.1 cm from its top (and at 19.7 cm and the table's end under
// that column) and the closing rule. y is left as it was.
void stampaTotaliSpesaSez1(const PaginaSez1& pagina, double approvato, double dichiarato, double riconosciuto,
                           bool riconosciutoVisibile);

// The start of the trainees block below the hours rows: 0.1 cm lower the
// rule (its y, the bars' top, is returned), the bold "Allievi" label 0.2 cm
// lower, the sub-titles on its line, and y 0.2 cm below them.
double apriAllieviSez1(PaginaSez1& pagina);
// Its end: 0.1 cm lower the four bars from the top given (six under the
// " II Revisione" column), and the rule.
void chiudiAllieviSez1(const R1PageState& stato, double cimaBarre);

// The "V.A." label (or `etichetta`) in bold 0.2 cm lower, ending its line
// or not; y is the label's row.
void apriValoreAttesoSez1(PaginaSez1& pagina, bool fineRiga, const QString& etichetta = QStringLiteral("V.A."));
// Below the expected-value rows: the rule 0.1 cm lower, then 0.1 cm lower
// the bar of the label column from the table's top.
void chiudiValoreAttesoSez1(const R1PageState& stato);

// The head of the officials' area: the rule 0.7 cm below the printer's
// position, its caption 100 twips lower, and y 0.2 cm below the caption.
void apriSpazioFunzionariSez1(PaginaSez1& pagina);

// The end of a section-1 page: the note on the reduced approved parameters
// when the activity had them, and the page end.
void chiudiPaginaSez1(R1PageState& stato, qint32 idAttivita);

// Moves a macro-item recordset (Cod_Gruppo_M, Cod_Spesa_M) to its first
// row of the group, or of the group and item; false, at its end, when there
// is none.
bool cercaGruppoSez1(kl::Recordset& righe, int gruppo);
bool cercaMacrovoceSez1(kl::Recordset& righe, int gruppo, int spesa);

// An activity of a section-1 page's list, as Corsi holds it.
struct AttivitaSez1 {
    qint32 id = 0;
    int progrAccorp = 0;
    bool progetto = false;  // a project ("P") under structure "S"
    double orePreviste = 0;
    kl::Variant allieviPrevisti, rendOre, riconOre, rendAllM, rendAllF, riconAllM, riconAllF, rendVA, riconVA,
        certificato;
};

// The course and the activities merged into it (IDCorsoPrincipale), by
// merge number: "C" and "P" ones for a project listing, "C" ones otherwise.
std::vector<AttivitaSez1> elencoAttivitaSez1(qint32 idCorso, bool progetto);

// The declared and recognised cells of an activity's row, ending the line:
// of the hours row from 12.6 cm (RendOre, RiconOre), of the trainees row
// from 9.4 cm (RendAllM, RendAllF and their total, RiconAllM, RiconAllF and
// theirs). A project shows dashes; a Null figure dashes, a total of 0 too;
// recognised figures show only for a self-certified directive and a
// certified course (`certificato`: its Certificato is not the empty text),
// dots in their place otherwise.
void celleOreSez1(PaginaSez1& pagina, const AttivitaSez1& a, bool autocertificato, bool certificato);
void celleAllieviSez1(PaginaSez1& pagina, const AttivitaSez1& a, bool autocertificato, bool certificato);

// The officials' outcome headings, bold, at their six columns on y (bold
// off afterwards), and a row of their placeholders on y.
void stampaTitoliEsitiSez1(const PaginaSez1& pagina);
void stampaPuntiniEsitiSez1(const PaginaSez1& pagina);

// The three lines of the note on the reduced approved parameters, from the
// printer's current line at the left edge: an empty line and the two lines
// of the note of 30/03/2006.
void stampaNotaDecurtazioneSez1();

// The hours of an activity's closing declaration (period 99) over the items
// that count for the total hours: "OreS" as its field gives it, Null when
// none.
kl::Variant oreChiusuraSez1(qint32 idAttivita);

// The trainees of an activity's closing declaration (period 99): men and
// women together, 0 without the row or when either count is Null.
double allieviChiusuraSez1(qint32 idAttivita);

// "E.  " and the text, with blanks on its left up to 18 characters.
QString cellaEuro(const QString& importo);

// The euro of an amount in lire, half to even to the cent.
double euroDaLire(double lire);
