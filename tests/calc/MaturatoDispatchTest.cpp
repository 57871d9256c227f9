#include "calc/MaturatoDispatch.h"

#include "CalcFixture.h"
#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "platform/base/EndProgram.h"
#include "support/StructureStopMessage.h"

#include <functional>
#include <optional>

namespace {

// What one counting code of group 30 gives for course 3001 in period 1 of
// 2009 (Euro 10; Val_Att 12, Ore 30, 200 hours; merged courses 5 x 8 in
// 100 hours and 3 x 4 in 50 hours; approved hours 40, 20 and 10; TotEuro
// 1000, 300 and 200), by calculator family, without and with the merged
// courses; and, for the calculator with trainees and hours given (12 and
// 100), its figure. An anomalous code shows its message and gives 0.
struct AttesoPerCodice {
    int spesa;
    QString codiceNelMessaggio;  // as the anomaly message quotes it
    bool anomalo;
    double proprio, accorpati;        // reference and work-copy calculators
    double proprio2, accorpati2;      // second calculator (approved hours for 10 and 13)
    std::optional<double> parametri;  // nullopt: anomaly message
};

const AttesoPerCodice kAttesi[] = {
    {1, "1", false, 24000, 30500, 24000, 30500, 12000},  // 10 x 12 x 200; 10 x (2400 + 500 + 150)
    {2, "2", false, 3600, 3600, 3600, 3600, std::nullopt},
    {3, "3", false, 3600, 3600, 3600, 3600, std::nullopt},
    {4, "4", false, 120, 200, 120, 200, 120},
    {5, "10", false, 3600, 4120, 4800, 6100, 12000},  // 10 x (360 + 40 + 12); 10 x (480 + 100 + 30)
    {6, "13", false, 300, 420, 400, 700, 1000},
    {7, "99", false, 1000, 1500, 1000, 1500, 1000},  // the stage-30 row of 3003 never counts
    {8, "14", false, 0, 0, 0, 0, std::nullopt},
    {9, "15", false, 0, 0, 0, 0, std::nullopt},
    {10, "77", true, 0, 0, 0, 0, std::nullopt},
    {11, "", true, 0, 0, 0, 0, std::nullopt},
};

enum class Esito { Zero, Proprio, Accorpati, TipoAnomalo, Fine };

// The decision by directive structure and activity type, shared by the
// dispatchers (the second one outside L2 directives with project operations).
struct Decisione {
    const char* struttura;
    const char* tipo;
    Esito esito;
};
const Decisione kDecisioni[] = {
    {"S", "I", Esito::Proprio},     {"S", "P", Esito::Zero},        {"S", "C", Esito::Proprio},
    {"S", "X", Esito::TipoAnomalo}, {"S", "i", Esito::TipoAnomalo}, {"N", "I", Esito::Proprio},
    {"N", "P", Esito::Accorpati},   {"N", "C", Esito::Accorpati},   {"N", "X", Esito::TipoAnomalo},
    {"N", "i", Esito::TipoAnomalo}, {"L2", "I", Esito::Fine},       {"L2", "C", Esito::Fine},
    {"", "I", Esito::Fine},         {"", "P", Esito::Fine},
};

enum class Dispatcher { PerTipo, Rideterminati, Provvi, Tipo2, Parametri };
const Dispatcher kDispatchers[] = {Dispatcher::PerTipo, Dispatcher::Rideterminati, Dispatcher::Provvi,
                                   Dispatcher::Tipo2, Dispatcher::Parametri};

const char* nome(Dispatcher d) {
    switch (d) {
    case Dispatcher::PerTipo: return "CalcolaMaturatoPerTipo";
    case Dispatcher::Rideterminati: return "CalcolaMaturatoPerTipoRideterminati";
    case Dispatcher::Provvi: return "CalcolaMaturatoPerTipoProvvi";
    case Dispatcher::Tipo2: return "CalcolaMaturatoPerTipo2";
    case Dispatcher::Parametri: return "CalcolaMaturatoPerTipoParametri";
    }
    return "";
}

double chiama(Dispatcher d, int id, int spesa, const QString& tipo) {
    switch (d) {
    case Dispatcher::PerTipo: return CalcolaMaturatoPerTipo(id, 2009, 1, 30, spesa, tipo);
    case Dispatcher::Rideterminati: return CalcolaMaturatoPerTipoRideterminati(id, 2009, 1, 30, spesa, tipo);
    case Dispatcher::Provvi: return CalcolaMaturatoPerTipoProvvi(id, 2009, 1, 30, spesa, tipo);
    case Dispatcher::Tipo2: return CalcolaMaturatoPerTipo2(id, 2009, 1, 30, spesa, tipo);
    case Dispatcher::Parametri: return CalcolaMaturatoPerTipoParametri(id, 12, 100, 30, spesa, tipo);
    }
    return -1;
}

QString messaggioTipo(const QString& tipo, bool conPunto) {
    return "ANOMALIA: tipo attività " + tipo +
           " non riconosciuto. Contattare il servizio di assistenza V.M.T. riportando questo messaggio" +
           (conPunto ? "." : "");
}

QString messaggioCodice(const QString& codice, int spesa) {
    return "ANOMALIA: codice conteggio " + codice + " sulla spesa 30." + QString::number(spesa) +
           " non riconosciuto. Contattare il servizio di assistenza V.M.T. riportando questo messaggio";
}

class MaturatoDispatchTest : public CalcFixture {};

// Every counting code x structure x activity type x dispatcher, on the
// course with merged courses.
TEST_F(MaturatoDispatchTest, EveryCodeStructureTypeAndDispatcher) {
    for (const Dispatcher d : kDispatchers) {
        for (const Decisione& decisione : kDecisioni) {
            for (const AttesoPerCodice& atteso : kAttesi) {
                SCOPED_TRACE(QStringLiteral("%1 struttura '%2' tipo '%3' codice '%4'")
                                 .arg(nome(d), decisione.struttura, decisione.tipo, atteso.codiceNelMessaggio)
                                 .toStdString());
                g_StrutturaProgetto = QString::fromLatin1(decisione.struttura);
                const QString tipo = QString::fromLatin1(decisione.tipo);
                const bool secondaVersione = d == Dispatcher::Tipo2;
                Esito esito = decisione.esito;
                if (d == Dispatcher::Parametri && esito == Esito::Accorpati) esito = Esito::Proprio;
                if (esito == Esito::Fine) {
                    expectStrutturaNonGestita(dialogs, secondaVersione);
                    EXPECT_THROW(chiama(d, kCorso, atteso.spesa, tipo), kl::ProgramEnded);
                    dialogs.verify();
                    continue;
                }
                double valore = 0;
                bool anomalia = false;
                if (esito == Esito::TipoAnomalo) {
                    dialogs.expectMessage(messaggioTipo(tipo, secondaVersione))
                        .withTitle("KL5500")
                        .withIcon(kl::Icon::Critical);
                } else if (esito != Esito::Zero) {
                    const bool conAccorpati = esito == Esito::Accorpati;
                    if (d == Dispatcher::Parametri) {
                        anomalia = !atteso.parametri.has_value();
                        valore = atteso.parametri.value_or(0);
                    } else {
                        anomalia = atteso.anomalo;
                        valore = secondaVersione ? (conAccorpati ? atteso.accorpati2 : atteso.proprio2)
                                                 : (conAccorpati ? atteso.accorpati : atteso.proprio);
                    }
                }
                if (anomalia)
                    dialogs.expectMessage(messaggioCodice(atteso.codiceNelMessaggio, atteso.spesa))
                        .withTitle("KL5500")
                        .withIcon(kl::Icon::Critical);
                EXPECT_DOUBLE_EQ(chiama(d, kCorso, atteso.spesa, tipo), valore);
                dialogs.verify();
            }
        }
    }
}

TEST_F(MaturatoDispatchTest, WithoutMergedCoursesTheMergedAndOwnMaturatoAgree) {
    corso(3004, "C", 0, 0, 200);
    for (const AttesoPerCodice& atteso : kAttesi) {
        if (atteso.anomalo) continue;
        approvata(3004, 30, atteso.spesa, 10, 1000, 40);
        dichiarata(3004, 2009, 1, 30, atteso.spesa, "12", "30");
        g_StrutturaProgetto = "N";
        const double conAccorpati = CalcolaMaturatoPerTipo(3004, 2009, 1, 30, atteso.spesa, "C");
        g_StrutturaProgetto = "S";
        EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo(3004, 2009, 1, 30, atteso.spesa, "C"), conAccorpati);
        EXPECT_DOUBLE_EQ(conAccorpati, atteso.proprio) << atteso.spesa;
    }
}

