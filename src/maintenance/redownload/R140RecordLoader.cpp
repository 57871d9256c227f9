#include "maintenance/redownload/R140RecordLoader.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "maintenance/closing/ClosingFiles.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/RendLoadContext.h"
#include "rendiconto/RendRecordReader.h"
#include "services/LoaderRun.h"

bool CaricaRecordR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                      const OpzioniRecordR140& opzioni, AttesaScarico* attesa,
                      const std::function<bool(kl::Recordset& rs, const rendiconto::Campi& campi)>& record) {
    const rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::ModoEsecuzione,
                                             rendiconto::RitentaInDebug::Messaggio::Testo, QStringLiteral("RESUME")};
    return rendiconto::esegui(contesto, opzioni.etichetta, ritenta, [&] {
        auto rs = g_dbKL5500->openRecordset(tabella, kl::RecordsetType::Dynaset);
        QStringList linee = caricamento::righe(kl::inProgramFolder(nomeFile));
        if (opzioni.soloPrimaRiga) {
            if (linee.isEmpty()) kl::raiseError(kl::err::InputPastEndOfFile, opzioni.etichetta);
            linee = linee.mid(0, 1);
        }
        for (const QString& linea : linee) {
            ScomponiRecordRendiconti(contesto, senzaSpaziAgliEstremi(linea));
            if (!record(*rs, contesto.CampiRecordRend)) {
                rs->close();
                return false;
            }
        }
        rs->close();
        if (!linee.isEmpty()) SegnalaControlloDati(attesa, true);
        return true;
    });
}
