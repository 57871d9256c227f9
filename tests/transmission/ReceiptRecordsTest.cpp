#include "DpsFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/base/VbConvert.h"
#include "transmission/DeclarationFile.h"
#include "transmission/ReceiptRecords.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

#include <QRegularExpression>

namespace {

using namespace kl::test::fixture;

// The fixture's receipts: a teaching invoice (shares on the course and the
// merged course), a tutoring invoice, a credit note, the seat's rent (a CIF
// receipt charged to the seat) and the flat-rate CIF share "000000".
class ReceiptRecordsTest : public DpsFixture {
protected:
    void prepara() {
        dossier.addReceipt({.progr = kGiustifCif,
                            .annualita = kAnnualitaForfait,
                            .descrizione = "CIF a forfait",
                            .data = QDate(2009, 6, 30),
                            .costoIndiretto = "S"});
        dossier.addReceipt({.progr = QStringLiteral("000005"),
                            .descrizione = QStringLiteral("Pasti #1\r\nmensa à"),
                            .numFattura = QStringLiteral("7"),
                            .data = QDate(2009, 4, 2),
                            .dataQuietanza = QDate(2009, 4, 3),
                            .imponibileEuro = 1234.565});
        dossier.addQuoteShare(QStringLiteral("000005"), kAnnualitaNormale, kCorso, QStringLiteral("b"), 3, 0.5, 100);
        dossier.addSeatShare(kGiustifNotaCredito, kAnnualitaCifSede, QStringLiteral("e"), 2, -100);
        apri();
        g_RegimeContabile = QStringLiteral("ORDINARIO");
        g_NumInstall = QStringLiteral("0001");
        g_ProgressivoInvioDPS = QStringLiteral("1");
        g_TestoTrasmissione.clear();
    }
    void vx(const QString& sql) { g_dbVX7310->execute(sql, kl::FailOnError); }
    QStringList righe(const QString& lettera) const {
        return g_TestoTrasmissione.split(QStringLiteral("\r\n"))
            .filter(QRegularExpression(QStringLiteral("^#") + lettera + QStringLiteral("#,")));
    }
    TempFolder uscita;
};

TEST_F(ReceiptRecordsTest, DeclarationReceiptAndShareRecords) {
    prepara();
    // The credit note refers to the teaching invoice and is not paid.
    vx(QStringLiteral(
        "UPDATE ElencoGiustif SET NumFatturaAcc = '12/2009', DataFatturaAcc = #3/31/2009#, "
        "CodFiscFatturaAcc = 'BNCLRA75D41L219Y', DataQuietanza = Null WHERE ProgrGiustificativo = '000003'"));
    FileTrasmissioneAperto file(uscita.filePath(QStringLiteral("f.txt")));
    ScriviRecordGiustificativi(QStringLiteral("D"), QStringLiteral("2009"), QStringLiteral("1"), 0);
    ScriviRecordQuoteParte(QStringLiteral("E"), QStringLiteral("2009"), QStringLiteral("1"), 0);
    ScriviRecordQuoteSede(0);
    ScriviRecordQuoteSedeTipo4(0);
    const QString coda = QStringLiteral("#E#,#01#,##,#2009/1234#,#2009#,#1#,#1#,");
    EXPECT_EQ(righe(QStringLiteral("D")),
              (QStringList{QStringLiteral(
                               "#D#,#A#,#417#,#000001#,#1#,#12/2009#,#Docenza modulo di cucina#,#20090331#,#Bianchi "
                               "Laura#,#BNCLRA75D41L219Y#,#20090415#,#2500.00#,#0.00#,#0.00#,#2500.00#,") +
                               coda + QStringLiteral("##,##,##,#N#,#N#,##,#0001#"),
                           QStringLiteral(
                               "#D#,#A#,#417#,#000002#,#2#,#3/2009#,#Tutoraggio d'aula marzo 2009#,#20090331#,#Verdi "
                               "Paolo#,#VRDPLA80A01L219Z#,#20090420#,#600.00#,#0.00#,#0.00#,#600.00#,") +
                               coda + QStringLiteral("##,##,##,#N#,#N#,##,#0001#"),
                           // The unpaid credit note of the teaching invoice: no payment date.
                           QStringLiteral(
                               "#D#,#A#,#417#,#000003#,#4#,#12/2009-NC#,#Storno parziale fattura 12/2009#,#20090430#,"
                               "#Bianchi Laura#,#BNCLRA75D41L219Y#,##,#100.00#,#0.00#,#0.00#,#100.00#,") +
                               coda + QStringLiteral("#12/2009#,#20090331#,#BNCLRA75D41L219Y#,#N#,#N#,##,#0001#"),
                           // The seat's CIF receipt, through its seat share.
                           QStringLiteral(
                               "#D#,#A#,#417#,#000004#,#1#,#45/2009#,#Affitto locali della sede, aprile 2009#,"
                               "#20090401#,#Immobiliare Po s.r.l.#,#01234567890#,#20090405#,#1000.00#,#200.00#,"
                               "#0.00#,#1200.00#,") +
                               coda + QStringLiteral("##,##,##,#S#,#N#,##,#0001#"),
                           QStringLiteral(
                               "#D#,#A#,#417#,#000005#,#1#,#7#,#Pasti sharp1  mensa à#,#20090402#,##,##,#20090403#,"
                               "#1234.57#,#0.00#,#0.00#,#1234.57#,") +
                               coda + QStringLiteral("##,##,##,#N#,#N#,##,#0001#")}));
    const QString periodo = QStringLiteral("#E#,#2009/1234#,#2009#,#1#,#0#,#0#,");
    EXPECT_EQ(righe(QStringLiteral("E")),
              (QStringList{QStringLiteral("#E#,#A#,#417#,#000001#,#1001#,#A#,#417#,#1#,#2009#,#0#,#2009#,#b#,#1#,"
                                          "#2000.00#,") +
                               periodo + QStringLiteral("#ORDINARIO#,#9999#,#1#,#N#,#0001#"),
                           QStringLiteral("#E#,#A#,#417#,#000001#,#1002#,#A#,#417#,#1#,#2009#,#1#,#2009#,#b#,#1#,"
                                          "#500.00#,") +
                               periodo + QStringLiteral("#ORDINARIO#,#9999#,#1#,#N#,#0001#"),
                           QStringLiteral("#E#,#A#,#417#,#000002#,#1001#,#A#,#417#,#1#,#2009#,#0#,#2009#,#b#,#2#,"
                                          "#600.00#,") +
                               periodo + QStringLiteral("#ORDINARIO#,#9999#,#1#,#N#,#0001#"),
                           QStringLiteral("#E#,#A#,#417#,#000005#,#1001#,#A#,#417#,#1#,#2009#,#0#,#2009#,#b#,#3#,"
                                          "#0.50#,") +
                               periodo + QStringLiteral("#ORDINARIO#,#9999#,#1#,#N#,#0001#"),
                           // The flat-rate CIF share: no accounting regime.
                           QStringLiteral("#E#,#A#,#417#,#000000#,#1001#,#A#,#417#,#1#,#2009#,#0#,#2009#,#e#,#31#,"
                                          "#1500.00#,") +
                               periodo + QStringLiteral("#0000#,#1#,#N#,#0001#")}));
    // Seat shares of other receipts first, then of credit notes.
    EXPECT_EQ(righe(QStringLiteral("O")),
              (QStringList{QStringLiteral("#O#,#A#,#417#,#000004#,#e#,#1#,#1200.00#,#E#,#ORDINARIO#,#2009#,#2009/1234#,"
                                          "#2009#,#0#,#0001#"),
                           QStringLiteral("#O#,#A#,#417#,#000003#,#e#,#2#,#-100.00#,#E#,#ORDINARIO#,#2009#,#2009/1234#,"
                                          "#2009#,#0#,#0001#")}));
}

// The final-report form at riconosciuto: no period fields, the stage
// before the installation number, recognised amount, documents count and
// stamped flag from the database; a Null amount gives an empty field.
TEST_F(ReceiptRecordsTest, FinalReportFormAtStage60) {
    prepara();
    vx(QStringLiteral("UPDATE ElencoGiustif SET DocumentoVidimato = True WHERE ProgrGiustificativo = '000001'"));
    vx(
        QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 1900, TotDocumentiCif = Null WHERE "
                       "ProgrGiustificativo = '000001' AND IdAttivita = 1001"));
    vx(QStringLiteral("UPDATE GiustifCorsi SET QuotaParteEuro = Null WHERE ProgrGiustificativo = '000005'"));
    FileTrasmissioneAperto file(uscita.filePath(QStringLiteral("r1.txt")));
    ScriviRecordGiustificativi(QStringLiteral("M"), QString(), QString(), 60);
    ScriviRecordQuoteParte(QStringLiteral("N"), QString(), QString(), 60);
    EXPECT_EQ(righe(QStringLiteral("M")).front(),
              QStringLiteral("#M#,#A#,#417#,#000001#,#1#,#12/2009#,#Docenza modulo di cucina#,#20090331#,#Bianchi "
                             "Laura#,#BNCLRA75D41L219Y#,#20090415#,#2500.00#,#0.00#,#0.00#,#2500.00#,#E#,#01#,##,"
                             "#2009/1234#,#1#,##,##,##,#N#,#S#,##,#60#,#0001#"));
    EXPECT_EQ(righe(QStringLiteral("N")).front(),
              QStringLiteral("#N#,#A#,#417#,#000001#,#1001#,#A#,#417#,#1#,#2009#,#0#,#2009#,#b#,#1#,#2000.00#,#E#,"
                             "#2009/1234#,#1900.00#,#0#,#ORDINARIO#,#9999#,#1#,#N#,#60#,#0001#"));
    EXPECT_TRUE(righe(QStringLiteral("N"))
                    .filter(QStringLiteral("#000005#"))
                    .front()
                    .contains(QStringLiteral("#,#b#,#3#,##,#E#,")));
}

// The receipts records in the whole declaration file, between the values
// and the companies; TempGiustifTX is left rebuilt in the receipts database.
TEST_F(ReceiptRecordsTest, DeclarationFileOrder) {
    prepara();
    g_NumInstall.clear();
    const QString nome = CreaFileDPS(2009, 1, kNumPratica);
    ASSERT_FALSE(nome.isEmpty());
    QString lettere;
    for (const QString& riga : g_TestoTrasmissione.split(QStringLiteral("\r\n")).mid(1))
        if (riga.size() > 1 && (lettere.isEmpty() || lettere.back() != riga.at(1))) lettere += riga.at(1);
    EXPECT_EQ(lettere, QStringLiteral("ZWADEOZ"));
    EXPECT_EQ(g_RegimeContabile, QStringLiteral("ORDINARIO"));
    // Four paid receipts with shares and the two receipts of seat shares.
    EXPECT_EQ(kl::CStr(g_dbVX7310
                           ->openRecordset(QStringLiteral("SELECT Count(*) AS N FROM TempGiustifTX"),
                                           kl::RecordsetType::Snapshot)
                           ->field(u"N")),
              QStringLiteral("6"));
}

}  // namespace
