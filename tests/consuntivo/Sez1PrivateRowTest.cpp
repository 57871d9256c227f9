#include "../core/DossierFixture.h"
#include "StatementRows.h"

#include "consuntivo/Sez1PrivateRow.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"

namespace {

using namespace kl::test::fixture;
using kl::Variant;

// The principal course's statements by macro-item: 11-1 direct costs,
// 12-1 indirect costs, 17-1 the private row (group 17 the one private
// group). Approved: public 47500 euro in all, the private item 17-1 2000
// euro for 12 trainees. No flat-rate CIF quote share unless a test adds it.
class Sez1PrivateRowTest : public DossierFixture {
protected:
    void prepara(bool quotaForfait = false) {
        build();
        if (!quotaForfait)
            sqlReceipts("DELETE FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND AnnualitaCIF = '0000'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 12 WHERE Cod_Gruppo = 17");
        for (const char* tabella : {"Consuntivi_Provvi", "Riconosciuti_Provvi"})
            for (const char* riga : {"11, 1, 1000", "12, 1, 500", "17, 1, 42"})
                sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES "
                                   "(1001, %2)")
                        .arg(QLatin1String(tabella), QLatin1String(riga)));
    }
    QStringList privata(const char* tabella) {
        return righeTesto(QStringLiteral("SELECT Totale_Spesa_Euro, Totale_Spesa FROM %1 WHERE "
                                         "Cod_Gruppo_M = 17")
                              .arg(QLatin1String(tabella)));
    }
};

// The consuntivo by the first private approved item: 99 the approved
// amount, 14 by the trainees typed, 15 in proportion to the stated public
// costs (0 while one is empty); another code writes nothing.
TEST_F(Sez1PrivateRowTest, ConsuntivoByCountingCode) {
    prepara();
    const struct {
        Variant codice;
        int allievi;
        const char* nulla;  // a statement run first
        bool scritto;
        const char* riga;
    } casi[] = {
        {Variant(99), 0, "", true, "2000|3872540"},
        {Variant(14), 3, "", true, "500|968135"},
        {Variant(14), 0, "", true, "0|0"},
        {Variant(15), 0, "", true, "63.16|122295"},
        {Variant(15), 0, "UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = Null WHERE Cod_Gruppo_M = 12", true, "0|0"},
        {Variant(7), 0, "UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = 1, Totale_Spesa = 2 WHERE Cod_Gruppo_M = 17",
         false, "1|2"},
        {Variant::null(), 0, "", false, "1|2"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        if (*c.nulla) sql(QString::fromLatin1(c.nulla));
        EXPECT_EQ(CalcolaContributoPrivatoConsuntivo(kCorso, c.codice, c.allievi), c.scritto);
        EXPECT_EQ(privata("Consuntivi_Provvi"), QStringList{QString::fromLatin1(c.riga)});
    }
}

// A zero divisor computes no amount: the row is emptied with a message
// naming the activity and the item.
TEST_F(Sez1PrivateRowTest, ZeroDivisorEmptiesThePrivateRowWithAMessage) {
    prepara();
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0 WHERE Cod_Gruppo = 17");
    dialogs
        .expectMessageContaining("Il contributo privato dell'attività 1001 non può essere calcolato per la voce 17-1")
        .withTitle("CONTRIBUTO PRIVATO");
    EXPECT_TRUE(CalcolaContributoPrivatoConsuntivo(kCorso, Variant(14), 3));
    EXPECT_EQ(privata("Consuntivi_Provvi"), QStringList{"<null>|<null>"});

    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = Null WHERE Cod_Gruppo <> 17");
    dialogs.expectMessageContaining("non ci sono importi pubblici approvati").withTitle("CONTRIBUTO PRIVATO");
    const ContributoRiconosciuto r = CalcolaContributoPrivatoRiconosciuto(kCorso, Variant(15), 0, Variant(900), false);
    EXPECT_TRUE(r.scritto);
    EXPECT_TRUE(r.rideterminato.isNull());
    EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{"<null>|<null>"});
}

