// Lines of the downloaded dossier and decoding files: split into the
// loaders' fields, an amount read by the currency rule, the identity of a
// downloaded dossier read from its first line, and a file's lines walked
// as views into its text (the same lines as the file reader's).
// The identity keeps to its readers' rules.

#include "FuzzSupport.h"
#include "services/LoaderWindow.h"

#include "platform/base/AppError.h"
#include "core/LineViews.h"
#include "core/LireEuro.h"
#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"
#include "maintenance/DownloadControlLine.h"
#include "core/Globals.h"

#include <QTemporaryFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString line = fuzz::textOf(data, size);
    FinestraCaricamentoMuta finestra;
    try {
        ScomponiRecordScarico(finestra, line);
        ConvertiImportoScaricato(finestra.CampiScarico[5], finestra.CampiScarico[9]);
    } catch (const kl::AppError&) {
    }
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList attese = kl::textfile::windows1252Lines(bytes);
    const auto copie = [](const VisteRighe& viste) {
        QStringList righe;
        for (const QStringView riga : viste) righe << riga.toString();
        return righe;
    };
    if (copie(VisteRighe(kl::windows1252::decode(bytes))) != attese) fuzz::invariantBroken("lines as views");
    if (copie(VisteRighe(QByteArrayView(bytes))) != attese) fuzz::invariantBroken("lines as views of the bytes");
    // Never raises: an unreadable line gives the empty dossier number.
    QTemporaryFile file;
    if (file.open()) {
        file.write(reinterpret_cast<const char*>(data), qint64(size));
        file.close();
        // What is stored keeps to the fields' readers: a year of four
        // digits, a dossier number that fits its column.
        g_AnnGestScaricata = QStringLiteral("?");
        const QString numero = LeggiFileControlloScarico(file.fileName());
        if (g_AnnGestScaricata != QLatin1String("?")) {
            if (g_AnnGestScaricata.size() != 4) fuzz::invariantBroken("a year not of four digits was stored");
            for (const QChar c : g_AnnGestScaricata)
                if (c < u'0' || c > u'9') fuzz::invariantBroken("a year not of four digits was stored");
        }
        if (numero.size() > 20 || numero.contains(QChar(0)) || numero.contains(u'\r') || numero.contains(u'\n'))
            fuzz::invariantBroken("a dossier number its column cannot hold was read");
    }
    return 0;
}
