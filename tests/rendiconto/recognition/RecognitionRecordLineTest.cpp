// The auditor-phase window's record lines: the shared reader's cutting into
// its own 51 fields.

#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "rendiconto/recognition/RecognitionRecordLine.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

namespace {

using kl::test::errorNumberOf;

QString riga(const QStringList& campi) { return QStringLiteral("#") + campi.join(QStringLiteral("#,#")) + "#"; }

TEST(RecognitionRecordLineTest, FieldsGoToTheirEntriesAndTheRestIsEmptied) {
    const struct {
        const char* caso;
        QString riga;
        QStringList attesi;
    } casi[] = {
        {"two fields", "#a#,#b#", {"a", "b"}},
        {"an empty field", "#a#,##,#c#", {"a", "", "c"}},
        {"a truncated last field ends at the line's end", "#a#,#bc", {"a", "bc"}},
        {"a line cut after the opening of a field", "#a#,#", {"a"}},
        {"an empty line", "", {}},
        {"a single character", "#", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        CampiRiconosciuto VarX;
        VarX.fill(QStringLiteral("vecchio"));
        ScomponiRecordRiconosciuto(VarX, c.riga);
        for (int k = 0; k < kNumCampiRiconosciuto; ++k) EXPECT_EQ(VarX[k], c.attesi.value(k)) << "entry " << k;
    }
}

TEST(RecognitionRecordLineTest, FiftyOneFieldsFitAFiftySecondIsTheCallersError) {
    QStringList campi;
    for (int k = 1; k <= 51; ++k) campi << QString::number(k);
    CampiRiconosciuto VarX;
    ScomponiRecordRiconosciuto(VarX, riga(campi));
    EXPECT_EQ(VarX[50], "51");
    EXPECT_EQ(errorNumberOf([&] { ScomponiRecordRiconosciuto(VarX, riga(campi + QStringList{"52"})); }),
              kl::err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { ScomponiRecordRiconosciuto(VarX, riga(campi + QStringList{""})); }),
              kl::err::SubscriptOutOfRange)
        << "an empty 52nd field too";
}

TEST(RecognitionRecordLineTest, TheSharedReaderKeepsItsOwnRules) {
    // The program's record array refuses a truncated line and lets empty
    // fields beyond its end pass.
    EXPECT_EQ(errorNumberOf([] { ScomponiRecord(QStringLiteral("#a#,#b")); }), kl::err::InvalidProcedureCall);
    QStringList campi;
    for (int k = 0; k < kNumCampiRecord; ++k) campi << QStringLiteral("x");
    ScomponiRecord(riga(campi + QStringList{""}));
    EXPECT_EQ(g_CampiRecord[kNumCampiRecord - 1], "x");
}

}  // namespace
