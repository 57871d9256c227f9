#include "WorkbookFiles.h"

#include "platform/base/AppError.h"
#include "platform/sheet/CellReference.h"
#include "platform/sheet/SheetErrors.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/WorkbookStyles.h"
#include "support/ErrorNumber.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kl::Variant;
using kl::Workbook;
using kl::test::errorNumberOf;
using namespace sheet_test;

namespace {

// Styles of the crafted workbooks: 0 general, 1 a custom long Italian date,
// 2 an amount.
const QByteArray kStyles =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"1\"><numFmt numFmtId=\"170\" formatCode=\"[$-410]d mmmm yyyy\"/></numFmts>"
    "<cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"170\" applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"4\" applyNumberFormat=\"1\"/></cellXfs></styleSheet>";

QString templateCopy(const QTemporaryDir& dir) {
    const QString path = dir.filePath("Export2009-1234.xls");
    QFile::copy(QStringLiteral(KL_AUDITOR_TEMPLATE), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

QByteArray firstRow(const QByteArray& sheet) {
    const QRegularExpression row(QStringLiteral("<row r=\"1\".*?</row>"));
    return row.match(QString::fromUtf8(sheet)).captured(0).toUtf8();
}

TEST(WorkbookTest, TheTemplateFilledAndReadBackKeepsItsHeadingsAndFormats) {
    QTemporaryDir dir;
    const QString path = templateCopy(dir);
    const QString tmpl = QStringLiteral(KL_AUDITOR_TEMPLATE);
    {
        Workbook book(path);
        EXPECT_EQ(book.activeSheet(), "Quote parte");
        EXPECT_EQ(book.value("A1"), Variant("Codice operatore"));
        EXPECT_EQ(book.value("V1"), Variant("Riconosciuto (euro)"));
        EXPECT_EQ(book.value("AD1"), Variant("Verificato"));
        book.setValue("A2", "A417");
        book.setValue("E2", Variant(QDate(2009, 3, 31)));
        book.setValue("H2", 2500.0);
        book.setValue("L2", Variant::fromLong(1001));
        book.setValue("P2", Variant::fromCurrency(1234.5678));
        book.setValue("S2", Variant(QDate(2009, 1, 15)));
        book.setValue("T2", Variant::null());
        book.setValue("Z2", true);
        book.setValue("A3", "A417");
        book.save();
    }
    Workbook back(path);
    EXPECT_EQ(back.value("A2"), Variant("A417"));
    EXPECT_EQ(back.value("E2"), Variant(QDate(2009, 3, 31))) << "a date column gives a date";
    EXPECT_EQ(back.value("H2"), Variant(2500.0));
    EXPECT_EQ(back.value("L2"), Variant(1001.0)) << "numbers come back as doubles";
    EXPECT_EQ(back.value("P2"), Variant(1234.5678));
    EXPECT_EQ(back.value("S2"), Variant(QDate(2009, 1, 15)));
    EXPECT_TRUE(back.value("T2").isEmpty());
    EXPECT_EQ(back.value("Z2"), Variant(true));
    EXPECT_TRUE(back.value("B2").isEmpty()) << "a cell never written is empty";
    EXPECT_EQ(back.value("A1"), Variant("Codice operatore"));

    const QByteArray sheet = partOf(path, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(firstRow(sheet), firstRow(partOf(tmpl, "xl/worksheets/sheet1.xml"))) << "row 1 untouched";
    EXPECT_TRUE(sheet.contains("<c r=\"E2\" s=\"2\"><v>39903</v></c>")) << "the column's date format kept";
    EXPECT_TRUE(sheet.contains("<c r=\"H2\" s=\"3\"><v>2500</v></c>")) << "the column's amount format kept";
    EXPECT_TRUE(sheet.contains("<c r=\"A2\" s=\"4\" t=\"inlineStr\">")) << "a text column keeps its text format";
    for (const char* part : {"xl/styles.xml", "xl/sharedStrings.xml", "xl/workbook.xml", "[Content_Types].xml"})
        EXPECT_EQ(partOf(path, part), partOf(tmpl, part)) << part;
    // Everything outside the cells, as the template has it.
    const auto outside = [](const QByteArray& s) {
        return QString::fromUtf8(s).remove(QRegularExpression(QStringLiteral("<sheetData>.*</sheetData>")));
    };
    EXPECT_EQ(outside(sheet), outside(partOf(tmpl, "xl/worksheets/sheet1.xml")));
}

TEST(WorkbookTest, TextsComeBackAsTheyWentIn) {
    QTemporaryDir dir;
    const QString path = templateCopy(dir);
    const QStringList texts{"Fattura n. 3 & 4 <saldo> \"marzo\"",
                            "  blanks around  ",
                            "riga uno\r\nriga due",
                            QString("tab\tand bell") + QChar(7),
                            "_x0041_ stays as typed",
                            "àèìòù €",
                            QString(32767, u'x')};
    {
        Workbook book(path);
        for (int i = 0; i < texts.size(); ++i) book.setValue("B" + QString::number(i + 2), texts[i]);
        book.save();
    }
    Workbook back(path);
    for (int i = 0; i < texts.size(); ++i) EXPECT_EQ(back.value("B" + QString::number(i + 2)), Variant(texts[i])) << i;
    EXPECT_EQ(errorNumberOf([&] { back.setValue("B2", QString(32768, u'x')); }), kl::sheet::kWorkbookError);
}

TEST(WorkbookTest, ACellWrittenTwiceAndEmptiedOnAnotherRow) {
    QTemporaryDir dir;
    const QString path = templateCopy(dir);
    {
        Workbook book(path);
        book.setValue("V2", 10.0);
        book.setValue("V2", 0.5);
        book.setValue("C2", "12/2009");
        book.setValue("C2", Variant());
        book.save();
    }
    Workbook back(path);
    EXPECT_EQ(back.value("V2"), Variant(0.5));
    EXPECT_TRUE(back.value("C2").isEmpty());
}

// A row with a cell changed is written anew: its other cells, read from the
// file, go back character for character, and so do the rows around it.
TEST(WorkbookTest, TheCellsBesideAChangedOneKeepTheirElements) {
    QTemporaryDir dir;
    const QByteArray first = "<row r=\"1\" spans=\"1:2\"><c r=\"A1\" t=\"inlineStr\"><is><t>uno</t></is></c></row>";
    const QByteArray kept[] = {"<c r=\"A2\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> a &amp; b </t></is></c>",
                               "<c r=\"C2\"><f>1+1</f><v>2</v></c>"};
    const QByteArray last = "<row r=\"3\"><c r=\"B3\"><v>7</v></c></row>";
    const QString path =
        writeArchive(dir.filePath("beside.xlsx"),
                     workbookParts({sheetXml(first + "<row r=\"2\">" + kept[0] + kept[1] + "</row>" + last)}));
    for (const double value : {5.0, 6.0}) {  // the second time from the part written the first
        Workbook book(path);
        book.setValue("B2", value);
        book.save();
    }
    const QByteArray sheet = partOf(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(
        sheet.contains(first + "<row r=\"2\">" + kept[0] + "<c r=\"B2\"><v>6</v></c>" + kept[1] + "</row>" + last))
        << sheet.constData();
    Workbook back(path);
    EXPECT_EQ(back.value("A2"), Variant(" a & b "));
    EXPECT_EQ(back.value("C2"), Variant(2.0));
    EXPECT_EQ(back.value("B3"), Variant(7.0));
}

TEST(WorkbookTest, WorkbooksOfOtherMakersAreRead) {
    QTemporaryDir dir;
    const QByteArray shared =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><t>primo</t></si>"
        "<si><r><t>ric</t></r><r><rPr><b/></rPr><t>co</t></r><rPh sb=\"0\" eb=\"1\"><t>X</t></rPh></si>"
        "<si><t>a_x000D_b</t></si></sst>";
    const QByteArray first = sheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    // No references on the second sheet's cells: they follow one another.
    const QByteArray second = sheetXml(
        "<row r=\"2\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c><c t=\"s\"><v>2</v></c>"
        "<c t=\"inlineStr\"><is><t>in riga</t></is></c><c t=\"str\"><f>A1</f><v>formula</v></c>"
        "<c t=\"b\"><v>0</v></c><c t=\"e\"><v>#N/A</v></c><c s=\"1\"><v>39903.5</v></c><c s=\"2\"><v>-12.25</v></c>"
        "<c s=\"1\"/></row><row><c r=\"B3\" t=\"d\"><v>2009-03-31T00:00:00</v></c></row>");
    const QString path = writeArchive(dir.filePath("altro.xlsx"), workbookParts({first, second}, 1, kStyles, shared));
    Workbook book(path);
    EXPECT_EQ(book.activeSheet(), "Foglio2");
    EXPECT_EQ(book.value("A2"), Variant("primo"));
    EXPECT_EQ(book.value("B2"), Variant("ricco")) << "runs joined, phonetic run left out";
    EXPECT_EQ(book.value("C2"), Variant("a\rb"));
    EXPECT_EQ(book.value("D2"), Variant("in riga"));
    EXPECT_EQ(book.value("E2"), Variant("formula"));
    EXPECT_EQ(book.value("F2"), Variant(false));
    EXPECT_EQ(book.value("G2"), Variant("#N/A"));
    EXPECT_EQ(book.value("H2"), Variant(QDateTime(QDate(2009, 3, 31), QTime(12, 0))));
    EXPECT_EQ(book.value("I2"), Variant(-12.25));
    EXPECT_TRUE(book.value("J2").isEmpty());
    EXPECT_EQ(book.value("B3"), Variant(QDate(2009, 3, 31)));
    EXPECT_TRUE(book.value("A1").isEmpty()) << "the first sheet is not the active one";
}

TEST(WorkbookTest, APrefixedSheetAnd1904DatesAreWrittenInTheirOwnForm) {
    QTemporaryDir dir;
    const QString path = writeArchive(dir.filePath("mac.xlsx"),
                                      workbookParts({sheetXml("<x:row r=\"1\"><x:c r=\"A1\" "
                                                              "t=\"inlineStr\"><x:is><x:t>titolo</x:t></x:is></x:c>"
                                                              "</x:row>",
                                                              true)},
                                                    0, kStyles, {}, "<workbookPr date1904=\"1\"/>"));
    {
        Workbook book(path);
        book.setValue("A2", Variant(QDate(2009, 3, 31)));
        book.setValue("B2", "testo");
        book.save();
    }
    const QByteArray sheet = partOf(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("<x:c r=\"A2\" s=\"1\"><x:v>38441</x:v></x:c>")) << sheet.constData();
    Workbook back(path);
    EXPECT_EQ(back.value("A1"), Variant("titolo"));
    EXPECT_EQ(back.value("A2"), Variant(QDate(2009, 3, 31)));
    EXPECT_EQ(back.value("B2"), Variant("testo"));
}

TEST(WorkbookTest, ADateWhereNoFormatShowsDatesAddsOne) {
    QTemporaryDir dir;
    const QByteArray styles =
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cellXfs count=\"1\">"
        "<xf numFmtId=\"0\"/></cellXfs><cellStyles count=\"0\"/></styleSheet>";
    const QString path = writeArchive(dir.filePath("nodate.xlsx"), workbookParts({sheetXml({})}, 0, styles));
    {
        Workbook book(path);
        book.setValue("A1", Variant(QDate(2026, 12, 15)));
        book.setValue("A2", Variant(QDate(2026, 12, 16)));
        book.save();
    }
    EXPECT_EQ(partOf(path, "xl/styles.xml"),
              "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cellXfs count=\"2\">"
              "<xf numFmtId=\"0\"/><xf numFmtId=\"14\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
              "applyNumberFormat=\"1\"/></cellXfs><cellStyles count=\"0\"/></styleSheet>");
    Workbook back(path);
    EXPECT_EQ(back.value("A2"), Variant(QDate(2026, 12, 16)));
    EXPECT_TRUE(partOf(path, "xl/worksheets/sheet1.xml").contains("<sheetProtection sheet=\"1\" objects=\"1\"/>"))
        << "the sheet's protection stays";
}

TEST(WorkbookTest, UnreadableWorkbooksAreRefusedWithTheirReason) {
    QTemporaryDir dir;
    const auto parts = [](const QByteArray& rows) { return workbookParts({sheetXml(rows)}); };
    struct Case {
        const char* name;
        QList<QPair<QString, QByteArray>> parts;
        const char* reason;
    };
    const QList<Case> cases{
        {"no workbook", {{"[Content_Types].xml", "<Types/>"}}, "no workbook part"},
        {"rows out of order", parts("<row r=\"3\"/><row r=\"2\"/>"), "row 2 out of place"},
        {"a row twice", parts("<row r=\"2\"/><row r=\"2\"/>"), "row 2 out of place"},
        {"a cell of another row", parts("<row r=\"2\"><c r=\"A3\"/></row>"), "cell A3 out of place"},
        {"a cell twice", parts("<row r=\"2\"><c r=\"B2\"/><c r=\"B2\"/></row>"), "cell B2 out of place"},
        {"no cell name", parts("<row r=\"2\"><c r=\"2B\"/></row>"), "cell 2B out of place"},
        {"broken XML", parts("<row r=\"2\"><c r=\"A2\"><v>1</v></row>"), "Opening and ending tag mismatch"},
        {"a sheet missing", workbookParts({}) << QPair<QString, QByteArray>{"x", "y"}, "no sheet"},
    };
    for (const Case& c : cases) {
        const QString path = writeArchive(dir.filePath("bad.xlsx"), c.parts);
        try {
            Workbook book(path);
            ADD_FAILURE() << c.name << ": opened";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), kl::sheet::kWorkbookError) << c.name;
            EXPECT_TRUE(e.description().startsWith("The workbook 'bad.xlsx' cannot be read: ")) << c.name;
            EXPECT_TRUE(e.description().contains(c.reason)) << c.name << ": " << e.description().toStdString();
        }
    }
    QFile notZip(dir.filePath("testo.xlsx"));
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("GrupOpe#Operatore#\r\n");
    notZip.close();
    EXPECT_EQ(errorNumberOf([&] { Workbook book(notZip.fileName()); }), kl::sheet::kWorkbookError);
    EXPECT_EQ(errorNumberOf([&] { Workbook book(dir.filePath("assente.xlsx")); }), kl::err::FileNotFound);
}

TEST(WorkbookTest, CellsThatHoldNoValueOfTheirKindAreRefusedWhenRead) {
    QTemporaryDir dir;
    const QString path =
        writeArchive(dir.filePath("celle.xlsx"),
                     workbookParts({sheetXml("<row r=\"2\"><c r=\"A2\"><v>12,50</v></c><c r=\"B2\" t=\"s\"><v>7</v></c>"
                                             "<c r=\"C2\" t=\"d\"><v>ieri</v></c><c r=\"D2\"><v>1e999</v></c>"
                                             "<c r=\"E2\"><v>4</v></c></row>")}));
    Workbook book(path);
    for (const char* cell : {"A2", "B2", "C2", "D2"})
        EXPECT_EQ(errorNumberOf([&] { book.value(cell); }), kl::sheet::kWorkbookError) << cell;
    EXPECT_EQ(book.value("E2"), Variant(4.0)) << "the other cells stay readable";
    EXPECT_EQ(errorNumberOf([&] { book.value("A0"); }), kl::sheet::kWorkbookError);
    EXPECT_EQ(errorNumberOf([&] { book.setValue("XFE1", 1.0); }), kl::sheet::kWorkbookError);
    EXPECT_EQ(errorNumberOf([&] { book.setValue("A1", Variant(QByteArray("x"))); }), kl::sheet::kWorkbookError);
}

TEST(WorkbookTest, CellReferencesAndDateFormats) {
    using kl::sheet::parseCellRef;
    EXPECT_EQ(parseCellRef(u"AD2")->column, 30);
    EXPECT_EQ(parseCellRef(u"xfd1048576")->column, 16384);
    for (const char* bad : {"", "A", "2", "A0", "A01", "XFE1", "A1048577", "$A$1", "A-1", "Ä1"})
        EXPECT_FALSE(parseCellRef(QString::fromUtf8(bad))) << bad;
    EXPECT_EQ(kl::sheet::columnLetters(26), "Z");
    EXPECT_EQ(kl::sheet::columnLetters(27), "AA");
    EXPECT_EQ(kl::sheet::columnLetters(16384), "XFD");

    struct Format {
        int id;
        const char* code;
        bool date;
    };
    const Format formats[] = {
        {14, "", true},
        {22, "", true},
        {0, "", false},
        {4, "", false},
        {49, "", false},
        {164, "dd/mm/yyyy", true},
        {165, "[$-410]d mmmm yyyy", true},
        {166, "[h]:mm", true},
        {167, "#,##0.00 \"d\"", false},
        {168, "General", false},
        {169, "0.00;[Red]-0.00", false},
        {170, "#,##0.00\\ [$€-410]", false},
        {171, "\"data\" 0", false},
    };
    for (const Format& f : formats) EXPECT_EQ(kl::sheet::isDateFormat(f.id, f.code), f.date) << f.code << f.id;
}

}  // namespace