TEST_F(MaturatoDispatchTest, TheSecondDispatcherUnderAnL2DirectiveWithProjectOperations) {
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P' WHERE CodDiret = 60 AND AnnGest = "
        "'2009'");
    g_StrutturaProgetto = "N";
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo2(kCorso, 2009, 1, 30, 4, "P"), 0);
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo2(kCorso, 2009, 1, 30, 4, "C"), 200);
    dialogs.expectMessage(messaggioTipo("I", true)).withTitle("KL5500").withIcon(kl::Icon::Critical);
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo2(kCorso, 2009, 1, 30, 4, "I"), 0);
    // The other dispatchers ignore the L2 rule.
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo(kCorso, 2009, 1, 30, 4, "I"), 120);
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo(kCorso, 2009, 1, 30, 4, "P"), 200);
}

TEST_F(MaturatoDispatchTest, EmptyStoredValues) {
    sql("UPDATE Val_Att_e_Ore SET Ore = Null WHERE IdAttivita = 3001 AND Quadrimestre = 1");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = Null WHERE IdAttivita = 3001 AND Quadrimestre = 1");
    g_StrutturaProgetto = "S";
    // Code 2 counts an empty Ore as 0.
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo(kCorso, 2009, 1, 30, 2, "C"), 0);
    // Code 10: an empty product is a failure, shown by the dispatcher of the
    // final tables and then passed on, as the others pass it on; never a
    // 0 for the caller to write.
    dialogs.expectMessage(erroreIntrappolato(kl::err::InvalidUseOfNull, 3001, 30, 5)).withTitle(kl::applicationTitle());
    EXPECT_EQ(errorNumberOf([] { CalcolaMaturatoPerTipo(3001, 2009, 1, 30, 5, "C"); }), kl::err::InvalidUseOfNull);
    dialogs.verify();
    EXPECT_EQ(errorNumberOf([] { CalcolaMaturatoPerTipoRideterminati(3001, 2009, 1, 30, 5, "C"); }),
              kl::err::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([] { CalcolaMaturatoPerTipoProvvi(3001, 2009, 1, 30, 5, "C"); }),
              kl::err::InvalidUseOfNull);
    // Merged courses: an empty term in the sum fails too.
    g_StrutturaProgetto = "N";
    EXPECT_EQ(errorNumberOf([] { CalcolaMaturatoPerTipoRideterminati(3001, 2009, 1, 30, 6, "C"); }),
              kl::err::InvalidUseOfNull);
    // An empty Euro empties the product: a failure, not 0.
    sql("UPDATE Corsi_Spese_Approvate SET Euro = Null WHERE IdAttivita = 3001 AND Cod_Spesa = 4");
    EXPECT_EQ(errorNumberOf([] { CalcolaMaturatoPerTipoRideterminati(3001, 2009, 1, 30, 4, "I"); }),
              kl::err::InvalidUseOfNull);
}

