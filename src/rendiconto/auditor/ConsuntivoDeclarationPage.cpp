#include "rendiconto/auditor/ConsuntivoDeclarationPage.h"

#include "rendiconto/auditor/ConsuntivoDeclarationData.h"

#include "core/PrinterSetup.h"
#include "core/cFileINI.h"
#include "platform/base/DoEvents.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

#include <optional>

namespace {

// Millimetres to twips, the whole page moved 2 mm up and to the left.
double mm(int n) { return (n - 2) * 56.7; }

constexpr double kSpessore = 5;  // twips

enum class Fine { Riga, StessaRiga };

// One printed row: the font changes and the position given (nullopt keeps
// what is set), then the text ending its line or keeping it.
struct Riga {
    std::optional<double> dimensione;
    std::optional<bool> grassetto;
    std::optional<int> x;
    std::optional<int> y;
    QString testo;
    Fine fine = Fine::Riga;
};

void stampa(kl::Printer& p, const Riga& r) {
    if (r.dimensione) p.setFontSize(*r.dimensione);
    if (r.grassetto) p.setFontBold(*r.grassetto);
    if (r.x) p.setCurrentX(mm(*r.x));
    if (r.y) p.setCurrentY(mm(*r.y));
    if (r.fine == Fine::Riga)
        p.print(r.testo);
    else
        p.printInLine(r.testo);
}

// A text at its own place, in the font set, ending its line.
void testoIn(kl::Printer& p, int x, int y, const QString& testo) {
    p.setCurrentX(mm(x));
    p.setCurrentY(mm(y));
    p.print(testo);
}

void barra(kl::Printer& p, double x1, double y1, double x2, double y2) {
    p.line(x1, y1, x2, y2, Qt::black, kl::LineForm::Box);
}

// A horizontal bar from (x1, y) to (x2, y), 5 twips high.
void orizzontale(kl::Printer& p, int x1, int y, int x2) { barra(p, mm(x1), mm(y), mm(x2), mm(y) + kSpessore); }
// A vertical bar from (x, y1) to (x, y2), 5 twips wide.
void verticale(kl::Printer& p, int x, int y1, int y2) { barra(p, mm(x), mm(y1), mm(x) + kSpessore, mm(y2)); }

void intestazioneETesto(kl::Printer& p, const DatiDichiarazioneConsuntivo& d, const QString& legge) {
    const std::optional<double> invariata;
    const std::optional<bool> uguale;
    const std::optional<int> libero;
    const Riga righe[] = {
        {7, true, 80, 20, QStringLiteral("timbro soggetto attuatore"), Fine::StessaRiga},
        {12, true, 150, libero, d.TipoStampaConsuntivo},
        {9, true, 45, 38, QStringLiteral("DICHIARAZIONE DI RESPONSABILITA' SULLE ATTIVITA' REALIZZATE")},
        {9, true, 35, libero,
         QStringLiteral("SOSTITUTIVA DI ATTO DI NOTORIETA'(ART.46 - D.P.R.28/12/2000 n.445 e s.m.i.)")},
        {9, true, libero, libero, QString()},
        {9, false, 5, libero,
         QStringLiteral(
             "Il sottoscritto..........................................nato a.....................................")},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, 5, libero,
         QStringLiteral(
             "(prov. ...........)il.........................residente in..........................................")},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, 5, libero,
         QStringLiteral("in qualità di legale rappresentante/procuratore del soggetto attuatore (codice Operatore) ") +
             d.CodOper},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, 5, libero, QStringLiteral("(denom.) ") + d.Attuatore},
        {invariata, uguale, libero, libero, QString()},
        {9, false, 5, libero, QStringLiteral("Preso atto che con "), Fine::StessaRiga},
        {9, true, libero, libero, QStringLiteral("Determinazione n. ") + d.NumDet + QStringLiteral(" del ") + d.DetDel,
         Fine::StessaRiga},
        {9, false, libero, libero, QStringLiteral(" sono state autorizzate le attività per")},
        {invariata, uguale, 5, libero,
         QStringLiteral("l'anno gestione ") + d.AnnoGest + QStringLiteral(" di cui alla ") + legge +
             QStringLiteral(" per un importo complessivo di Euro ") + d.ComplessivoEuro},
        {invariata, uguale, 5, libero,
         QStringLiteral("Consapevole delle sanzioni penali previste dagli artt. 75 e 76 del D.P.R. 28/12/2000 n.445 e "
                        "s.m.i.")},
        {invariata, uguale, 5, libero,
         QStringLiteral("nel caso di dichiarazioni mendaci, falsità negli atti, uso o esibizione di atti falsi o "
                        "contenenti")},
        {invariata, uguale, 5, libero, QStringLiteral("dati non più rispondenti a verità.")},
        {9, true, 100, libero, QStringLiteral("DICHIARA")},
        {9, false, libero, libero, QString()},
        {invariata, uguale, 20, libero,
         QStringLiteral("a) che le attività formative cui le spese si riferiscono si sono svolte alle condizioni ")},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, 25, libero,
         QStringLiteral("stabilite dalle disposizioni comunitarie ,nazionali, regionali e provinciali nel rispetto")},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, 25, libero,
         QStringLiteral("dei vincoli derivanti dall'Atto di Adesione sottoscritto per l'attuazione delle stesse;")},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, 20, libero, QStringLiteral("b) che i dati di seguito esposti sono autentici ed esatti;")},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, 20, libero,
         QStringLiteral("c) che i dati della sede Amministrativa sono identificati come di seguito riportato:")},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, 25, libero, QStringLiteral("Indirizzo: ") + d.Indirizzo},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, 25, libero,
         QStringLiteral("Tel: ") + d.Tel + QStringLiteral(" Fax: ") + d.Fax +
             QStringLiteral(" Persona da contattare: ") + d.PersonaContatto},
        {invariata, uguale, libero, libero, QString()},
        {9, false, 65, 160,
         QStringLiteral("Direttiva ") + d.DirettivaAnno + QStringLiteral("     Pratica ") + d.Pratica},
    };
    for (const Riga& r : righe) stampa(p, r);
}