// The recognised amount under flat-rate CIF: trainees' share net of the
// 1.2 divisor, raised again when the flat-rate quote share exists.
TEST_F(Sez1PrivateRowTest, RecognisedByTraineesNetOfFlatRateCif) {
    prepara();
    sql("UPDATE Corsi_Spese_Approvate SET Cod_Spesa = 3, TotEuro = 1000 WHERE Cod_Gruppo = 17");
    ContributoRiconosciuto r = CalcolaContributoPrivatoRiconosciuto(kCorso, Variant(14), 3, Variant::null(), true);
    EXPECT_DOUBLE_EQ(kl::CDbl(r.rideterminato), 208.33);
    EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{"208.33|403383"});

    sql("UPDATE Corsi_Spese_Approvate SET Cod_Spesa = 1 WHERE Cod_Gruppo = 17");
    r = CalcolaContributoPrivatoRiconosciuto(kCorso, Variant(99), 0, Variant::null(), false);
    EXPECT_DOUBLE_EQ(kl::CDbl(r.rideterminato), 1000);
    EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{"1000|1936270"});

    r = CalcolaContributoPrivatoRiconosciuto(kCorso, Variant(7), 0, Variant::null(), false);
    EXPECT_DOUBLE_EQ(kl::CDbl(r.rideterminato), 0);
    EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{"0|0"}) << "another code gives 0";
}

TEST_F(Sez1PrivateRowTest, RecognisedWithTheFlatRateQuoteShare) {
    dossier.addFlatRateCifShare(kCorso, 20);
    prepara(true);
    sql("UPDATE Corsi_Spese_Approvate SET Cod_Spesa = 3, TotEuro = 1000 WHERE Cod_Gruppo = 17");
    const ContributoRiconosciuto r =
        CalcolaContributoPrivatoRiconosciuto(kCorso, Variant(14), 3, Variant::null(), true);
    EXPECT_DOUBLE_EQ(kl::CDbl(r.rideterminato), 208.33);
    EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{"250|484068"});
}

// Code 15: the recognised share from the public statement, the rideterminato
// share from the public rideterminato total (to whole euro under flat-rate
// CIF); the items 17-3 and 17-4 go by trainees whatever the code; an empty
// rideterminato total computes nothing.
TEST_F(Sez1PrivateRowTest, RecognisedInProportionToThePublicCosts) {
    prepara();
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, Allievi_Valore, "
        "TotEuro) VALUES (1001, 17, 3, 18, 10, 100)");
    ContributoRiconosciuto r = CalcolaContributoPrivatoRiconosciuto(kCorso, Variant(15), 5, Variant(4750), false);
    // 17-1: R = Round(1500 / 47500 x 2000, 2) = 63.16, D = Round(4750 / 47500 x 2000, 2) = 200; 17-3: K = 50.
    EXPECT_DOUBLE_EQ(kl::CDbl(r.rideterminato), 250);
    EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{"113.16|219108"});

    r = CalcolaContributoPrivatoRiconosciuto(kCorso, Variant(15), 5, Variant(4749.99), true);
    // D = Round(4749.99 x 2000 / 47500, 0) = 200, K = Round(50 / 1.2, 2) = 41.67.
    EXPECT_DOUBLE_EQ(kl::CDbl(r.rideterminato), 241.67);

    dialogs.expectMessageContaining("il totale rideterminato pubblico non è determinato");
    r = CalcolaContributoPrivatoRiconosciuto(kCorso, Variant(15), 5, Variant::null(), false);
    EXPECT_TRUE(r.rideterminato.isNull());
    EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{"<null>|<null>"});
}

// Item 17-1 under code 14 is told as an anomaly and computed by trainees.
TEST_F(Sez1PrivateRowTest, Item17_1UnderCode14IsAnAnomaly) {
    prepara();
    dialogs
        .expectMessage(
            "Il codice conteggio del Contributo Privato per la spesa 17-1 non è corretto.\r\n"
            "Non può essere garantito il corretto funzionamento dell'applicativo.")
        .withTitle("Anomalia nei dati del Corso");
    const ContributoRiconosciuto r =
        CalcolaContributoPrivatoRiconosciuto(kCorso, Variant(14), 6, Variant::null(), false);
    EXPECT_DOUBLE_EQ(kl::CDbl(r.rideterminato), 1000);
}