TEST_F(MaturatoDispatchTest, AnEmptyDurationOrAMissingApprovedRowReachesTheDispatcher) {
    g_StrutturaProgetto = "S";
    sql("UPDATE Corsi SET DurataAnnOre = Null WHERE IdAttivita = 3001");
    // The duration is read for every code, 14 included.
    dialogs.expectMessage(erroreIntrappolato(kl::err::InvalidUseOfNull, 3001, 30, 8));
    EXPECT_EQ(errorNumberOf([] { CalcolaMaturatoPerTipo(3001, 2009, 1, 30, 8, "C"); }), kl::err::InvalidUseOfNull);
    dialogs.verify();
    sql("UPDATE Corsi SET DurataAnnOre = 200 WHERE IdAttivita = 3001");
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 3001 AND Cod_Gruppo = 30 AND Cod_Spesa IN (4, 8)");
    EXPECT_EQ(errorNumberOf([] { CalcolaMaturatoPerTipoRideterminati(3001, 2009, 1, 30, 4, "C"); }), 3021);
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipoRideterminati(3001, 2009, 1, 30, 8, "C"), 0);  // Euro never read
    // The second calculator: a merged course without its approved row.
    g_StrutturaProgetto = "N";
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 3002 AND Cod_Spesa = 6");
    EXPECT_EQ(errorNumberOf([] { CalcolaMaturatoPerTipo2(3001, 2009, 1, 30, 6, "C"); }), 3021);
}

