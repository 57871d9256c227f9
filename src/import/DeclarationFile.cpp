#include "import/DeclarationFile.h"

#include "core/BlankTrim.h"
#include "core/LineInput.h"
#include "core/MessageLines.h"
#include "import/FieldValues.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "services/LoaderWindow.h"

#include <span>

namespace {

const QString kTitoloErrore = QStringLiteral("DICHIARAZIONE DI SPESA");

// The checks of line 2 trap their own errors: they show them and refuse.
template <typename Controllo>
bool controlloSecondaRiga(const QString& nome, Controllo controllo) {
    try {
        return controllo();
    } catch (const kl::AppError& e) {
        kl::MsgBox(nome + QStringLiteral(" - ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                   kl::vbCritical, kTitoloErrore);
        return false;
    }
}

// Line 2 split into the fields; false when the file has no line 2.
bool scomponiSecondaRiga(Importazione& imp, const QStringList& righe) {
    if (righe.size() < 2) return false;
    ScomponiRecordImporta(imp, righe.at(1));
    return true;
}

}  // namespace

QStringList RigheFileImporta(const QString& percorso) {
    QStringList righe = righeDelFile(kl::textfile::readAll(percorso));
    for (QString& riga : righe) riga = senzaSpaziAgliEstremi(riga);
    return righe;
}

void ScomponiRecordImporta(Importazione& imp, QStringView riga) {
    ScomponiRecordInCampi(std::span<QString>(imp.CampiRecordImporta), riga, false,
                          QStringLiteral("ScomponiRecordImporta"));
}

bool VerificaSeparatori(const QStringList& righe, const QString& separatore, const QString& delimitatore) {
    const QString traCampi = delimitatore + separatore + delimitatore;
    for (const QString& riga : righe) {
        if (riga.isEmpty() || !riga.startsWith(delimitatore) || !riga.endsWith(delimitatore)) return false;
        qsizetype pos = 1;
        while (pos < riga.size() - 1) {
            if (riga.at(pos) != delimitatore.at(0)) {
                ++pos;
                continue;
            }
            if (QStringView(riga).mid(pos, traCampi.size()) != traCampi) return false;
            pos += traCampi.size();
        }
    }
    return true;
}

bool VerificaPrimaUltimaRiga(const QStringList& righe, const QString& prima, const QString& ultima,
                             qint64 totaleRighe) {
    if (righe.isEmpty() || righe.first() != prima) return false;
    return totaleRighe >= 1 && totaleRighe <= righe.size() && righe.at(totaleRighe - 1) == ultima;
}

bool Ctrl_Operatore(Importazione& imp, const QStringList& righe, const QString& grupOpe, qint32 operatore) {
    return controlloSecondaRiga(QStringLiteral("Ctrl_Operatore"), [&] {
        if (!scomponiSecondaRiga(imp, righe)) return false;
        const auto& campi = imp.CampiRecordImporta;
        if (campi[0] != u"A" || campi[1] != grupOpe) return false;
        // The operator is compared as a number: a field that is none is a
        // type mismatch, as comparing it with the number would be.
        const std::optional<double> numero = NumeroDelFile(campi[2]);
        if (!numero) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("Ctrl_Operatore"));
        return *numero == double(operatore);
    });
}

bool Ctrl_Valuta(Importazione& imp, const QStringList& righe) {
    return controlloSecondaRiga(QStringLiteral("Ctrl_Valuta"), [&] {
        if (!scomponiSecondaRiga(imp, righe)) return false;
        const QString& valuta = imp.CampiRecordImporta[4];
        if (valuta == u"*L") {
            imp.ValutaImport = QStringLiteral("LIRE");
            return true;
        }
        if (valuta == u"*E") {
            imp.ValutaImport = QStringLiteral("EURO");
            return true;
        }
        return false;
    });
}

qint32 ContaRecordTipo(const QStringList& righe, QChar tipo) {
    qint32 conteggio = 0;
    for (const QString& riga : righe)
        if (riga.size() >= 2 && riga.at(1) == tipo) ++conteggio;
    return conteggio;
}

QString MotivoRifiutoFile(Importazione& imp, const QString& percorso, const QString& grupOpe, qint32 operatore,
                          QStringList* righeLette) {
    QStringList letto;
    QStringList& righe = righeLette ? *righeLette : letto;
    righe.clear();
    try {
        righe = RigheFileImporta(percorso);
    } catch (const kl::AppError&) {
        return QStringLiteral("il file non può essere letto.");
    }
    // Counted as the checks and the staging read the lines: a lone LF stays
    // inside its line.
    imp.NumeroRigheFile = righe.size();
    if (imp.NumeroRigheFile == 0) return QStringLiteral("il file è vuoto.");
    if (imp.NumeroRigheFile > kMassimoRigheImporta)
        return QStringLiteral("il file contiene più di ") + QString::number(kMassimoRigheImporta) +
               QStringLiteral(" righe.");
    if (!VerificaSeparatori(righe, QStringLiteral(","), QStringLiteral("#")))
        return QStringLiteral("il separatore dei campi non è sempre ','") + kACapo + QStringLiteral("oppure\n\r") +
               QStringLiteral("il delimitatore dei campi non è sempre '#'");
    if (!VerificaPrimaUltimaRiga(righe, kPrimaRigaImporta, kUltimaRigaImporta, imp.NumeroRigheFile))
        return QStringLiteral("la prima riga del file non è '") + kPrimaRigaImporta + QStringLiteral("'") + kACapo +
               QStringLiteral("oppure\n\r") + QStringLiteral("l'ultima riga del file non è '") + kUltimaRigaImporta +
               QStringLiteral("'");
    if (!Ctrl_Operatore(imp, righe, grupOpe, operatore))
        return QStringLiteral(
                   "la seconda riga del file non presenta tipo record A, oppure il file non si riferisce "
                   "all'Operatore ") +
               grupOpe + QStringLiteral(" - ") + QString::number(operatore);
    if (!Ctrl_Valuta(imp, righe))
        return QStringLiteral(
            "la seconda riga del file non presenta come ultimo campo l'indicazione della valuta "
            "(*L o *E).");
    if (ContaRecordTipo(righe, u'Z') != 2) return QStringLiteral("Le righe con tipo record 'Z' devono essere solo 2");
    if (ContaRecordTipo(righe, u'A') != 1) return QStringLiteral("Le righe con tipo record 'A' devono essere solo 1");
    const qint32 nB = ContaRecordTipo(righe, u'B');
    const qint32 nC = ContaRecordTipo(righe, u'C');
    if ((nB > 0 && nC < nB) || (nB == 0 && nC > 0))
        return QStringLiteral(
            "Si è verificato il seguente errore: le righe con tipo record 'C' sono in numero "
            "inferiore a quelle con tipo record 'B'; oppure queste ultime sono 0 mentre c'è "
            "almeno una riga con tipo record 'C'.");
    return QString();
}

void MostraRifiutoFile(const QString& percorso, const QString& motivo) {
    kl::MsgBox(QStringLiteral("File: ") + percorso + kACapo + motivo + kACapo + kACapo +
                   QStringLiteral("Impossibile importare il file"),
               kl::vbCritical, QStringLiteral("Controllo File di importazione"));
}
