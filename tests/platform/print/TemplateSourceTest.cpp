#include "platform/base/AppError.h"
#include "platform/print/TemplateSource.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A template whose <page> and <page-numbers> carry the given attributes.
QString writeTemplate(const QTemporaryDir& dir, const QString& pageAttributes, const QString& numberAttributes) {
    const QString path = dir.filePath(QStringLiteral("modello.xml"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("<template><page %1/><body><p>x</p></body><page-numbers %2/></template>")
                   .arg(pageAttributes, numberAttributes)
                   .toUtf8());
    return path;
}

struct BadCase {
    const char* page;
    const char* numbers;
    const char* attribute;  // named by the message
};

// Number attributes out of their range are refused with 5, the message
// naming the file and the attribute, before anything is laid out with them.
TEST(TemplateSource, NumberAttributesOutOfRangeAreRefused) {
    const BadCase cases[] = {
        {"", "start=\"99999999999\"", "start"},
        {"", "start=\"2147483648\"", "start"},
        {"", "start=\"32768\"", "start"},
        {"", "start=\"-1\"", "start"},
        {"", "start=\"1.5\"", "start"},
        {"", "start=\"uno\"", "start"},
        {"", "start=\"inf\"", "start"},
        {"", "start=\"nan\"", "start"},
        {"font-size=\"0\"", "", "font-size"},
        {"font-size=\"1e308\"", "", "font-size"},
        {"font-size=\"nan\"", "", "font-size"},
        {"header-mm=\"-5\"", "", "header-mm"},
        {"footer-mm=\"1e9\"", "", "footer-mm"},
        {"margins-mm=\"20 20 20\"", "", "margins-mm"},
        {"margins-mm=\"20 inf 20 20\"", "", "margins-mm"},
        {"margins-mm=\"-1 20 20 20\"", "", "margins-mm"},
        {"margins-mm=\"20 150 20 100\"", "", "margins-mm"},  // 250 mm across a 210 mm sheet
        {"margins-mm=\"150 20 150 20\"", "", "margins-mm"},  // 300 mm down a 297 mm sheet
    };
    QTemporaryDir dir;
    for (const BadCase& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.numbers);
        const QString path = writeTemplate(dir, QString::fromUtf8(c.page), QString::fromUtf8(c.numbers));
        try {
            kl::readTemplateSource(path);
            ADD_FAILURE() << "accepted";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), kl::err::InvalidProcedureCall);
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("Il modello di stampa ") + path + " non è valido ("))
                << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QStringLiteral("l'attributo %1 ").arg(QLatin1String(c.attribute))))
                << e.description().toStdString();
        }
    }
}

TEST(TemplateSource, NumberAttributesAtTheirLimitsAreRead) {
    QTemporaryDir dir;
    const auto source = kl::readTemplateSource(
        writeTemplate(dir, "orientation=\"landscape\" margins-mm=\"0 150 0 100\" header-mm=\"0\" font-size=\"1638\"",
                      "start=\"32767\""));
    EXPECT_EQ(source.page.margins, QMarginsF(100, 0, 150, 0));  // 250 mm across a landscape sheet
    EXPECT_EQ(source.page.header, 0);
    EXPECT_EQ(source.page.fontSize, 1638);
    ASSERT_TRUE(source.numbering);
    EXPECT_EQ(source.numbering->start, 32767);
    EXPECT_EQ(kl::readTemplateSource(writeTemplate(dir, "", "start=\"0\"")).numbering->start, 0);
}

// A template that is not well-formed XML is told in the user's words, with
// the line and the column where the reading stopped, never in the XML
// reader's own English.
TEST(TemplateSource, XmlThatIsNotWellFormedIsToldInItalianWithItsPlace) {
    const struct {
        const char* xml;
        const char* where;  // "riga N, colonna M: WHY"
    } cases[] = {
        {"<template><body><p>x</p></body>\n",
         "riga 2, colonna 1: il file finisce prima che i suoi elementi siano chiusi"},
        {"<template>\n<body><p>x</b></body></template>",
         "riga 2, colonna 15: il testo XML non è scritto correttamente (un elemento non chiuso o chiuso con un altro "
         "nome, un carattere non ammesso)"},
        {"<templ", "riga 1, colonna 7: il file finisce prima che i suoi elementi siano chiusi"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modello.xml"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.xml);
        file.close();
        try {
            kl::readTemplateSource(path);
            ADD_FAILURE() << "accepted";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), kl::err::InvalidProcedureCall);
            EXPECT_EQ(e.description().toStdString(),
                      (QStringLiteral("Il modello di stampa ") + path + " non è valido (" + QString::fromUtf8(c.where) +
                       "): il file del modello è danneggiato o non è quello della versione installata.")
                          .toStdString());
        }
    }
}

}  // namespace