TEST_F(MaturatoDispatchTest, YearZeroTakesAnyYearButTheSecondCalculatorOnlyYearZero) {
    g_StrutturaProgetto = "N";
    // A second closing row of 3001 in a later year, and closing rows of the
    // merged courses in two years.
    dichiarata(kCorso, 2010, 99, 30, 4, "50", "0");
    dichiarata(kAccorpato1, 2009, 99, 30, 4, "5", "0");
    dichiarata(kAccorpato1, 2010, 99, 30, 4, "7", "0");
    // The activity's first row (2009: 12) and every merged row (5 + 7).
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo(kCorso, 0, 99, 30, 4, "C"), 240);
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo(kCorso, 2010, 99, 30, 4, "C"), 570);  // 10 x (50 + 7)
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo2(kCorso, 0, 99, 30, 4, "C"), 0);
    dichiarata(kCorso, 0, 99, 30, 4, "2", "0");
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo2(kCorso, 0, 99, 30, 4, "C"), 20);
    // No declared row for the period: 0 for every code, 99 too.
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo(kCorso, 2009, 2, 30, 7, "C"), 0);
}

TEST_F(MaturatoDispatchTest, AnItemMissingFromTheCountingTableUnderDirective82Of2011) {
    g_StrutturaProgetto = "S";
    sql("DELETE * FROM Centri_di_Costo_Spese WHERE Cod_Gruppo = 4 AND Cod_Spesa = 1");
    approvata(kCorso, 4, 1, 10, 1000, 40);
    dichiarata(kCorso, 2009, 1, 4, 1, "12", "30");
    dichiarata(kCorso, 2009, 1, 4, 1, "12", "30", "Val_Att_e_Ore_Provvi");
    const QString messaggio =
        "ANOMALIA: codice conteggio  sulla spesa 4.1 non riconosciuto. Contattare il servizio "
        "di assistenza V.M.T. riportando questo messaggio";
    dialogs.expectMessage(messaggio).withTitle("KL5500").withIcon(kl::Icon::Critical);
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo(kCorso, 2009, 1, 4, 1, "C"), 0);
    dialogs.verify();
    g_CodDiret = 82;
    g_AnnGest = "2011";
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo(kCorso, 2009, 1, 4, 1, "C"), 0);  // silent
    dialogs.expectMessage(messaggio);
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipoProvvi(kCorso, 2009, 1, 4, 1, "C"), 0);
    dialogs.verify();
}

TEST_F(MaturatoDispatchTest, TheDebugRunModeOffersToRetryAFailedItem) {
    g_StrutturaProgetto = "S";
    g_ModoEsecuzione = "DEBUG";
    sql("UPDATE Corsi SET DurataAnnOre = Null WHERE IdAttivita = 3001");
    dialogs.expectMessage(erroreIntrappolato(kl::err::InvalidUseOfNull, 3001, 30, 1));
    dialogs.expectMessage("RESUME").answer(kl::Answer::Ok).andDo([this] {
        sql("UPDATE Corsi SET DurataAnnOre = 200 WHERE IdAttivita = 3001");
    });
    EXPECT_DOUBLE_EQ(CalcolaMaturatoPerTipo(kCorso, 2009, 1, 30, 1, "C"), 24000);
    dialogs.verify();
}

}  // namespace
