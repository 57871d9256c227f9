// The two exchange files of the teacher register, imported on the sample
// dossier: the teachers (AnagDocExt.txt) or, by the first byte, their
// assignments to courses (DocCorsiExt.txt), the rest of the input being the
// file. A malformed line is refused into the log, never a crash; every
// line is imported or refused at most once; the file becomes .Rec only
// when it was read to its end.

#include "FuzzDossier.h"
#include "FuzzSupport.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registers/ScambioAnagrafiche.h"
#include "registers/ScambioDocentiCorsi.h"

#include <QFile>

namespace {

qint64 righe(const QString& tabella) {
    const auto rs =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT Count(*) FROM ") + tabella, kl::RecordsetType::Snapshot);
    return qint64(rs->field(0).numberValue());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::apriPratica(fuzz::Ricevute::Condivise);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::apriPratica(fuzz::Ricevute::Condivise);
    const bool anagrafiche = data[0] % 2 == 0;
    const QString nome = anagrafiche ? QStringLiteral("AnagDocExt") : QStringLiteral("DocCorsiExt");
    const QByteArray file = fuzz::bytesOf(data + 1, size - 1);
    for (const char* resto : {".Rec", ".LOG"}) QFile::remove(kl::inProgramFolder(nome + QLatin1String(resto)));
    fuzz::scriviInCartella(nome + QStringLiteral(".txt"), file);
    const qsizetype linee = kl::textfile::windows1252Lines(file).size();
    const QString tabella = anagrafiche ? QStringLiteral("DocentiAnagrafica") : QStringLiteral("DocentiCorsi");
    fuzz::verificaCaricamento([&] {
        const qint64 prima = righe(tabella);
        const EsitoImportazione esito = anagrafiche ? CaricaAnagDocTxt() : CaricaDocCorsiTxt();
        if (esito.importati + esito.scartati > linee) fuzz::invariantBroken("more records handled than lines");
        if (anagrafiche && righe(tabella) != prima + esito.importati)
            fuzz::invariantBroken("the teachers added are not the ones counted");
        if (!anagrafiche && righe(tabella) > prima + esito.importati)
            fuzz::invariantBroken("more assignments added than counted");
        const bool letto = esito.fine == FineImportazione::Completa;
        if (letto != QFile::exists(kl::inProgramFolder(nome + QStringLiteral(".Rec"))) ||
            letto == QFile::exists(kl::inProgramFolder(nome + QStringLiteral(".txt"))))
            fuzz::invariantBroken("the file renamed without being read to its end, or read and not renamed");
        if (esito.scartati > 0 && esito.log.isEmpty()) fuzz::invariantBroken("refused records with no log");
        return true;
    });
    return 0;
}
