#include "core/ReplyFields.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The malformed forms every reader refuses, whatever its kind.
QList<QString> formeSbagliate() {
    return {QString(),
            QStringLiteral("   "),
            QString(10000, u'7'),
            QStringLiteral("abc"),
            QStringLiteral("1e3"),
            QStringLiteral("12\u0000"),
            QStringLiteral("12\r\n"),
            QStringLiteral("\n12"),
            QStringLiteral("1\t2"),
            QString::fromUtf8("\xef\xbf\xbd"),
            QStringLiteral("\u0661\u0662"),
            QStringLiteral("+12"),
            QStringLiteral("0x1F")};
}

TEST(ReplyFields, EveryReaderRefusesTheMalformedForms) {
    for (const QString& testo : formeSbagliate()) {
        SCOPED_TRACE(testo.left(20).toStdString());
        EXPECT_FALSE(InteroDiRisposta(testo, -100000, 100000));
        EXPECT_FALSE(ImportoDiRisposta(testo, SegnoImporto::AncheNegativo));
        EXPECT_FALSE(DecimaleDiRisposta(testo));
        EXPECT_FALSE(DecimaleDiRisposta(testo, SeparatoreDecimale::PuntoOVirgola, SegnoImporto::AncheNegativo));
        EXPECT_FALSE(SiNoDiRisposta(testo));
        EXPECT_FALSE(DataDiRisposta(testo));
        EXPECT_FALSE(PercentualeDiRisposta(testo));
        EXPECT_FALSE(ChiaveDiRisposta(testo, {QStringLiteral("12")}));
    }
    EXPECT_EQ(InteroDiRisposta(QString(), 0, 5).motivo, "è vuoto");
}

struct CasoIntero {
    const char* testo;
    qint64 minimo;
    qint64 massimo;
    std::optional<qint64> atteso;
};

TEST(ReplyFields, WholeNumbersWithinTheColumnsRange) {
    const CasoIntero casi[] = {
        {"0", 0, kMassimoLong, 0},
        {"20", 0, kMassimoInteger, 20},
        {" 20 ", 0, kMassimoInteger, 20},
        {"007", 0, kMassimoInteger, 7},
        {"32767", 0, kMassimoInteger, 32767},
        {"32768", 0, kMassimoInteger, std::nullopt},
        {"99999", 0, kMassimoInteger, std::nullopt},
        {"-5", 0, kMassimoInteger, std::nullopt},
        {"-5", -10, 10, -5},
        {"-0", 0, 10, 0},
        {"-", -10, 10, std::nullopt},
        {"1234567890123456789", 0, kMassimoLong, std::nullopt},
        {"99999999999999999999999", 0, kMassimoLong, std::nullopt},
        {"2147483647", 1, kMassimoLong, 2147483647},
        {"2147483648", 1, kMassimoLong, std::nullopt},
        {"20,5", 0, kMassimoInteger, std::nullopt},
        {"20.0", 0, kMassimoInteger, std::nullopt},
        {"1.000", 0, kMassimoLong, std::nullopt},
        {"1 000", 0, kMassimoLong, std::nullopt},
        {"255", 0, kMassimoByte, 255},
        {"256", 0, kMassimoByte, std::nullopt},
    };
    for (const CasoIntero& c : casi) {
        SCOPED_TRACE(c.testo);
        const CampoLetto<qint64> letto = InteroDiRisposta(QString::fromUtf8(c.testo), c.minimo, c.massimo);
        EXPECT_EQ(letto.valore, c.atteso);
        EXPECT_EQ(letto.motivo.isEmpty(), c.atteso.has_value());
    }
    EXPECT_EQ(ConteggioDiRisposta(QStringLiteral("-1"), kMassimoInteger).motivo, "non è un numero intero da 0 a 32767");
}

struct CasoImporto {
    const char* testo;
    SegnoImporto segno;
    std::optional<qint64> decimillesimi;
};

