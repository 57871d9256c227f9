#include "WorkbookFiles.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <zip.h>

namespace sheet_test {

QString writeArchive(const QString& path, const QList<QPair<QString, QByteArray>>& parts) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot create the archive");
    for (const auto& [name, data] : parts) {
        void* copy = std::malloc(size_t(data.size()) + 1);
        std::memcpy(copy, data.constData(), size_t(data.size()));
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(data.size()), 1);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("cannot add a part");
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write the archive");
    return path;
}

QList<QPair<QString, QByteArray>> workbookParts(const QList<QByteArray>& sheets, int activeTab,
                                                const QByteArray& styles, const QByteArray& sharedStrings,
                                                const QByteArray& workbookPr) {
    QList<QPair<QString, QByteArray>> parts;
    parts.append({QStringLiteral("[Content_Types].xml"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                  "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"});
    parts.append({QStringLiteral("_rels/.rels"),
                  "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                  "<Relationship Id=\"rId1\" "
                  "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                  "Target=\"xl/workbook.xml\"/></Relationships>"});
    QByteArray rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    QByteArray list;
    for (int i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        rels += "<Relationship Id=\"rS" + n +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"/xl/worksheets/sheet" +
                n + ".xml\"/>";
        list += "<sheet name=\"Foglio" + n + "\" sheetId=\"" + n + "\" r:id=\"rS" + n + "\"/>";
        parts.append({QString::fromLatin1("xl/worksheets/sheet" + n + ".xml"), sheets[i]});
    }
    if (!styles.isEmpty()) {
        rels +=
            "<Relationship Id=\"rSt\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
            "Target=\"styles.xml\"/>";
        parts.append({QStringLiteral("xl/styles.xml"), styles});
    }
    if (!sharedStrings.isEmpty()) {
        rels +=
            "<Relationship Id=\"rSs\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
            "Target=\"sharedStrings.xml\"/>";
        parts.append({QStringLiteral("xl/sharedStrings.xml"), sharedStrings});
    }
    parts.append({QStringLiteral("xl/_rels/workbook.xml.rels"), rels + "</Relationships>"});
    parts.append({QStringLiteral("xl/workbook.xml"),
                  "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                  "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
                      workbookPr + "<bookViews><workbookView activeTab=\"" + QByteArray::number(activeTab) +
                      "\"/></bookViews><sheets>" + list + "</sheets></workbook>"});
    return parts;
}

QByteArray sheetXml(const QByteArray& rows, bool prefixed) {
    if (prefixed)
        return "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData>" +
               rows + "</x:sheetData></x:worksheet>";
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows +
           "</sheetData><sheetProtection sheet=\"1\" objects=\"1\"/></worksheet>";
}

QByteArray partOf(const QString& path, const QString& part) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive) return "<no archive>";
    QByteArray content;
    zip_file_t* entry = zip_fopen(archive, part.toUtf8().constData(), 0);
    if (entry) {
        char buffer[4096];
        zip_int64_t got;
        while ((got = zip_fread(entry, buffer, sizeof buffer)) > 0) content.append(buffer, qsizetype(got));
        zip_fclose(entry);
    } else {
        content = "<no part>";
    }
    zip_discard(archive);
    return content;
}

}  // namespace sheet_test
