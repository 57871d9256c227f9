#include "core/DossierFileName.h"

#include <gtest/gtest.h>

TEST(SostituisciBarre, ReplacesBothSlashesAndKeepsEverythingElse) {
    const struct {
        const char16_t* testo;
        const char16_t* atteso;
    } casi[] = {
        {u"", u""}, {u"2024/13", u"2024-13"}, {u"A\\12/3", u"A-12-3"}, {u"//\\\\", u"----"}, {u"12 è-x", u"12 è-x"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(SostituisciBarre(QString::fromUtf16(caso.testo)), QString::fromUtf16(caso.atteso))
            << QString::fromUtf16(caso.testo).toStdString();
}