TEST(ReplyFields, AmountsInTheFormsOfTheRegionsFiles) {
    constexpr auto P = SegnoImporto::SoloPositivo;
    constexpr auto N = SegnoImporto::AncheNegativo;
    const CasoImporto casi[] = {
        {"1234", P, 12340000},
        {"1234.5", P, 12345000},
        {"0.0001", P, 1},
        {"1234,50", P, 12345000},
        {"1.234,50", P, 12345000},
        {"1.234.567,5", P, 12345675000},
        {" 12.50 ", P, 125000},
        {"-5", P, std::nullopt},
        {"-5", N, -50000},
        {"-5.25", N, -52500},
        {"1e3", P, std::nullopt},
        {"1E3", P, std::nullopt},
        {"1.2e18", P, std::nullopt},
        {"1e300", P, std::nullopt},
        {"1.23456", P, std::nullopt},
        {"12.", P, std::nullopt},
        {".5", P, std::nullopt},
        {"1.2.3", P, std::nullopt},
        {"1,234.5", P, std::nullopt},
        {"12.34,5", P, std::nullopt},
        {"1.2345,5", P, std::nullopt},
        {"1,2,3", P, std::nullopt},
        {"922337203685477.5807", P, std::numeric_limits<qint64>::max()},
        {"922337203685477.5808", P, std::nullopt},
        {"922337203685478", P, std::nullopt},
        {"-922337203685477.5807", N, -std::numeric_limits<qint64>::max()},
        {"1234567890123456789", P, std::nullopt},
    };
    for (const CasoImporto& c : casi) {
        SCOPED_TRACE(c.testo);
        const CampoLetto<ImportoLetto> letto = ImportoDiRisposta(QString::fromUtf8(c.testo), c.segno);
        ASSERT_EQ(letto.valore.has_value(), c.decimillesimi.has_value());
        if (letto) {
            EXPECT_EQ(letto->decimillesimi, *c.decimillesimi);
            EXPECT_DOUBLE_EQ(letto->valore, double(*c.decimillesimi) / 10000.0);
        }
    }
    EXPECT_EQ(ImportoDiRisposta(QStringLiteral("12.3"))->valore, 12.3);
}

struct CasoDecimale {
    const char* testo;
    SeparatoreDecimale separatore;
    std::optional<double> atteso;
};

TEST(ReplyFields, DecimalsOfAtMostFifteenDigitsAsTheDoubleNearestThem) {
    constexpr auto P = SeparatoreDecimale::Punto;
    constexpr auto V = SeparatoreDecimale::PuntoOVirgola;
    const CasoDecimale casi[] = {
        {"0", P, 0.0},
        {"1", P, 1.0},
        {"0.5", P, 0.5},
        {" 0.5 ", P, 0.5},
        {"0,5", V, 0.5},
        {"0,5", P, std::nullopt},
        {"0.123456", P, 0.123456},
        {"0.333333333333333", P, 0.333333333333333},
        {"0.3333333333333333", P, std::nullopt},
        {"12.3456789012345", P, 12.3456789012345},
        {"12.34567890123456", P, std::nullopt},
        {"0.50000000000000000000", P, 0.5},
        {"000000000000000001.25", P, 1.25},
        {"123456789012345", P, 123456789012345.0},
        {"1234567890123456", P, std::nullopt},
        {"1234567890123456789", P, std::nullopt},
        {"-0.5", V, std::nullopt},
        {"-5", V, std::nullopt},
        {"1e3", V, std::nullopt},
        {"1.5E2", V, std::nullopt},
        {"5.", V, std::nullopt},
        {".5", V, std::nullopt},
        {",5", V, std::nullopt},
        {"1.2.3", V, std::nullopt},
        {"1.234,5", V, std::nullopt},
        {"1,234.5", V, std::nullopt},
        {"1 000", V, std::nullopt},
        {"inf", V, std::nullopt},
        {"nan", V, std::nullopt},
    };
    for (const CasoDecimale& c : casi) {
        SCOPED_TRACE(c.testo);
        const CampoLetto<double> letto = DecimaleDiRisposta(QString::fromUtf8(c.testo), c.separatore);
        EXPECT_EQ(letto.valore, c.atteso);
        EXPECT_EQ(letto.motivo.isEmpty(), c.atteso.has_value());
    }
    // With a sign where the caller admits negative values.
    const struct {
        const char* testo;
        std::optional<double> atteso;
    } conSegno[] = {{"-1", -1.0},          {"-0.5", -0.5},         {"-0,5", -0.5},       {"-0", 0.0},
                    {"--1", std::nullopt}, {"- 1", std::nullopt},  {"-", std::nullopt},  {"+1", std::nullopt},
                    {"1-", std::nullopt},  {"-1e3", std::nullopt}, {"-.5", std::nullopt}};
    for (const auto& c : conSegno) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(DecimaleDiRisposta(QString::fromUtf8(c.testo), SeparatoreDecimale::PuntoOVirgola,
                                     SegnoImporto::AncheNegativo)
                      .valore,
                  c.atteso);
    }
    EXPECT_EQ(DecimaleDiRisposta(QStringLiteral("-1")).motivo, "è negativo");
    EXPECT_EQ(DecimaleDiRisposta(QStringLiteral("0.1234567890123456")).motivo, "ha più di 15 cifre");
    EXPECT_EQ(DecimaleDiRisposta(QStringLiteral("1e3")).motivo, "non è un numero decimale");
}

