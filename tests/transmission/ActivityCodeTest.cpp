#include "transmission/ActivityCode.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ActivityCodeTest : public ::testing::Test {
protected:
    ~ActivityCodeTest() override { g_DirettivaMultiop = false; }
    ScriptedDialogs dialogs;
};

TEST_F(ActivityCodeTest, MultiOperationCodeIsSplitAtItsDash) {
    g_DirettivaMultiop = true;
    EXPECT_EQ(EstraiPrefissoCodiceAttivita(QStringLiteral("X"), QStringLiteral("A123-4")), QStringLiteral("A"));
    EXPECT_EQ(EstraiSuffissoCodiceAttivita(99, QStringLiteral("A123-4")), 123);
    EXPECT_EQ(EstraiProgrAttivita(QStringLiteral("A123-4")), 4);
    EXPECT_EQ(EstraiProgrAccorp(2, QStringLiteral("A123-4")), 2);
    // The merge progressive does not check a numeric code.
    EXPECT_EQ(EstraiProgrAccorp(3, QStringLiteral("12")), 3);
}

TEST_F(ActivityCodeTest, NumericCodeOfAMultiOperationDirectiveEndsTheProgram) {
    g_DirettivaMultiop = true;
    const QString anomalia = QStringLiteral(
        "ANOMALIA: in costruzione record tipo B, progressivo attività non valido. Contattare il servizio di "
        "assistenza V.M.T. riportando questo messaggio.");
    for (const auto& chiama :
         std::initializer_list<std::function<void()>>{[] {
                                                          EstraiPrefissoCodiceAttivita(QStringLiteral("X"),
                                                                                       QStringLiteral("12"));
                                                      },
                                                      [] { EstraiSuffissoCodiceAttivita(1, QStringLiteral("12")); },
                                                      [] { EstraiProgrAttivita(QStringLiteral("12")); }}) {
        dialogs.expectMessage(anomalia).withTitle(QStringLiteral("KL5500")).withIcon(kl::Icon::Critical);
        EXPECT_THROW(chiama(), kl::ProgramEnded);
        kl::forgetProgramEnd();
    }
}

TEST_F(ActivityCodeTest, OtherDirectivesTakeGroupAndOperator) {
    EXPECT_EQ(EstraiPrefissoCodiceAttivita(QStringLiteral("X"), QStringLiteral("12")), QStringLiteral("X"));
    EXPECT_EQ(EstraiSuffissoCodiceAttivita(45, QStringLiteral("12-3")), 45);
    EXPECT_EQ(EstraiProgrAttivita(QStringLiteral("12")), 12);
    EXPECT_EQ(EstraiProgrAccorp(5, QStringLiteral("12")), 5);
    EXPECT_EQ(EstraiProgrAttivita(QStringLiteral("12-3")), 12);
    EXPECT_EQ(EstraiProgrAccorp(5, QStringLiteral("12-3")), 3);
}

TEST_F(ActivityCodeTest, AnUnreadableCodeRaisesAndNamesTheActivityWithoutABox) {
    // No part of a record is ever made up: each split that cannot be made
    // raises to the file's writer, which stops the file.
    struct Caso {
        const char* nome;
        bool multiop;
        std::function<void()> chiama;
        int numero;
    };
    const Caso casi[] = {
        {"progressive without a dash", false, [] { EstraiProgrAttivita(QStringLiteral("A12")); }, 5},
        {"merge without a dash", false, [] { EstraiProgrAccorp(4, QStringLiteral("A12")); }, 5},
        {"progressive not a number", false, [] { EstraiProgrAttivita(QStringLiteral("3A-1")); }, 13},
        {"suffix not a number", true, [] { EstraiSuffissoCodiceAttivita(1, QStringLiteral("AB1-2")); }, 13},
        {"multi-operation progressive without a dash", true, [] { EstraiProgrAttivita(QStringLiteral("A12")); }, 5},
        // A code that opens with its dash has neither prefix nor suffix:
        // none of its parts is read from what follows the dash.
        {"multi-operation prefix of a code opening with a dash", true,
         [] { EstraiPrefissoCodiceAttivita(QStringLiteral("X"), QStringLiteral("--7")); }, 5},
        {"multi-operation suffix of a code opening with a dash", true,
         [] { EstraiSuffissoCodiceAttivita(1, QStringLiteral("--7")); }, 5},
        {"multi-operation progressive of a code opening with a dash", true,
         [] { EstraiProgrAttivita(QStringLiteral("--7")); }, 5},
        {"multi-operation suffix of a code opening with a dash and a number", true,
         [] { EstraiSuffissoCodiceAttivita(1, QStringLiteral("-12-3")); }, 5},
        {"multi-operation record code opening with a dash", true,
         [] { LeggiCodiceAttivitaRecord(QStringLiteral("1004"), QStringLiteral("A"), 417, QStringLiteral("--7"), 1); },
         5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        g_DirettivaMultiop = c.multiop;
        try {
            c.chiama();
            ADD_FAILURE() << "no error raised";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), c.numero);
        }
    }
    g_DirettivaMultiop = true;
    // The prefix is the first character whatever follows.
    EXPECT_EQ(EstraiPrefissoCodiceAttivita(QStringLiteral("X"), QStringLiteral("A12")), QStringLiteral("A"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ActivityCodeTest, TheRecordsCodeIsReadWholeOrRaisesNamingTheActivity) {
    const CodiceAttivitaRecord codice =
        LeggiCodiceAttivitaRecord(QStringLiteral("1004"), QStringLiteral("A"), 417, QStringLiteral("12-3"), 5);
    EXPECT_EQ(codice.prefisso, QStringLiteral("A"));
    EXPECT_EQ(codice.suffisso, 417);
    EXPECT_EQ(codice.progressivo, 12);
    EXPECT_EQ(codice.accorpamento, 3);
    // Without the merge progressive asked for, only the three parts are read.
    EXPECT_EQ(LeggiCodiceAttivitaRecord(QStringLiteral("1004"), QStringLiteral("A"), 417, QStringLiteral("12-x"),
                                        std::nullopt)
                  .progressivo,
              12);
    try {
        LeggiCodiceAttivitaRecord(QStringLiteral("1004"), QStringLiteral("A"), 417, QStringLiteral("3A"), 1);
        ADD_FAILURE() << "no error raised";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.numberAndDescription(),
                  QStringLiteral("5 - Chiamata di routine o argomento non validi (codice attività \"3A\" "
                                 "dell'attività 1004, non scomponibile)"));
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

}  // namespace
