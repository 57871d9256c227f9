#include "r1print/current/Sez2ReportPages.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"
#include "r1print/kit/R1Sez2WorkFile.h"

#include "core/FieldProcedures.h"
#include "core/Sez2TextLines.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

// The printed lines of a last page that leave the grid clear: the empty
// first one at 2.5 cm, then 45 more down to 20.5 cm; "ESITI OCCUPAZIONALI"
// stands at 21.1 cm.
constexpr int kRigheStampateSopraGriglia = 46;

// The printed lines that a page's frame holds: the empty first one at
// 2.5 cm, then down to 25.7 cm, whose 0.4 cm row ends above the bottom rule
// at 26.3 cm.
constexpr int kRigheStampateEntroCornice = 59;

// The work file's pages cut again so that none prints more lines than its
// frame holds: a page takes the next line while it has fewer than 55 and
// the line still prints within the frame.
QStringList pagineEntroCornice(const QStringList& pagine) {
    const QString aCapo = QStringLiteral("\r\n");
    QStringList ripartite;
    QString pagina;
    int righe = 0;
    for (const QString& originale : pagine) {
        // A page text is each of its lines preceded by CR LF.
        const QStringList linee = originale.split(aCapo).mid(1);
        for (const QString& linea : linee) {
            const QString conLinea = pagina + aCapo + linea;
            if (righe == kRighePaginaSez2 || (righe > 0 && RigheStampateSez2(conLinea) > kRigheStampateEntroCornice)) {
                ripartite.append(pagina);
                pagina = aCapo + linea;
                righe = 1;
            } else {
                pagina = conLinea;
                ++righe;
            }
        }
    }
    if (righe > 0) ripartite.append(pagina);
    return ripartite;
}

void apriPaginaSez2(R1PageState& stato) {
    ApriPaginaR1(stato, -170.1, -396.9);
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    r1Stampa(stato, 0.7, 1.7, QStringLiteral("SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE ATTIVITA' SVOLTE"));
    p.setFontBold(false);
}

// The page text line by line from 2.5 cm, 0.4 cm apart; it begins with a
// line break, so its first printed line is empty.
void stampaBloccoTesto(const R1PageState& stato, const QString& testoPagina) {
    QString resto = testoPagina;
    for (int i = 0; !resto.isEmpty(); ++i) r1Stampa(stato, 0.9, 2.5 + 0.4 * i, ProssimaRigaSez2(resto));
}

void chiudiPaginaSez2(R1PageState& stato, DomandaStampa domanda) {
    StampaPiedePaginaSpostato(stato, 28.2);
    ChiudiLavoroR1(domanda);
}

void stampaGrigliaEsiti(const R1PageState& stato) {
    r1Stampa(stato, 0.9, 21.1, QStringLiteral("ESITI OCCUPAZIONALI"));
    struct Colonna {
        double x;
        const char* righe[4];  // at 21.9, 22.3, 22.4 and 22.7 cm
    };
    static const Colonna colonne[] = {
        {0.9, {"Assunti c/o", "Azienda o", nullptr, "consorziata"}},
        {3.7, {"Assunzione in corso", "c/o azienda o", nullptr, "consorziata"}},
        {8.2, {"Inserim. in attività", nullptr, "autonoma", nullptr}},
        {12.9, {"Rinuncia", nullptr, nullptr, nullptr}},
        {15.2, {"Assunti", "da terzi", nullptr, nullptr}},
        {17.3, {"Serv.", "Militare", nullptr, nullptr}},
    };
    static const double righe[] = {21.9, 22.3, 22.4, 22.7};
    for (const Colonna& c : colonne) {
        for (int r = 0; r < 4; ++r) {
            if (c.righe[r]) r1Stampa(stato, c.x, righe[r], QString::fromUtf8(c.righe[r]));
        }
    }
    for (const Colonna& c : colonne) r1Stampa(stato, c.x, 23.3, QStringLiteral("n."));
}

}  // namespace

void StampaSez2(R1PageState& stato, DomandaStampa domandaUltimaPagina) {
    StampaSez2(stato, OpzioniSez2{.domandaUltimaPagina = domandaUltimaPagina});
}

void StampaSez2(R1PageState& stato, const OpzioniSez2& opzioni) {
    const DomandaStampa domandaUltimaPagina = opzioni.domandaUltimaPagina;
    const QString testo = CampoInStringa(stato.rsStampa->field(u"RelazioneAttivita"), QStringLiteral("str"));
    ScriviFileTestoSez2(testo);
    QStringList pagine = LeggiPagineTestoSez2();
    if (opzioni.righeEntroCornice) pagine = pagineEntroCornice(pagine);
    for (qsizetype i = 0; i + 1 < pagine.size(); ++i) StampaPaginaTestoSez2(stato, pagine.at(i));
    if (pagine.isEmpty()) return;
    // Counted as printed, not as file lines: a 98-character line takes an
    // empty line after it on paper.
    if (RigheStampateSez2(pagine.last()) > kRigheStampateSopraGriglia) {
        StampaPaginaTestoSez2(stato, pagine.last());
        StampaUltimaPaginaSez2(stato, QString(), domandaUltimaPagina);
    } else {
        StampaUltimaPaginaSez2(stato, pagine.last(), domandaUltimaPagina);
    }
}

void StampaPaginaTestoSez2(R1PageState& stato, const QString& testoPagina) {
    apriPaginaSez2(stato);
    r1Riga(stato, 0.7, 2.2, 19.7, 2.21);
    r1Riga(stato, 0.7, 26.3, 19.7, 26.31);
    r1Riga(stato, 0.7, 2.2, 0.71, 26.3);
    r1Riga(stato, 19.7, 2.2, 19.71, 26.3);
    stampaBloccoTesto(stato, testoPagina);
    AggiornaAvanzamento(stato, 50);
    chiudiPaginaSez2(stato, DomandaStampa::FunzionarioODebug);
}

// serves: StampaPaginaSez2Esiti
void StampaUltimaPaginaSez2(R1PageState& stato, const QString& testoPagina, DomandaStampa domanda) {
    apriPaginaSez2(stato);
    for (double y : {2.2, 21.7, 23.1, 23.9, 26.3}) r1Riga(stato, 0.7, y, 19.7, y + 0.01);
    r1Riga(stato, 0.7, 2.2, 0.71, 26.3);
    r1Riga(stato, 19.7, 2.2, 19.71, 26.3);
    for (double x : {3.5, 8.0, 12.7, 15.1, 17.2}) r1Riga(stato, x, 21.7, x + 0.01, 23.9);
    stampaBloccoTesto(stato, testoPagina);
    AggiornaAvanzamento(stato, 50);
    stampaGrigliaEsiti(stato);
    StampaFirmeSoggettoAttuatore(stato.OffsetX + 0.2 * kTwipsPerCm, kl::printer().currentY() + kTwipsPerCm, 567);
    chiudiPaginaSez2(stato, domanda);
}