void tabella(kl::Printer& p, const DatiDichiarazioneConsuntivo& d) {
    p.setFontSize(9);
    p.setFontBold(false);
    testoIn(p, 30, 170, QStringLiteral("Preventivo"));
    testoIn(p, 80, 170, QStringLiteral("Maturato Chiusura"));
    testoIn(p, 140, 170, QStringLiteral("Consuntivo/Rendiconto"));
    p.setFontSize(6);
    for (int x : {8, 68, 128}) testoIn(p, x, 175, QStringLiteral("corsi"));
    testoIn(p, 8, 180, QStringLiteral("previsti"));
    testoIn(p, 68, 180, QStringLiteral("attivati"));
    testoIn(p, 128, 180, QStringLiteral("conclusi"));
    p.setFontSize(10);
    for (int x : {30, 90, 150})
        testoIn(p, x, 177, x == 150 ? QStringLiteral("Spesa") : QStringLiteral("Finanziamento"));
    testoIn(p, 8, 200, QStringLiteral("N.") + d.Cprev);
    testoIn(p, 68, 200, QStringLiteral("N.") + d.Cattivati);
    testoIn(p, 128, 200, QStringLiteral("N.") + d.Cconclusi);
    const int righeVoci[] = {190, 200, 210};
    p.setFontSize(6);
    const int xEtichetta[] = {21, 81, 141};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 3; ++v) testoIn(p, xEtichetta[c], righeVoci[v], d.colonne[c].voci[v].Etichetta);
    p.setFontSize(9);
    const int xImporto[] = {46, 106, 166};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 3; ++v) testoIn(p, xImporto[c], righeVoci[v], d.colonne[c].voci[v].Importo);
    p.setFontBold(true);
    const int xTotale[] = {31, 91, 156};
    for (int c = 0; c < 3; ++c) testoIn(p, xTotale[c], 220, QStringLiteral("Totale ") + d.colonne[c].Totale);
}