struct CasoData {
    const char* testo;
    QDate attesa;
};

TEST(ReplyFields, DatesOnlyAsDayMonthFourDigitYearFrom100To9999) {
    const CasoData casi[] = {
        {"31/12/2009", QDate(2009, 12, 31)},
        {"4/3/2010", QDate(2010, 3, 4)},
        {" 04/03/2010 ", QDate(2010, 3, 4)},
        {"31/12/0100", QDate(100, 12, 31)},
        {"31/12/9999", QDate(9999, 12, 31)},
        {"29/02/2012", QDate(2012, 2, 29)},
        {"31/12/09", QDate()},
        {"31/12/100", QDate()},
        {"31/12/0009", QDate()},
        {"31/12/0099", QDate()},
        {"31/12/10000", QDate()},
        {"31/02/2010", QDate()},
        {"29/02/2011", QDate()},
        {"11/15/2026", QDate()},
        {"00/01/2010", QDate()},
        {"31-12-2010", QDate()},
        {"2010", QDate()},
        {"031/12/2010", QDate()},
        {"31/12/2010 10:00", QDate()},
        {"31/12/-2010", QDate()},
        {"lunedì 03/01/2011", QDate()},
    };
    for (const CasoData& c : casi) {
        SCOPED_TRACE(c.testo);
        const CampoLetto<QDate> letta = DataDiRisposta(QString::fromUtf8(c.testo));
        ASSERT_EQ(letta.valore.has_value(), c.attesa.isValid());
        if (letta) {
            EXPECT_EQ(*letta, c.attesa);
        }
    }
    EXPECT_EQ(DataDiRisposta(QStringLiteral("31/12/0009")).motivo, "ha un anno prima del 100");
}

struct CasoNascita {
    QString testo;
    std::optional<QString> attesa;
};

// The register's birth date: eight digits forming a real date, or nothing.
TEST(ReplyFields, BirthDatesAsEightDigitsOfARealDateOrNone) {
    const CasoNascita casi[] = {
        {"01021990", "01021990"},
        {" 01021990 ", "01021990"},
        {"29022012", "29022012"},
        {"31120100", "31120100"},
        {"31129999", "31129999"},
        {"", QString()},
        {"   ", QString()},
        {"1021990", std::nullopt},
        {"010219900", std::nullopt},
        {"29022011", std::nullopt},
        {"31041990", std::nullopt},
        {"00011990", std::nullopt},
        {"01131990", std::nullopt},
        {"01020009", std::nullopt},
        {"01020099", std::nullopt},
        {"01/02/1990", std::nullopt},
        {"01-02-90", std::nullopt},
        {"0102199O", std::nullopt},
        {"-1021990", std::nullopt},
        {"0102.990", std::nullopt},
        {"1e301990", std::nullopt},
        {"01021990 10:00", std::nullopt},
        {"1234567890123456789", std::nullopt},
        {QString(10000, u'1'), std::nullopt},
        {QStringLiteral("0102199") + QChar(0), std::nullopt},
        {"0102\r\n1990", std::nullopt},
        {"01021990\n", std::nullopt},
        {"\t01021990", std::nullopt},
        {QStringLiteral("\u0660\u0661\u0660\u0662\u0661\u0669\u0669\u0660"), std::nullopt},
        {QString::fromUtf8("0102199\xef\xbf\xbd"), std::nullopt},
    };
    for (const CasoNascita& c : casi) {
        SCOPED_TRACE(c.testo.left(20).toStdString());
        const CampoLetto<QString> letta = DataNascitaDiRisposta(c.testo);
        EXPECT_EQ(letta.valore, c.attesa);
        EXPECT_EQ(letta.motivo.isEmpty(), c.attesa.has_value());
    }
    EXPECT_EQ(DataNascitaDiRisposta(QStringLiteral("01020009")).motivo, "ha un anno prima del 100");
    EXPECT_EQ(DataNascitaDiRisposta(QStringLiteral("31021990")).motivo, "non è una data esistente");
    EXPECT_EQ(DataNascitaDiRisposta(QStringLiteral("1021990")).motivo,
              "non è una data di nascita nella forma ggmmaaaa");
}

struct CasoPercentuale {
    const char* testo;
    std::optional<qint16> attesa;
};

