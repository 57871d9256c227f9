#include "registers/SchedaDocente.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(SchedaDocenteTest, TheExperienceIsKeptInThreePiecesOf255Characters) {
    const struct {
        int lunghezza;
        QList<int> pezzi;
    } casi[] = {{0, {0, 0, 0}},     {200, {200, 0, 0}},    {255, {255, 0, 0}},
                {256, {255, 1, 0}}, {600, {255, 255, 90}}, {765, {255, 255, 255}}};
    for (const auto& caso : casi) {
        QString testo;
        for (int i = 0; i < caso.lunghezza; ++i) testo += QChar(u'a' + i % 26);
        const QStringList pezzi = DividiEsperienze(testo);
        ASSERT_EQ(pezzi.size(), 3);
        EXPECT_EQ((QList<int>{int(pezzi[0].size()), int(pezzi[1].size()), int(pezzi[2].size())}), caso.pezzi)
            << caso.lunghezza;
        EXPECT_EQ(pezzi.join(QString()), testo) << caso.lunghezza;
    }
}

TEST(SchedaDocenteTest, ARepairedExperienceHasABlankForEachLineBreakCharacter) {
    EXPECT_EQ(RiparaEsperienze("Docente\r\nTutor\nAutore"), "Docente  Tutor Autore");
    EXPECT_EQ(RiparaEsperienze(QString(764, 'x') + "\r\n").size(), 765);
    EXPECT_EQ(RiparaEsperienze(QString(764, 'x') + "\r\n").right(1), " ");
}

}  // namespace
