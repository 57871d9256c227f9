// The record reader of the final-report files.

#include "platform/base/AppError.h"
#include "rendiconto/RendLoadContext.h"
#include "rendiconto/RendRecordReader.h"
#include "support/ErrorNumber.h"

using kl::test::errorNumberOf;

#include <gtest/gtest.h>

namespace {

class Muta : public AvanzamentoRendiconto {
public:
    void impostaDidascalia(const QString&) override {}
    void impostaMassimo(int) override {}
    void impostaValore(int) override {}
    int massimo() const override { return 0; }
    int valore() const override { return 0; }
    void ridisegnaAttesa() override {}
};

// The fields "1", "2" ... and `ultimo` as the last.
QStringList campi(int quanti, const QString& ultimo = QStringLiteral("x")) {
    QStringList c;
    for (int i = 1; i < quanti; ++i) c << QString::number(i);
    if (quanti > 0) c << ultimo;
    return c;
}

QString riga(int campi, const QString& ultimo = QStringLiteral("x")) {
    QStringList chiusi;
    for (int i = 1; i < campi; ++i) chiusi << QStringLiteral("#") + QString::number(i) + QStringLiteral("#");
    if (campi > 0) chiusi << QStringLiteral("#") + ultimo + QStringLiteral("#");
    return chiusi.join(QChar(','));
}

TEST(RecordReaderTest, CutsLinesIntoTheSixtyOneFields) {
    struct Case {
        const char* what;
        QString line;
        QStringList fields;  // the first entries; the rest must be empty
    };
    const Case cases[] = {
        {"empty line", "", {}},
        {"one empty field", "##", {""}},
        {"one field", "#A#", {"A"}},
        {"first character skipped", "X77#,#B#", {"77", "B"}},
        {"separator never looked at", "#A#;#B#", {"A", "B"}},
        {"doubled sharp", "#A##B#", {"A", ""}},
        {"a sharp at the end", "#A##", {"A"}},
        {"one character after the last field", "#A#,", {"A"}},
        {"blanks inside fields kept", "# A #,#B  #", {" A ", "B  "}},
        {"61 fields", riga(61), campi(61)},
        {"empty fields past the 61st dropped", riga(61) + ",##,##", campi(61)},
    };
    Muta muta;
    ContestoCaricamentoRend contesto(muta);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contesto.CampiRecordRend.fill(QStringLiteral("left over"));
        ScomponiRecordRendiconti(contesto, c.line);
        for (int i = 0; i < ContestoCaricamentoRend::kNumCampiRecordRend; ++i) {
            EXPECT_EQ(contesto.CampiRecordRend[i], c.fields.value(i)) << i;
        }
    }
}

TEST(RecordReaderTest, FailsPastTheSixtyFirstFieldAndOnAnUnclosedField) {
    Muta muta;
    ContestoCaricamentoRend contesto(muta);
    // A non-empty 62nd field: 9, with the first 61 fields in place.
    try {
        ScomponiRecordRendiconti(contesto, riga(62, QStringLiteral("troppo")));
        FAIL() << "no error";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_EQ(contesto.CampiRecordRend[60], "61");

    struct Case {
        const char* what;
        QString line;
    };
    const Case overflow[] = {
        {"unclosed last field", "#A#,#B"},
        {"unclosed only field", "#ABC"},
        {"three characters after the last field", "#A#,xyz"},
        {"line past 32767 characters", "#" + QString(32767, 'x') + "#"},
    };
    for (const Case& c : overflow) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorNumberOf([&] { ScomponiRecordRendiconti(contesto, c.line); }), 6);
    }
}

}  // namespace