TEST(ReplyFields, PercentagesWholeFrom0To100WithAPointAsDecimalSeparator) {
    const CasoPercentuale casi[] = {
        {"0", 0},
        {"10", 10},
        {"100", 100},
        {"010", 10},
        {"10.0", 10},
        {"1.00", 1},
        {"100.000", 100},
        {"7.5", std::nullopt},
        {"101", std::nullopt},
        {"150", std::nullopt},
        {"-5", std::nullopt},
        {"-0", std::nullopt},
        {"10,0", std::nullopt},
        {"10.", std::nullopt},
        {".0", std::nullopt},
        {"1.5e1", std::nullopt},
        {"1.000", 1},
        {"1234567890123456789", std::nullopt},
    };
    for (const CasoPercentuale& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(PercentualeDiRisposta(QString::fromUtf8(c.testo)).valore, c.attesa);
    }
}

TEST(ReplyFields, YesNoAsTheEnginesNamesOrAWholeNumber) {
    const struct {
        const char* testo;
        std::optional<bool> atteso;
    } casi[] = {
        {"True", true},
        {"TRUE", true},
        {" true ", true},
        {"Vero", true},
        {"yes", true},
        {"Sì", true},
        {"si", true},
        {"On", true},
        {"False", false},
        {"falso", false},
        {"No", false},
        {"OFF", false},
        {"0", false},
        {"-1", true},
        {"1", true},
        {"2", true},
        {"-0", false},
        {"2147483647", true},
        {"-2147483648", true},
        {"2147483648", std::nullopt},
        {"T", std::nullopt},
        {"S", std::nullopt},
        {"N", std::nullopt},
        {"1.5", std::nullopt},
        {"0.0", std::nullopt},
        {"1,0", std::nullopt},
        {"1e3", std::nullopt},
        {"true false", std::nullopt},
        {"#TRUE#", std::nullopt},
        {"yes!", std::nullopt},
        {"1234567890123456789", std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        const CampoLetto<bool> letto = SiNoDiRisposta(QString::fromUtf8(c.testo));
        EXPECT_EQ(letto.valore, c.atteso);
        EXPECT_EQ(letto.motivo.isEmpty(), c.atteso.has_value());
    }
    EXPECT_EQ(SiNoDiRisposta(QStringLiteral("forse")).motivo, "non è un valore sì/no");
}

TEST(ReplyFields, KeysOfWhatWasAskedForAndTextsThatFitTheirColumn) {
    const QStringList attese{QStringLiteral("2009/123")};
    EXPECT_EQ(ChiaveDiRisposta(QStringLiteral("2009/123"), attese).valore, QStringLiteral("2009/123"));
    EXPECT_EQ(ChiaveDiRisposta(QStringLiteral(" 2009/123 "), attese).valore, QStringLiteral("2009/123"));
    EXPECT_FALSE(ChiaveDiRisposta(QStringLiteral("2009/124"), attese));
    EXPECT_FALSE(ChiaveDiRisposta(QStringLiteral("2009/1234"), attese));
    EXPECT_FALSE(ChiaveDiRisposta(QStringLiteral("2009/12"), attese));
    EXPECT_EQ(ChiaveDiRisposta(QStringLiteral("x"), attese).motivo, "non è la chiave richiesta");

    EXPECT_EQ(TestoDiRisposta(QStringLiteral("abc"), 3).valore, QStringLiteral("abc"));
    EXPECT_EQ(TestoDiRisposta(QString(), 3).valore, QString());
    EXPECT_EQ(TestoDiRisposta(QStringLiteral("abcd"), 3).motivo, "supera i 3 caratteri");
    EXPECT_FALSE(TestoDiRisposta(QStringLiteral("a\rb"), 10));
    EXPECT_FALSE(TestoDiRisposta(QStringLiteral("a\nb"), 10));
    EXPECT_FALSE(TestoDiRisposta(QString(QChar(0)), 10));
    EXPECT_FALSE(TestoDiRisposta(QStringLiteral("a\u2029b"), 10));
    EXPECT_FALSE(TestoDiRisposta(QStringLiteral("a\u2028b")));
    EXPECT_EQ(TestoDiRisposta(QString(10000, u'x')).valore, QString(10000, u'x'));
    EXPECT_EQ(TestoDiRisposta(QStringLiteral(" a ")).valore, QStringLiteral(" a "));
}

TEST(ReplyFields, TheLineThatNamesARefusedField) {
    EXPECT_EQ(RigaCampoRifiutato(QStringLiteral("NUMVERBALE"), QStringLiteral("numero verbale"), QStringLiteral("a\rb"),
                                 QStringLiteral("non è un numero intero")),
              "Il campo numero verbale del servizio NUMVERBALE riporta \"a?b\", che non è un numero intero");
    const QString lungo =
        RigaCampoRifiutato(QStringLiteral("S"), QStringLiteral("C"), QString(10000, u'9'), QStringLiteral("m"));
    EXPECT_EQ(lungo, "Il campo C del servizio S riporta \"" + QString(40, u'9') + "...\", che m");
}

}  // namespace
