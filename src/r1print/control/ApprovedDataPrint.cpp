#include "r1print/control/ApprovedDataPrint.h"

#include "core/ApprovedDataSummary.h"
#include "core/ClientCompanyPredicates.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/PrinterSetup.h"
#include "core/ProgramFolder.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "r1print/control/DirectPrintPage.h"

#include <QScopeGuard>

#include <vector>

namespace {

// The left edge of the page's rows (0.7 cm on the layout).
constexpr double kMargine = 396.9 + kScostamentoStampaX;

// A value in its plain form (numbers with the program's decimal comma, no
// grouping); Null as an empty text.
QString testo(const kl::Variant& valore) { return valore.isNull() ? QString() : kl::CStr(valore); }

QString importo(const kl::Variant& valore) { return kl::Format(valore, QStringLiteral("###,##0.00")); }

QString sep() { return QStringLiteral(" - "); }

// A row of the page at the left edge, under the previous one.
void riga(const QString& contenuto = QString()) {
    kl::Printer& p = kl::printer();
    p.setCurrentX(kMargine);
    p.print(contenuto);
}

// A row at a layout position (twips before the page offset).
void rigaA(double x, double y, const QString& contenuto) {
    kl::Printer& p = kl::printer();
    p.setCurrentX(x + kScostamentoStampaX);
    p.setCurrentY(y + kScostamentoStampaY);
    p.print(contenuto);
}

// The activities of the current dossier that are part of the final report,
// in the order of their pages.
std::unique_ptr<kl::Recordset> attivitaRendicontate() {
    return snapshotLocale(
        QStringLiteral("SELECT IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, DenCorso FROM Corsi "
                       "WHERE NumPratica = ") +
        sqlTesto(g_NumPratica) +
        QStringLiteral(" AND Rendicontato = 'S' ORDER BY ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest"));
}

QString descrizioneDirettiva() {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT Descrizione FROM Direttiva WHERE CodDiret = ") +
                       QString::number(g_CodDiret) + QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest));
    return rs->eof() ? QString() : testo(rs->field(0));
}

void stampaIntestazione(qint32 idAttivita) {
    kl::Printer& p = kl::printer();
    p.setFontSize(9);
    p.setFontBold(false);
    p.setFontBold(true);
    rigaA(1417.5, 4989.6, QStringLiteral("DATI APPROVATI IN ISTRUTTORIA: "));
    p.setCurrentX(1417.5 + kScostamentoStampaX);
    p.print(descrizioneDirettiva());
    p.setCurrentX(1417.5 + kScostamentoStampaX);
    p.print(QStringLiteral("anno gestione: ") + g_AnnGest);
    rigaA(396.9, 6577.2,
          QStringLiteral("Operatore: ") + g_GrupOpe + sep() + QString::number(g_Operatore) + sep() +
              g_DenominazioneOperatore);
    rigaA(396.9, 6860.7,
          QStringLiteral("Determina n.: ") + g_NumDetermina + QStringLiteral(" del: ") + g_DataDetermina +
              QStringLiteral(" Num.Pratica") + g_NumPratica);

    const auto rs = snapshotLocale(
        QStringLiteral("SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, DenCorso FROM Corsi WHERE IdAttivita = ") +
        QString::number(idAttivita));
    const QString corso = rs->eof() ? QString()
                                    : g_GrupOpe + sep() + QString::number(g_Operatore) + sep() + testo(rs->field(0)) +
                                          sep() + testo(rs->field(1)) + sep() + testo(rs->field(2)) + sep() +
                                          testo(rs->field(3)).left(50);
    p.setCurrentX(396.9 + kScostamentoStampaX);
    p.setCurrentY(7427.7 + kScostamentoStampaY);
    p.printInLine(QStringLiteral("Corso:     "));
    p.setFontBold(false);
    p.print(corso);
}

void stampaSpese(qint32 idAttivita) {
    rigaA(396.9, 7994.7, QStringLiteral("Spese :"));
    const auto rs = snapshotLocale(SqlSpeseApprovateAttivita(idAttivita));
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant euro = rs->field(1);
        const QString parametro =
            euro.isNull() ? QString() : kl::CStr(kl::Variant(kl::roundHalfEven(kl::CDbl(euro), 5)));
        riga(testo(rs->field(0)) + QStringLiteral(" parametro ") + parametro + QStringLiteral(" v.a. ") +
             testo(rs->field(2)) + QStringLiteral(" Tot:(Euro) ") + testo(rs->field(3)));
    }
}

void stampaCommittenti(qint32 idAttivita) {
    riga(QStringLiteral("Committenti :"));
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT * FROM AziendeCorsi WHERE StatoAvanzamento = 18 AND IdAttivita = ") +
                       QString::number(idAttivita));
    for (; !rs->eof(); rs->moveNext()) {
        riga(testo(rs->field(QStringLiteral("AzGruppoOperatore"))) + sep() +
             testo(rs->field(QStringLiteral("AzCodOperatore"))) + sep() +
             testo(rs->field(QStringLiteral("AzCompSubCodice"))) + sep() +
             testo(rs->field(QStringLiteral("AzCompDenominazione"))).left(40) + QStringLiteral(" - Dim: ") +
             testo(rs->field(QStringLiteral("Dimensioni"))) + QStringLiteral(" - Allievi: ") +
             testo(rs->field(QStringLiteral("NumAllievi"))));
        riga(QStringLiteral("Contrib. Pubblico Max (Euro) ") + importo(rs->field(QStringLiteral("ContribPubblico"))) +
             QStringLiteral(" Quota Privata ") + importo(rs->field(QStringLiteral("ContribPrivato"))) +
             QStringLiteral(" Perc. Min. = ") + importo(rs->field(QStringLiteral("PercMinPrivato"))) +
             QStringLiteral("%"));
        riga();
    }
}

