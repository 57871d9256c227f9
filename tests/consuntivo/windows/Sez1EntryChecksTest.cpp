#include "consuntivo/windows/Sez1EntryChecks.h"

#include "platform/base/Variant.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The end date is asked unless the end-of-course notice fixed it; the
// windows that count a notice flag with no value as sent say so.
TEST(Sez1EntryChecks, TheEndDateByTheNoticeFlag) {
    QLineEdit gg, mm, aa;
    const struct {
        const char* name;
        kl::Variant flag;
        bool nulloComunicato;
        QString data[3];
        const char* rifiuto;  // none: accepted
    } cases[] = {
        {"notice sent", kl::Variant(true), false, {"", "", ""}, nullptr},
        {"flag without a value, counted as sent", kl::Variant::null(), true, {"", "", ""}, nullptr},
        {"flag without a value, not counted",
         kl::Variant::null(),
         false,
         {"", "", ""},
         "Indicare la data di fine attività"},
        {"no date", kl::Variant(false), true, {"", "", ""}, "Indicare la data di fine attività"},
        {"no such day", kl::Variant(false), true, {"31", "02", "2009"}, "Data di fine attività non valida"},
        {"two-digit year",
         kl::Variant(false),
         true,
         {"30", "06", "09"},
         "Indicare l'anno di fine attività nel formato AAAA"},
        {"a whole date", kl::Variant(false), true, {"30", "06", "2009"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gg.setText(c.data[0]);
        mm.setText(c.data[1]);
        aa.setText(c.data[2]);
        const auto r = ControllaDataFine(c.flag, &gg, &mm, &aa, {.flagNulloComunicato = c.nulloComunicato});
        ASSERT_EQ(r.has_value(), c.rifiuto != nullptr);
        if (r) {
            EXPECT_EQ(r->testo, QString::fromUtf8(c.rifiuto));
            EXPECT_EQ(r->fuoco, &gg);
        }
    }
}

TEST(Sez1EntryChecks, TheSuppressionNeedsItsCauseAndAValidDate) {
    QComboBox causale;
    causale.addItems({"", "001 - Mancanza di iscritti"});
    QLineEdit gg("15"), mm("13"), aa("2009");
    auto r = ControllaCausaleSoppressione(&causale, &gg, &mm, &aa);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->testo, "Indicare la causale soppressione");
    EXPECT_EQ(r->fuoco, &causale);
    causale.setCurrentIndex(1);
    r = ControllaCausaleSoppressione(&causale, &gg, &mm, &aa);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->testo, "Indicare una data di soppressione valida");
    EXPECT_EQ(r->fuoco, &gg);
    mm.setText("12");
    EXPECT_FALSE(ControllaCausaleSoppressione(&causale, &gg, &mm, &aa));
}

}  // namespace
