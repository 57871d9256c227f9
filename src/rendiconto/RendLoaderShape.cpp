#include "rendiconto/RendLoaderShape.h"

#include "core/BlankTrim.h"
#include "core/LineViews.h"
#include "core/ProgramFolder.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/RendRecordReader.h"
#include "services/LoaderRun.h"

#include <algorithm>
#include <limits>

namespace rendiconto {

bool esegui(ContestoCaricamentoRend& contesto, const QString& nome, const RitentaInDebug& ritenta,
            const std::function<bool()>& corpo) {
    const bool riga = ritenta.prova == RitentaInDebug::Prova::RigaDiComando;
    kl::DebugRetry retry(ritenta.testo,
                         riga ? kl::DebugRetry::When::CommandLineIsDebug : kl::DebugRetry::When::RunModeIsDebug);
    if (ritenta.prova == RitentaInDebug::Prova::Mai) retry.maxAttempts(1);
    if (ritenta.messaggio != RitentaInDebug::Messaggio::Testo) retry.withoutBox();
    std::function<void(const kl::AppError&)> mostra;
    if (ritenta.messaggio == RitentaInDebug::Messaggio::Descrizione)
        mostra = [&retry](const kl::AppError& e) {
            if (retry.offered()) kl::MsgBox(e.description());
        };
    if (ritenta.messaggio == RitentaInDebug::Messaggio::Errore)
        mostra = [&retry, &contesto](const kl::AppError&) {
            if (retry.offered()) kl::MsgBox(contesto.ErroreCaricamento);
        };
    return caricamento::esegui(contesto.ErroreCaricamento, nome, retry, mostra, corpo);
}

void scorriFile(ContestoCaricamentoRend& contesto, const QString& percorso, const Scorrimento& modo,
                const std::function<void(const Campi& campi)>& riga) {
    // The file's text is decoded once and its lines are views into it.
    const VisteRighe linee = caricamento::righeViste(kl::inProgramFolder(percorso));
    AvanzamentoRendiconto& barra = contesto.avanzamento;
    if (modo.dimensionaBarra) {
        barra.impostaMassimo(static_cast<int>(std::clamp<qsizetype>(linee.size(), 1, std::numeric_limits<int>::max())));
        barra.impostaValore(1);
    }
    if (!modo.didascalia.isNull()) barra.impostaDidascalia(modo.didascalia);
    barra.ridisegnaAttesa();
    for (const QStringView linea : linee) {
        // The reader is lent the line (blanks cut or not) in the file's
        // text, without a copy of its own.
        const QStringView letta = modo.togliSpazi ? senzaSpaziAgliEstremi(linea) : linea;
        ScomponiRecordRendiconti(contesto, QString::fromRawData(letta.constData(), letta.size()));
        avanzaBarra(barra);
        riga(contesto.CampiRecordRend);
    }
}

bool scorriFileFinoARifiuto(ContestoCaricamentoRend& contesto, const QString& percorso, const Scorrimento& modo,
                            const std::function<bool(const Campi& campi)>& riga) {
    struct Fermata {};
    try {
        scorriFile(contesto, percorso, modo, [&](const Campi& campi) {
            if (!riga(campi)) throw Fermata{};
        });
    } catch (const Fermata&) {
        return false;
    }
    return true;
}

bool caricaConConteggioR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                            const QString& didascalia,
                            const std::function<bool(kl::Recordset& rs, const Campi& campi)>& riga) {
    const RitentaInDebug ritenta{RitentaInDebug::Prova::ModoEsecuzione, RitentaInDebug::Messaggio::Errore};
    return esegui(contesto, QStringLiteral("CaricaAttAziR140"), ritenta, [&] {
        auto rs = g_dbKL5500->openRecordset(tabella, kl::RecordsetType::Dynaset);
        const bool intero = scorriFileFinoARifiuto(contesto, nomeFile, {didascalia},
                                                   [&](const Campi& campi) { return riga(*rs, campi); });
        rs->close();
        return intero;
    });
}

void avanzaBarra(AvanzamentoRendiconto& avanzamento) {
    avanzamento.impostaValore(avanzamento.massimo() > avanzamento.valore() ? avanzamento.valore() + 1
                                                                           : avanzamento.massimo());
}

}  // namespace rendiconto
