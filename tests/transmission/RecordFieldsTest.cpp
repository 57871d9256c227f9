#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

#include "platform/base/TextFile.h"
#include "support/ErrorNumber.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using kl::test::errorNumberOf;

TEST(PulisciTestoRecord, CleansLineBreaksAndHashesInsideFields) {
    const struct {
        const char16_t* riga;
        const char16_t* attesa;
    } casi[] = {
        {u"#B#,#a#b#,#x#", u"#B#,#asharpb#,#x#"},
        {u"#x#,##y#", u"#x#,#sharpy#"},
        {u"#B#,#uno\r\ndue#", u"#B#,#uno  due#"},
        {u"#B#,#a\rb\nc#", u"#B#,#a b c#"},
        {u"#B#,#a@@@b#", u"#B#,#a#,#b#"},
        {u"#B#,#a#,#b#", u"#B#,#a#,#b#"},
        {u"senza\ncancelletti", u"senza cancelletti"},
        {u"", u""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(PulisciTestoRecord(QString::fromUtf16(c.riga)), QString::fromUtf16(c.attesa))
            << QString::fromUtf16(c.riga).toStdString();
    EXPECT_EQ(ProteggiCancelletti(QString()), QString());
}

TEST(CampoRecordInTesto, NullTextAndNumbers) {
    EXPECT_EQ(CampoRecordInTesto(kl::Variant::null()), QString());
    EXPECT_EQ(CampoRecordInTesto(kl::Variant(QStringLiteral(" a "))), QStringLiteral(" a "));
    EXPECT_EQ(CampoRecordInTesto(kl::Variant(12)), QStringLiteral("12"));
    EXPECT_EQ(CampoRecordInTesto(kl::Variant(2.5)), QStringLiteral("2,5"));
}

TEST(FormattaDataAAAAMMGG, ReadsDayMonthYear) {
    EXPECT_EQ(FormattaDataAAAAMMGG(QString()), QString());
    EXPECT_EQ(FormattaDataAAAAMMGG(QStringLiteral("05/03/2019")), QStringLiteral("20190305"));
    EXPECT_EQ(FormattaDataAAAAMMGG(QStringLiteral("31/12/2009")), QStringLiteral("20091231"));
    EXPECT_EQ(errorNumberOf([] { FormattaDataAAAAMMGG(QStringLiteral("non data")); }), 13);
}

TEST(ImportoRecord, MaskWithAPoint) {
    const struct {
        double valore;
        const char* maschera;
        const char* atteso;
    } casi[] = {
        {0.5, "###########0.00", "0.50"},     {1234.565, "###########0.00", "1234.57"},
        {-3, "###########0.00", "-3.00"},     {1234.5, "###########0.00", "1234.50"},
        {1234.5, "###############0", "1235"}, {0, "###########0.00", "0.00"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ImportoRecord(kl::Variant(c.valore), QString::fromLatin1(c.maschera)), QString::fromLatin1(c.atteso))
            << c.valore;
    EXPECT_EQ(ImportoRecord(kl::Variant::null()), QString());
}

TEST(CampoVuoto, AlwaysEmpty) {
    EXPECT_EQ(CampoVuotoR1A(kl::Variant(QStringLiteral("0521"))), QString());
    EXPECT_EQ(CampoVuotoR1B(kl::Variant(7)), QString());
}

// One line, once built, goes both to the file (Windows-1252, CR LF) and to
// the upload text; a file dropped before its close leaves nothing.
TEST(FileTrasmissione, OneLineForFileAndText) {
    TempFolder cartella;
    const QString percorso = cartella.filePath(QStringLiteral("prova.txt"));
    g_TestoTrasmissione = QStringLiteral("nome\r\n");
    {
        FileTrasmissioneAperto file(percorso);
        ScriviRecordTrasmissione({QStringLiteral("A"), QStringLiteral("città#1")}, true);
        ScriviRecordTrasmissione({QStringLiteral("H"), QStringLiteral("a#b")}, false);
        ScriviRigaTrasmissione(QStringLiteral("#Z#,#EOF#"));
        EXPECT_FALSE(QFile::exists(percorso));
        file.chiudi();
    }
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("#A#,#citt\xe0sharp1#\r\n#H#,#a#b#\r\n#Z#,#EOF#\r\n"));
    EXPECT_EQ(g_TestoTrasmissione, QStringLiteral("nome\r\n#A#,#cittàsharp1#\r\n#H#,#a#b#\r\n#Z#,#EOF#\r\n"));

    {
        FileTrasmissioneAperto file(cartella.filePath(QStringLiteral("parziale.txt")));
        ScriviRigaTrasmissione(QStringLiteral("#A#"));
    }
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("parziale.txt"))));
    EXPECT_EQ(errorNumberOf([] { ScriviRigaTrasmissione(QStringLiteral("#A#")); }), 52);
}

}  // namespace
