#include "PrinterTestSupport.h"

#include <QFile>
#include <QRegularExpression>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <exception>

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

int pdfPageCount(const QString& path) {
    // "/Type /Page" names a page; "/Type /Pages" the page tree.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    const QString text = QString::fromLatin1(readFile(path));
    int count = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next()) ++count;
    return count;
}

void kl::PrintTo(const PrintFont& font, std::ostream* os) {
    *os << font.name.toStdString() << ' ' << font.size << (font.bold ? " bold" : "") << (font.italic ? " italic" : "")
        << (font.underline ? " underline" : "");
}

namespace {

QString text(const std::string& name) { return QString::fromStdString(name); }

// A font's descriptor: its own, or its descendant's for a composite font.
QPDFObjectHandle fontDescriptor(QPDFObjectHandle font) {
    if (font.getKey("/Subtype").isNameAndEquals("/Type0")) {
        QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
        if (!descendants.isArray() || descendants.getArrayNItems() != 1) return QPDFObjectHandle::newNull();
        font = descendants.getArrayItem(0);
    }
    return font.getKey("/FontDescriptor");
}

bool embedded(QPDFObjectHandle descriptor) {
    for (const char* key : {"/FontFile", "/FontFile2", "/FontFile3"}) {
        QPDFObjectHandle file = descriptor.getKey(key);
        if (file.isStream() && file.getStreamData(qpdf_dl_generalized)->getSize() > 0) return true;
    }
    return false;
}

}  // namespace

PdfFile readPdf(const QByteArray& bytes) {
    PdfFile file;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("pdf", bytes.constData(), size_t(bytes.size()));
        for (QPDFObjectHandle object : pdf.getAllObjects()) {
            if (!object.isDictionary()) continue;
            if (object.getKey("/Type").isNameAndEquals("/FontDescriptor"))
                file.subsets[object.getObjectID()] = text(object.getKey("/FontName").getName());
            if (object.getKey("/Type").isNameAndEquals("/Font") && object.getKey("/BaseFont").isName()) {
                QPDFObjectHandle descriptor = fontDescriptor(object);
                if (descriptor.isDictionary() && embedded(descriptor))
                    file.subsetsByBaseFont[text(object.getKey("/BaseFont").getName())].insert(descriptor.getObjectID());
            }
        }
        for (QPDFPageObjectHelper page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            QPDFObjectHandle box = page.getMediaBox();
            file.pageSizes << QStringLiteral("%1x%2")
                                  .arg(box.getArrayItem(2).getNumericValue() - box.getArrayItem(0).getNumericValue())
                                  .arg(box.getArrayItem(3).getNumericValue() - box.getArrayItem(1).getNumericValue());
            QStringList fonts;
            QPDFObjectHandle resources = page.getAttribute("/Resources", false).getKey("/Font");
            if (!resources.isDictionary()) resources = QPDFObjectHandle::newDictionary();
            for (auto [key, font] : resources.ditems()) {
                QPDFObjectHandle descriptor = fontDescriptor(font);
                if (descriptor.isDictionary() && embedded(descriptor))
                    fonts << text(descriptor.getKey("/FontName").getName());
            }
            file.pageFonts.push_back(fonts);
        }
        file.whole = !pdf.anyWarnings();
    } catch (const std::exception&) {
        return {};
    }
    if (!file.whole) return {};
    return file;
}
