#include "services/LoaderWindow.h"

#include "core/ProgramFolder.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/ProgramPath.h"
#include "services/DecodingTableLayouts.h"

#include <QFile>
#include <QStringList>
#include <limits>

namespace {

constexpr qsizetype kLunghezzaMassimaRiga = 32767;

QStringList fileDellaLista(const QString& nomeLista) {
    if (nomeLista == QLatin1String("AggTabel")) {
        QStringList nomi;
        for (const TracciatoTabellaDecodifica& t : TracciatiTabelleDecodifica()) nomi << t.file;
        return nomi;
    }
    if (nomeLista == QLatin1String("InstallaAggiorna"))
        return {QStringLiteral("kl_oper.txt"),        QStringLiteral("kl_compo.txt"),
                QStringLiteral("kl_corsi.txt"),       QStringLiteral("kl_spese.txt"),
                QStringLiteral("AziendeCorsi.txt"),   QStringLiteral("Verbali.txt"),
                QStringLiteral("Caratteristiche.txt")};
    return {};
}

}  // namespace

void ScomponiRecordInCampi(std::span<QString> campi, QStringView riga, bool scartaVuotiOltre, const QString& nome) {
    riempiCampi(campi, [&](size_t& numero) {
        if (riga.size() > kLunghezzaMassimaRiga) kl::raiseError(kl::err::Overflow, nome);
        qsizetype pos = 1;
        while (pos < riga.size()) {
            if (numero >= campi.size()) {
                if (!scartaVuotiOltre || riga.at(pos) != QChar('#')) kl::raiseError(kl::err::SubscriptOutOfRange, nome);
                ++numero;
                pos += 3;
                continue;
            }
            const qsizetype chiusura = chiusuraCampo(riga, pos);
            if (chiusura < 0) kl::raiseError(kl::err::Overflow, nome);
            copiaCampo(campi[numero], riga.sliced(pos, chiusura - pos));
            ++numero;
            pos = chiusura + 3;
        }
    });
}

void ScomponiRecordScarico(FinestraCaricamento& finestra, QStringView riga) {
    ScomponiRecordInCampi(finestra.CampiScarico, riga, false, QStringLiteral("ScomponiRecordScarico"));
}

qint64 ContaRigheFile(const QString& percorso) {
    QFile file(kl::programpath::resolve(percorso));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return 0;
    // Lines end at CR LF, LF or CR, as the text files are read.
    qint64 righe = 0;
    bool inRiga = false;
    char precedente = 0;
    char c = 0;
    while (file.getChar(&c)) {
        if (c == '\n') {
            if (precedente != '\r') ++righe;
            inRiga = false;
        } else if (c == '\r') {
            ++righe;
            inRiga = false;
        } else {
            inRiga = true;
        }
        precedente = c;
    }
    return righe + (inRiga ? 1 : 0);
}

void ImpostaBarraCaricamento(FinestraCaricamento& finestra, const QString& nomeLista) {
    finestra.impostaValoreBarra(0);
    qint64 totale = 0;
    for (const QString& nome : fileDellaLista(nomeLista)) totale += ContaRigheFile(kl::inProgramFolder(nome));
    const qint64 massimo = std::min<qint64>(totale, std::numeric_limits<int>::max());
    finestra.impostaIntervalloBarra(0, static_cast<int>(massimo));
}