void chiusura(kl::Printer& p, const DatiDichiarazioneConsuntivo& d) {
    const std::optional<double> invariata;
    const std::optional<bool> uguale;
    const std::optional<int> libero;
    const Riga righe[] = {
        {9, true, 5, 230, QStringLiteral("Infromativa:")},
        {9, false, 5, libero,
         QStringLiteral("si consente il trattamento dei dati raccolti nel rispetto di quanto previsto dal D.lgs n. "
                        "196/2003")},
        {invariata, uguale, 5, libero, QStringLiteral("si allega copia documento di identità in corso di validità.")},
        {invariata, uguale, 5, libero, QString()},
        {invariata, uguale, 5, libero, QString()},
        {invariata, uguale, 5, libero, QString()},
        {invariata, uguale, 5, libero, QString()},
        {invariata, uguale, 5, libero, QStringLiteral("Luogo e data................................")},
        {9, true, 150, libero, QStringLiteral("IL DICHIARANTE")},
        {9, false, 150, libero, QStringLiteral("(timbro e firma)")},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, libero, libero, QString()},
        {invariata, uguale, 75, libero, d.VersioneProgramma},
    };
    for (const Riga& r : righe) stampa(p, r);
}

void barre(kl::Printer& p) {
    // The stamp box.
    orizzontale(p, 60, 10, 130);
    orizzontale(p, 60, 35, 130);
    verticale(p, 60, 10, 35);
    verticale(p, 130, 10, 35);
    // The table's rules, its sides and its columns.
    for (int y : {155, 165, 175, 185, 225}) orizzontale(p, 5, y, 190);
    verticale(p, 5, 155, 225);
    verticale(p, 190, 155, 225);
    verticale(p, 65, 165, 225);
    verticale(p, 125, 165, 225);
    for (int x : {20, 80, 140}) verticale(p, x, 175, 225);
    for (int x : {45, 105, 165}) verticale(p, x, 185, 215);
    // The row rules of each column.
    const int colonne[][2] = {{20, 65}, {80, 125}, {140, 190}};
    for (const auto& c : colonne)
        for (int y : {195, 205, 215}) orizzontale(p, c[0], y, c[1]);
}

}  // namespace

void DisegnaDichiarazioneConsuntivo(kl::Printer& stampante, const DatiDichiarazioneConsuntivo& dati,
                                    const QString& leggeRegionale) {
    stampante.setFontName(QStringLiteral("Courier New"));
    intestazioneETesto(stampante, dati, leggeRegionale);
    tabella(stampante, dati);
    chiusura(stampante, dati);
    barre(stampante);
}

bool StampaDichiarazioneConsuntivo(const QString& TipoStampaConsuntivo) {
    const DatiDichiarazioneConsuntivo dati = RaccogliDatiDichiarazioneConsuntivo(TipoStampaConsuntivo);
    g_cFileINI.setSezione(kSezioneStampaConsuntivo);
    const QString legge = g_cFileINI.Leggi(kChiaveLeggeRegionale, QString());
    // The page is its print's one job: a PDF file is written before the
    // message tells the print done.
    const bool stampata =
        EseguiStampa({.titolo = QString(), .nomeStampa = QStringLiteral("Consuntivo ") + TipoStampaConsuntivo}, [&] {
            // Busy only once the data are gathered: a failed gathering
            // leaves the pointer as it was.
            PuntatoreAttesa();
            kl::Printer& stampante = kl::printer();
            try {
                DisegnaDichiarazioneConsuntivo(stampante, dati, legge);
                stampante.endDoc();
            } catch (...) {
                stampante.killDoc();
                PuntatoreNormale();
                throw;
            }
            PuntatoreNormale();
        });
    if (!stampata) return false;
    kl::DoEvents();
    kl::MsgBox(TestoStampaEffettuata(QStringLiteral("Stampa dei dati di consuntivo effettuata")));
    return true;
}