void stampaCaratteristiche(qint32 idAttivita) {
    riga();
    riga(QStringLiteral("Caratteristiche:"));
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT Descrizione FROM Caratteristiche WHERE RispostaValidata = 'S' AND IdAttivita = ") +
        QString::number(idAttivita));
    for (; !rs->eof(); rs->moveNext())
        riga(RiempiInCoda(testo(rs->field(0)).left(60), 60, QStringLiteral(" ")) + QStringLiteral("   (S)"));
}

void stampaPiede() {
    kl::Printer& p = kl::printer();
    p.setFontUnderline(false);
    p.setFontBold(false);
    const QString versione = QStringLiteral("(") + g_Versione + QStringLiteral(")");
    p.setCurrentX(p.scaleWidth() - p.textWidth(versione));
    p.setCurrentY(15989.4 + kScostamentoStampaY);
    p.print(versione);
}

// The detail's print, once its question is answered: the printer chosen
// then, its file named after it, "Stampa effettuata." when it is written.
CorsaDiStampa corsaDettaglio() {
    return {.titolo = QStringLiteral("Stampa dettaglio attività"),
            .nomeStampa = QStringLiteral("Dettaglio attività approvate"),
            .avvisaFine = true};
}

}  // namespace

void StampaDatiApprovati(qint32 IdAttivita) {
    StampaDocumento([IdAttivita] {
        kl::printer().setFontName(QStringLiteral("Courier New"));
        StampaDataOdierna();
        StampaLoghiEnti(LogoProvinciaStampa(g_ProvPratica), 396.9, 2551.5);
        stampaIntestazione(IdAttivita);
        stampaSpese(IdAttivita);
        riga();
        if (AttivitaGestisceCommittenti(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)), IdAttivita))
            stampaCommittenti(IdAttivita);
        stampaCaratteristiche(IdAttivita);
        stampaPiede();
    });
}

void StampaDettaglioAttivitaApprovate(AttesaStampa& finestra) {
    const QString crlf = QStringLiteral("\r\n");
    QString elenco;
    {
        const auto rs = attivitaRendicontate();
        for (; !rs->eof(); rs->moveNext()) {
            elenco += testo(rs->field(0)) + sep() + testo(rs->field(1)) + sep() + testo(rs->field(2)) + sep() +
                      testo(rs->field(3)) + sep() + testo(rs->field(4)) + sep() + testo(rs->field(5)).left(40) + crlf;
        }
    }
    if (elenco.isEmpty()) {
        kl::MsgBox(QStringLiteral("Nessuna attività rendicontata, effettuare le stampe dalle sezioni 'Spese ad "
                                  "istruttoria' di 'Dichiarazione costi' o 'Consuntivi'."),
                   kl::vbOKOnly);
        return;
    }
    const QString domanda =
        QStringLiteral("Confermando l'operazione verrà effettuata la stampa del dettaglio ") + crlf +
        QStringLiteral("delle spese approvate ad istruttoria per le seguenti attività:") + crlf + elenco + crlf +
        QStringLiteral(
            "(la stampa del dettaglio per la singola attività è realizzabile dalle sezioni Spese ad "
            "Istruttoria di 'Dichiarazione Costi' e 'Consuntivi'.)") +
        crlf + QStringLiteral("Procedere?");
    if (kl::MsgBox(domanda, kl::vbYesNo, QStringLiteral("Stampa dettaglio attività")) != kl::Answer::Yes) return;

    EseguiStampa(corsaDettaglio(), [&finestra] {
        finestra.Clessidra(true);
        finestra.PannelloAttesa(true);
        const auto ripristina = qScopeGuard([&finestra] {
            finestra.Clessidra(false);
            finestra.PannelloAttesa(false);
        });
        std::vector<qint32> attivita;
        {
            const auto rs = attivitaRendicontate();
            for (; !rs->eof(); rs->moveNext()) attivita.push_back(kl::CLng(rs->field(0)));
        }
        for (const qint32 id : attivita) StampaDatiApprovati(id);
    });
}

void StampaDettaglioAttivitaSelezionata(qint32 IdAttivita, AttesaStampa& finestra, bool testoInDebug) {
    const QString domanda =
        QStringLiteral(
            "Confermando l'operazione verrà effettuata la stampa del dettaglio delle spese approvate "
            "ad istruttoria per l'attività selezionata.") +
        QStringLiteral("\r\nProcedere?");
    if (kl::MsgBox(domanda, kl::vbYesNo, QStringLiteral("Stampa dettaglio attività")) != kl::Answer::Yes) return;

    if (!testoInDebug || g_ModoEsecuzione != QLatin1String("DEBUG")) {
        EseguiStampa(corsaDettaglio(), [IdAttivita, &finestra] {
            finestra.Clessidra(true);
            const auto ripristina = qScopeGuard([&finestra] { finestra.Clessidra(false); });
            StampaDatiApprovati(IdAttivita);
        });
        return;
    }
    finestra.Clessidra(true);
    const auto ripristina = qScopeGuard([&finestra] { finestra.Clessidra(false); });
    kl::MsgBox(QStringLiteral("Debug: la stampa avviene sul file ") + kl::programFolder() +
                   QStringLiteral("\\DebugSTdettaglioAtt18"),
               kl::vbOKOnly);
    kl::TextFileWriter file(kl::inProgramFolder(QStringLiteral("DebugSTdettaglioAtt18.txt")));
    ScriviDatiApprovati(IdAttivita, file);
    file.close();
}