// The P-layout window's recognised contribution over the counting codes:
// 99 the approved amount, 14 by trainees (17-1 has no parameter: 0, after
// the anomaly's message; "DEBUG" counts it by 15 silently), 15 in
// proportion to the recognised public costs (nothing while one is empty),
// another code nothing; the row is written every time.
TEST_F(Sez1PrivateRowTest, RecognisedPByCountingCode) {
    prepara();
    const QString anomalia =
        "Il tipo conteggio per la spesa 17-1 non è corretto.\r\nE' possibile provare a riscaricare la pratica.\r\n"
        "Se il problema persiste contattare l'assistenza tecnica ripostando questo messaggio";
    const struct {
        Variant codice;
        const char* riga;
        const char* prima;  // a statement run first
        const char* comando;
        bool messaggio;
    } casi[] = {
        {Variant(99), "2000|3872540", "", "", false},
        {Variant(14), "0|0", "", "", true},
        {Variant(14), "63.16|122295", "", "DEBUG", false},
        {Variant(15), "63.16|122295", "", "", false},
        {Variant(7), "0|0", "", "", false},
        {Variant::null(), "0|0", "", "", false},
        {Variant(15), "0|0", "UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = Null WHERE Cod_Gruppo_M = 12", "",
         false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 42, Totale_Spesa = 1 WHERE Cod_Gruppo_M = 17");
        if (*c.prima) sql(QString::fromLatin1(c.prima));
        kl::setRawCommandLine(QString::fromLatin1(c.comando));
        if (c.messaggio)
            dialogs.expectMessage(anomalia)
                .withTitle("Controllo Tipo Conteggio Privato")
                .withIcon(kl::Icon::Information);
        EXPECT_TRUE(CalcolaContributoPrivatoRiconosciutoP(kCorso, c.codice, 0, 0));
        dialogs.verify();
        EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{QString::fromLatin1(c.riga)});
    }
    kl::setRawCommandLine(QString());
}

// Items 17-3 and 17-4 always by their own parameter, whatever the code; a
// parameter of 0 adds nothing. A zero divisor, or no private row, writes
// nothing after a message naming what is missing.
TEST_F(Sez1PrivateRowTest, RecognisedPParametersAndMissingDivisors) {
    prepara();
    sql("UPDATE Corsi_Spese_Approvate SET Cod_Spesa = 3, TotEuro = 2000, Allievi_Valore = 10 WHERE Cod_Gruppo = 17");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, Allievi_Valore, "
        "TotEuro) VALUES (1001, 17, 4, 18, 8, 300)");
    for (const Variant& codice : {Variant(99), Variant(15)}) {
        EXPECT_TRUE(CalcolaContributoPrivatoRiconosciutoP(kCorso, codice, 5, 0));
        EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{"1000|1936270"});
    }
    EXPECT_TRUE(CalcolaContributoPrivatoRiconosciutoP(kCorso, Variant(99), 5, 4));
    EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{"1150|2226710"});

    const QString invariato = "\r\nL'importo del contributo privato non è stato aggiornato.";
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0 WHERE Cod_Gruppo = 17 AND Cod_Spesa = 4");
    dialogs
        .expectMessage(
            "Il contributo privato dell'attività 1001 non può essere calcolato per la voce 17-4: il "
            "numero di allievi approvato è nullo o mancante." +
            invariato)
        .withTitle("CONTRIBUTO PRIVATO");
    EXPECT_FALSE(CalcolaContributoPrivatoRiconosciutoP(kCorso, Variant(99), 5, 0));
    dialogs.verify();
    EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{"1150|2226710"});

    // Code 15 on an item of its own, without a public approved amount.
    sql("DELETE FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 17 AND Cod_Spesa = 4");
    sql("UPDATE Corsi_Spese_Approvate SET Cod_Spesa = 2 WHERE Cod_Gruppo = 17");
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = Null WHERE Cod_Gruppo <> 17");
    dialogs
        .expectMessage(
            "Il contributo privato dell'attività 1001 non può essere calcolato per la voce 17-2: non ci "
            "sono importi pubblici approvati." +
            invariato)
        .withTitle("CONTRIBUTO PRIVATO");
    EXPECT_FALSE(CalcolaContributoPrivatoRiconosciutoP(kCorso, Variant(15), 5, 0));
    dialogs.verify();

    sql("DELETE FROM Riconosciuti_Provvi WHERE Cod_Gruppo_M = 17");
    const QStringList prima = righeTesto("SELECT * FROM Riconosciuti_Provvi ORDER BY Cod_Gruppo_M");
    dialogs
        .expectMessage(
            "Il contributo privato dell'attività 1001 non può essere calcolato: tra le spese "
            "riconosciute manca la macrovoce del contributo privato." +
            invariato)
        .withTitle("CONTRIBUTO PRIVATO");
    EXPECT_FALSE(CalcolaContributoPrivatoRiconosciutoP(kCorso, Variant(99), 5, 0));
    dialogs.verify();
    EXPECT_EQ(righeTesto("SELECT * FROM Riconosciuti_Provvi ORDER BY Cod_Gruppo_M"), prima);
}

