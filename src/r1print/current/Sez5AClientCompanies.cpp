#include "r1print/current/Sez5AClientCompanies.h"

#include "r1print/current/Sez5ListPages.h"

#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"

#include "core/BlankTrim.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "core/ValueConversions.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

constexpr double kLarghezzaBarra = 10773;  // 19 cm

// The companies of an activity at stage 60 with the hours and costs of
// their trainees who are not auditors; with the declared number of trainees
// and the count of those trainees when `conAllievi`.
std::unique_ptr<kl::Recordset> apriCommittenti(qint32 idAttivita, bool conAllievi) {
    const QString allievi = conAllievi ? QStringLiteral(", AziendeCorsi.NumAllievi") : QString();
    return snapshotAperto(
        g_dbKL5500,
        QStringLiteral("SELECT AziendeCorsi.AzGruppoOperatore, AziendeCorsi.AzCodOperatore, "
                       "AziendeCorsi.AzCompDenominazione, AllieviIscrizioni.IdAttivita") +
            allievi + (conAllievi ? QStringLiteral(", Count(*) AS NumAllNonUditori") : QString()) +
            QStringLiteral(", Sum(AllieviIscrizioni.OrePresenza) AS SommaOre, "
                           "Sum(AllieviIscrizioni.CostoOrarioEuro * AllieviIscrizioni.OrePresenza) AS SommaCosti "
                           "FROM AllieviIscrizioni INNER JOIN AziendeCorsi ON (AllieviIscrizioni.IdAttivita = "
                           "AziendeCorsi.IdAttivita) AND (AllieviIscrizioni.AzCompSubCodice = "
                           "AziendeCorsi.AzCompSubCodice) AND (AllieviIscrizioni.AzCodice = AziendeCorsi.AzCodice) "
                           "AND (AllieviIscrizioni.AzIpAddress = AziendeCorsi.AzIpAddress) "
                           "WHERE AllieviIscrizioni.IdAttivita = ") +
            QString::number(idAttivita) +
            QStringLiteral(" AND AziendeCorsi.StatoAvanzamento = 60 AND AllieviIscrizioni.Uditore = False "
                           "GROUP BY AziendeCorsi.AzGruppoOperatore, AziendeCorsi.AzCodOperatore, "
                           "AziendeCorsi.AzCompDenominazione, AllieviIscrizioni.IdAttivita") +
            allievi +
            // The form names no order: the companies come by their key.
            QStringLiteral(" ORDER BY AziendeCorsi.AzGruppoOperatore, AziendeCorsi.AzCodOperatore, "
                           "AziendeCorsi.AzCompDenominazione"));
}

// "group -  code - name" of a company line: the code right-aligned in 5
// characters, the name cut or filled to 40.
QString inizioRigaCommittente(const kl::Recordset& rs) {
    return ValoreInStringa(rs.field(u"AzGruppoOperatore")) + QStringLiteral(" -  ") +
           CompletaConSpazi(ValoreInStringa(rs.field(u"AzCodOperatore")), 5) + QStringLiteral(" - ") +
           RiempiInCoda(ValoreInStringa(rs.field(u"AzCompDenominazione")).left(40), 40, QStringLiteral(" ")) +
           QStringLiteral(" - ");
}

QString costoCommittente(const kl::Recordset& rs) {
    return CompletaConSpazi(kl::Format(rs.field(u"SommaCosti"), QStringLiteral("#,##0.00")), 12);
}

void stampaCommittentiA(double x, double y, const QString& testo) {
    kl::Printer& p = kl::printer();
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.print(testo);
}

void stampaCommittentiDaX(double x, const QString& testo) {
    kl::printer().setCurrentX(x);
    kl::printer().print(testo);
}

// The heading of an annex page for an activity, down to the column titles
// and the empty line below them; the font then set for the rows.
void testataAttivita(R1PageState& stato, const kl::Recordset& corso, double x) {
    kl::Printer& p = kl::printer();
    StampaIntestazionePagina(stato);
    p.setFontBold(true);
    const double y0 = stato.OffsetY;
    stampaCommittentiA(x, y0 + 1020.6, QStringLiteral("SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI"));
    stampaCommittentiA(x, y0 + 1417.5, CodiceAttivitaSez5(corso));
    stampaCommittentiA(x, y0 + 1587.6, TerminataIlSez5(corso));
    stampaCommittentiA(x, y0 + 1757.7,
                       QStringLiteral("(Operatore: ") + g_GrupOpe + QStringLiteral(" ") + QString::number(g_Operatore) +
                           QStringLiteral("     Numero Pratica: ") + g_NumPratica + QStringLiteral("     Direttiva: ") +
                           QString::number(g_CodDiret) + QStringLiteral(" - ") + g_AnnGest + QStringLiteral("   )"));
    p.setFontBold(false);
    p.line(x, y0 + 2041.2, x + kLarghezzaBarra, y0 + 2063.88, Qt::black, kl::LineForm::FilledBox);
    stampaCommittentiDaX(x + 10, QString());
    stampaCommittentiDaX(x + 10,
                         QStringLiteral("Committente                                                  - Ore allievi - "
                                        "N. Allievi - Totale costo"));
    stampaCommittentiDaX(x + 10, QString());
    ImpostaCarattereElencoSez5();
}