// The older window's recognised contribution over the counting codes: 99
// the approved amount, 14 by the one trainee parameter whatever the item
// (17-1 told as an anomaly first; "DEBUG" says it counts it by 15, and
// does), 15 in proportion to the recognised public costs (an empty one
// counting 0), another code nothing.
TEST_F(Sez1PrivateRowTest, RecognisedOLDByCountingCode) {
    prepara();
    const QString anomalia =
        "Il codice conteggio del Contributo Privato per la spesa 17-1 non è corretto.\r\nNon può essere garantito il "
        "corretto funzionamento dell'applicativo.";
    const struct {
        Variant codice;
        int allievi;
        const char* prima;  // a statement run first
        const char* comando;
        const char* riga;
    } casi[] = {
        {Variant(99), 0, "", "", "2000|3872540"},
        {Variant(14), 6, "", "", "1000|1936270"},
        {Variant(14), 0, "", "", "0|0"},
        {Variant(14), 6, "", "DEBUG", "63.16|122295"},
        {Variant(15), 0, "", "", "63.16|122295"},
        {Variant(15), 0, "UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = Null WHERE Cod_Gruppo_M = 12", "",
         "42.11|81536"},
        {Variant(7), 6, "", "", "0|0"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 500 WHERE Cod_Gruppo_M = 12");
        sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 42, Totale_Spesa = 1 WHERE Cod_Gruppo_M = 17");
        if (*c.prima) sql(QString::fromLatin1(c.prima));
        kl::setRawCommandLine(QString::fromLatin1(c.comando));
        if (kl::CLng(c.codice) == 14) {
            dialogs.expectMessage(anomalia).withTitle("Anomalia nei dati del Corso").withIcon(kl::Icon::Information);
            if (*c.comando) dialogs.expectMessage("Sono in DEBUG lo forso a 15.").withIcon(kl::Icon::None);
        }
        EXPECT_TRUE(CalcolaContributoPrivatoRiconosciutoOLD(kCorso, c.codice, c.allievi));
        dialogs.verify();
        EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{QString::fromLatin1(c.riga)});
    }
    kl::setRawCommandLine(QString());

    // Item 17-3 always by trainees, added to 17-1's own share.
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, Allievi_Valore, "
        "TotEuro) VALUES (1001, 17, 3, 18, 10, 300)");
    EXPECT_TRUE(CalcolaContributoPrivatoRiconosciutoOLD(kCorso, Variant(99), 5));
    EXPECT_EQ(privata("Riconosciuti_Provvi"), QStringList{"2150|4162980"});
}

// What the older window's calculation cannot divide by, an empty code or
// no private row: a message naming the activity and the item, and the
// private row as it was.
TEST_F(Sez1PrivateRowTest, RecognisedOLDRefusals) {
    prepara();
    const QString invariato = "\r\nL'importo del contributo privato non è stato aggiornato.";
    const QString voce = "Il contributo privato dell'attività 1001 non può essere calcolato per la voce 17-1: ";
    const struct {
        const char* caso;
        Variant codice;
        const char* prima;
        QString messaggio;
    } casi[] = {
        {"no code", Variant::null(), "", voce + "il codice di conteggio del contributo privato non è indicato."},
        {"no trainees approved", Variant(14),
         "UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0 WHERE Cod_Gruppo = 17",
         voce + "il numero di allievi approvato è nullo o mancante."},
        {"no public amount approved", Variant(15),
         "UPDATE Centri_di_Costo SET Concorre_Fonti = Null WHERE Cod_Gruppo <> 17",
         voce + "non ci sono importi pubblici approvati."},
        {"no private row", Variant(99), "DELETE FROM Riconosciuti_Provvi WHERE Cod_Gruppo_M = 17",
         "Il contributo privato dell'attività 1001 non può essere calcolato: tra le spese riconosciute manca la "
         "macrovoce del contributo privato."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        if (*c.prima) sql(QString::fromLatin1(c.prima));
        const QStringList prima = righeTesto("SELECT * FROM Riconosciuti_Provvi ORDER BY Cod_Gruppo_M");
        if (kl::CLng(c.codice.isNull() ? Variant(0) : c.codice) == 14)
            dialogs.expectMessageContaining("Il codice conteggio del Contributo Privato per la spesa 17-1");
        dialogs.expectMessage(c.messaggio + invariato).withTitle("CONTRIBUTO PRIVATO");
        EXPECT_FALSE(CalcolaContributoPrivatoRiconosciutoOLD(kCorso, c.codice, 6));
        dialogs.verify();
        EXPECT_EQ(righeTesto("SELECT * FROM Riconosciuti_Provvi ORDER BY Cod_Gruppo_M"), prima);
    }
}

}  // namespace