// The foot of an annex page and the end of its job.
void piedeAttivita(R1PageState& stato, double x, DomandaStampa domanda) {
    kl::Printer& p = kl::printer();
    const double y0 = stato.OffsetY;
    StampaFirmaPiePagina(stato);
    stampaCommittentiA(x + 5443.2, y0 + 15989.4, QStringLiteral("Pag."));
    stampaCommittentiA(x + 6010.2, y0 + 15989.4, kl::Printer::numberText(stato.NumPagina));
    const QString versione = QStringLiteral("(") + g_Versione + QStringLiteral(")");
    stampaCommittentiA(p.scaleWidth() - p.textWidth(versione), y0 + 15989.4, versione);
    ChiudiLavoroR1(domanda);
    ++stato.NumPagina;
}

void paginaAttivita(R1PageState& stato, const kl::Recordset& corso, double x,
                    const OpzioniRiepilogoCommittenti& opzioni) {
    kl::Printer& p = kl::printer();
    double ore = 0;
    auto aziende = apriCommittenti(kl::CLng(corso.field(u"IDAttivita")), true);
    testataAttivita(stato, corso, x);
    // The signature rule's y: the lines of a page end above it.
    const double limite = stato.OffsetY + 14118.3;
    for (; !aziende->eof(); aziende->moveNext()) {
        if (opzioni.paginaDiSeguito) {
            aziende->moveNext();
            const int righe = aziende->eof() ? 3 : 1;  // the last one with the dashes and the total
            aziende->movePrevious();
            if (p.currentY() + righe * p.textHeight() > limite) {
                piedeAttivita(stato, x, opzioni.domanda);
                testataAttivita(stato, corso, x);
            }
        }
        ore += CampoInNumero(aziende->field(u"SommaOre"));
        stampaCommittentiDaX(x + 10,
                             inizioRigaCommittente(*aziende) +
                                 RiempiInTesta(ValoreInStringa(aziende->field(u"SommaOre")), 5, QStringLiteral(" ")) +
                                 QStringLiteral("    - ") +
                                 RiempiInTesta(ValoreInStringa(aziende->field(u"NumAllNonUditori")), 3,
                                               QStringLiteral(" ")) +
                                 QStringLiteral("     - E.") + costoCommittente(*aziende));
    }
    p.print(QStringLiteral("                                                        -----"));
    stampaCommittentiDaX(x + 10, QStringLiteral("                                                 Tot. - ") +
                                     RiempiInTesta(kl::CStr(kl::Variant(ore)), 5, QStringLiteral(" ")));
    piedeAttivita(stato, x, opzioni.domanda);
}

}  // namespace

void StampaSez5ARiepilogoCommittenti(R1PageState& stato, int x, const OpzioniRiepilogoCommittenti& opzioni) {
    const QString soloAccorpati =
        g_StrutturaProgetto == QLatin1String("S") ? QStringLiteral(" AND ProgrAccorp <> 0") : QString();
    const QString pratica = opzioni.attivita ? QStringLiteral("IdAttivita = ") + QString::number(*opzioni.attivita)
                            : opzioni.chiavePratica
                                ? QStringLiteral(
                                      "GrupOpe = %1 AND Operatore = %2 AND AnnGest = %3 AND CodDiret = %4 "
                                      "AND NumPratica = %5 AND NumDetermina = %6")
                                      .arg(sqlTesto(g_GrupOpe))
                                      .arg(g_Operatore)
                                      .arg(sqlTesto(g_AnnGest))
                                      .arg(g_CodDiret)
                                      .arg(sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina))
                                : QStringLiteral("NumPratica = ") + sqlTesto(g_NumPratica);
    auto corsi =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM Corsi WHERE Rendicontato = 'S' AND ") + pratica +
                                       soloAccorpati + QStringLiteral(" ORDER BY ProgrAttivita, ProgrAccorp"));
    for (; !corsi->eof(); corsi->moveNext()) paginaAttivita(stato, *corsi, x, opzioni);
}

void StSez5Committenti(const R1PageState& stato, qint32 idAttivita) {
    if (!AttivitaGestisceCommittenti(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)), idAttivita)) return;
    auto aziende = apriCommittenti(idAttivita, false);
    const double x = stato.OffsetX + 10;
    stampaCommittentiDaX(x, QString());
    stampaCommittentiDaX(x, QStringLiteral(
                                "Committente                     -       Totale ore allievi   -  Totale costo"));
    stampaCommittentiDaX(x, QString());
    for (; !aziende->eof(); aziende->moveNext()) {
        stampaCommittentiDaX(x, inizioRigaCommittente(*aziende) + ValoreInStringa(aziende->field(u"SommaOre")) +
                                    QStringLiteral("   - E.") + costoCommittente(*aziende));
    }
}
