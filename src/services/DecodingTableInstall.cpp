#include "services/DecodingTableInstall.h"

#include "core/BlankTrim.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/Processes.h"
#include "core/ProgramFolder.h"
#include "core/ReplyColumnValue.h"
#include "core/ReplyFieldRefusal.h"
#include "core/SplashScreenClose.h"
#include "core/SqlLiterals.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ProgramPath.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"
#include "services/ServiceProtocol.h"

#include <QFileInfo>

#include <algorithm>
#include <span>
#include <vector>

bool g_InstallaTabDecodifica = false;

namespace {

const QString kTitoloTabelle = QStringLiteral("Installazione/Aggiornamento tabelle di decodifica");

// The fields of a line the final-report window's run splits.
constexpr int kCampiRigaRendiconto = 61;

// The text "NULL", in any letter case, stands for a Null value.
bool campoNullo(const QString& campo) { return campo.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0; }

bool esisteNelProgramma(const QString& nome) {
    return QFileInfo::exists(kl::programpath::resolve(kl::inProgramFolder(nome)));
}

// A key field "NULL" is written as Null, so it finds the row whose key is
// Null (a general row of CaratteristicheDecurtazioni), not a text "NULL".
QString criterioChiave(const TracciatoTabellaDecodifica& t, const std::vector<QString>& campi) {
    QStringList parti;
    for (int k = 0; k < t.numeroChiavi; ++k) {
        const QString& valore = campi[size_t(k)];
        if (campoNullo(valore))
            parti << t.colonne[k] + QStringLiteral(" Is Null");
        else
            parti << t.colonne[k] + QStringLiteral("=") +
                         (t.chiaviTesto[k] ? sqlTesto(valore) : caricamento::numeroCriterio(valore));
    }
    return parti.join(QStringLiteral(" AND "));
}

// The question on an empty file of a table, asked when the table's turn
// comes: false when the user chose to end the program.
bool confermaFileVuoto(const TracciatoTabellaDecodifica& t) {
    const QString percorso = kl::inProgramFolder(t.file);
    if (!esisteNelProgramma(t.file) || !FileVuoto(kl::programpath::resolve(percorso))) return true;
    ChiudiSplashScreen();
    const QString domanda = QStringLiteral("ATTENZIONE: il file ") + percorso +
                            QStringLiteral(
                                " è vuoto. Continuare l'operazione di aggiornamento sulle altre "
                                "tabelle (scegliendo No il programma uscirà a Windows) ?");
    return kl::MsgBox(domanda, kl::vbYesNo, kTitoloTabelle) != kl::Answer::No;
}

// The number as the message writes it: the final-report window's run keeps
// a sign position (a blank before a positive number).
QString numeroErrore(int numero, bool conSegno) {
    const QString testo = QString::number(numero);
    return conSegno && numero >= 0 ? QStringLiteral(" ") + testo : testo;
}

// One table in its own savepoint: on an error its message, then the retry
// of the "DEBUG" run mode (not in the final-report window's run) or the end
// of the program.
void caricaConMessaggio(FinestraCaricamento& finestra, const TracciatoTabellaDecodifica& t, bool svuota,
                        const OpzioniTabelleDecodifica& opzioni) {
    const QString percorso = kl::inProgramFolder(t.file);
    qint64 record = 0;
    kl::DebugRetry retry(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    if (opzioni.rendiconto) retry.maxAttempts(1);
    retry.onError([&](const kl::AppError& e) {
        ChiudiSplashScreen();
        kl::MsgBox(QStringLiteral("Errore ") + numeroErrore(e.number(), opzioni.rendiconto) + QStringLiteral(" --> ") +
                       e.description() + QStringLiteral("\n\r") +
                       QStringLiteral("durante l'aggiornamento della tabella ") + t.tabella +
                       QStringLiteral(", record ") + QString::number(record + 1) + QStringLiteral(".") +
                       QStringLiteral("\n\r") + QStringLiteral("Impossibile continuare."),
                   kl::vbCritical, kTitoloTabelle);
    });
    const bool svuotaSempre =
        t.svuotaInOgniModo && (!opzioni.rendiconto || t.tabella == QLatin1String("CdC_Ms_Azienda"));
    const int campi = opzioni.rendiconto ? kCampiRigaRendiconto : FinestraCaricamento::kNumCampiScarico;
    const bool fatto = retry.run([&] {
        kl::Transaction tabella(*g_dbKL5500);
        record = 0;
        if ((svuota || svuotaSempre) && esisteNelProgramma(t.file))
            g_dbKL5500->execute(QStringLiteral("DELETE FROM ") + t.tabella, kl::FailOnError);
        CaricaTabellaDecodifica(finestra, percorso, t, g_InstallaTabDecodifica, record, campi);
        tabella.commit();
    });
    if (!fatto) kl::EndProgram();
}

// The final-report window's run shows nothing but the busy pointer.
class CaricamentoSenzaFinestra : public FinestraCaricamentoMuta {
public:
    void mostraCursoreAttesa(bool attesa) override {
        if (attesa)
            PuntatoreAttesa();
        else
            PuntatoreNormale();
    }
};

}  // namespace

void CaricaTabellaDecodifica(FinestraCaricamento& finestra, const QString& percorso,
                             const TracciatoTabellaDecodifica& tracciato, bool installa, qint64& record,
                             int numeroCampi) {
    if (!QFileInfo::exists(kl::programpath::resolve(percorso))) return;
    kl::Database& db = *g_dbKL5500;
    if (installa) db.execute(QStringLiteral("DELETE FROM ") + tracciato.tabella, kl::FailOnError);
    auto rs = db.openRecordset(tracciato.tabella, kl::RecordsetType::Dynaset);
    const QStringList linee = caricamento::righe(percorso);
    record = 0;
    caricamento::mostraInizio(finestra, percorso, tracciato.tabella);
    std::vector<QString> campi(size_t(std::max(numeroCampi, int(tracciato.colonne.size()))));
    // Each column's kind and size, for its field's reader.
    std::vector<std::pair<int, int>> tipi;
    for (const QString& colonna : tracciato.colonne) {
        const int indice = rs->fieldIndex(colonna);
        tipi.emplace_back(rs->fieldType(indice), rs->fieldSize(indice));
    }
    for (const QString& linea : linee) {
        const QString riga = senzaSpaziAgliEstremi(linea);
        // An empty line would add a row of empty values (an empty text key
        // is a valid value): it is a malformed file.
        if (riga.isEmpty()) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("CaricaTabellaDecodifica"));
        ScomponiRecordInCampi(std::span<QString>(campi.data(), size_t(numeroCampi)), riga, false,
                              QStringLiteral("CaricaTabellaDecodifica"));
        // Every field read before the row is looked for or changed.
        std::vector<kl::Variant> valori;
        for (int k = 0; k < tracciato.colonne.size(); ++k) {
            const QString& campo = campi[size_t(k)];
            valori.push_back(
                campoNullo(campo)
                    ? kl::Variant::null()
                    : ValoreDiRisposta(ValorePerColonna(campo, tipi[size_t(k)].first, tipi[size_t(k)].second),
                                       {QStringLiteral("AGGIORNATABELLE"),
                                        tracciato.colonne[k] + QStringLiteral(" di ") + QFileInfo(percorso).fileName(),
                                        campo}));
        }
        if (installa) {
            rs->addNew();
        } else {
            rs->findFirst(criterioChiave(tracciato, campi));
            if (rs->noMatch())
                rs->addNew();
            else
                rs->edit();
        }
        for (int k = 0; k < tracciato.colonne.size(); ++k) rs->setField(tracciato.colonne[k], valori[size_t(k)]);
        rs->update();
        ++record;
        finestra.mostraRecord(QString::number(record));
        caricamento::avanzaBarra(finestra);
    }
}

bool AggiornaTabelleDecodifica(FinestraCaricamento& finestra, const OpzioniTabelleDecodifica& opzioni) {
    const bool installa = esisteNelProgramma(QStringLiteral("installa.tab"));
    const bool aggiorna = esisteNelProgramma(QStringLiteral("aggiorna.tab"));
    if (installa && aggiorna) {
        ChiudiSplashScreen();
        kl::MsgBox(QStringLiteral("Rilevata presenza di entrambi i files INSTALLA.TAB e AGGIORNA.TAB. ") +
                       QStringLiteral("\r\n") +
                       QStringLiteral("Ambiguità nell'operazione da eseguire sulle tabelle di decodifica. ") +
                       QStringLiteral("\r\n") +
                       QStringLiteral("Impossibile continuare. Si procederà con il caricamento della procedura senza "
                                      "alcuna modifica delle tabelle di decodifica."),
                   kl::vbCritical, QStringLiteral("Installa/Aggiorna tabelle di decodifica"));
        return false;
    }
    if (!installa && !aggiorna) return true;
    ChiudiSplashScreen();
    g_InstallaTabDecodifica = installa;
    const QString flag = kl::programpath::resolve(
        kl::inProgramFolder(installa ? QStringLiteral("installa.tab") : QStringLiteral("aggiorna.tab")));
    QFile::remove(flag);
    if (QFileInfo::exists(flag)) {
        kl::MsgBox(QStringLiteral("Impossibile installare/aggiornare tabelle di decodifica (file flag ") + flag +
                       QStringLiteral(" non cancellabile)."),
                   kl::vbCritical, kTitoloTabelle);
        return false;
    }
    // The final-report window's run shows the busy pointer alone.
    if (!opzioni.rendiconto)
        finestra.mostraComeAvanzamento(installa ? QStringLiteral("DICHIARAZIONE DI SPESA - Installaz. tab. di decodif.")
                                                : QStringLiteral("DICHIARAZIONE DI SPESA - Aggiorn. tab. di decodif."),
                                       installa ? QStringLiteral("INSTALLAZIONE TABELLE")
                                                : QStringLiteral("AGGIORNAMENTO TABELLE"));
    finestra.mostraCursoreAttesa(true);
    struct CursoreNormale {
        FinestraCaricamento& f;
        ~CursoreNormale() { f.mostraCursoreAttesa(false); }
    } cursore{finestra};
    ImpostaBarraCaricamento(finestra, QStringLiteral("AggTabel"));

    bool uscita = false;
    {
        kl::Transaction transazione(*g_dbKL5500);
        for (const TracciatoTabellaDecodifica& t : TracciatiTabelleDecodifica()) {
            if (!confermaFileVuoto(t)) {
                uscita = true;
                break;  // the tables already loaded are undone with the rest
            }
            caricaConMessaggio(finestra, t, opzioni.svuotaDirettiva && t.tabella == QLatin1String("Direttiva"),
                               opzioni);
            if (t.tabella == QLatin1String("Direttiva") && !opzioni.rendiconto) ForzaObbligoAllieviRendicontabili();
        }
        if (!uscita) transazione.commit();
    }
    if (uscita) {
        g_dbKL5500->close();
        kl::EndProgram();
    }
    for (const TracciatoTabellaDecodifica& t : TracciatiTabelleDecodifica()) {
        if (!esisteNelProgramma(t.file)) continue;
        SpostaFile(kl::inProgramFolder(t.file), kl::inProgramFolder(QStringLiteral("TabDecodCar\\") + t.file));
        if (t.tabella == QLatin1String("Direttiva") && !opzioni.rendiconto) g_TabDecodificaAggiornate = true;
    }
    return true;
}

bool AggiornaTabelleDecodifica(const OpzioniTabelleDecodifica& opzioni) {
    CaricamentoSenzaFinestra finestra;
    return AggiornaTabelleDecodifica(finestra, opzioni);
}

bool TabelleDecodificaAggiornate(const QString& documento, const std::function<bool()>& mostraScarico) {
    if (g_TabDecodificaAggiornate) return true;
    kl::MsgBox(
        righeMessaggio({QStringLiteral("Al fine di effettuare i controlli sulla corretta "),
                        QStringLiteral("compilazione del ") + documento + QStringLiteral(", verrà ora effettuato"),
                        QStringLiteral("l'aggiornamento delle TABELLE di DECODIFICA.")}));
    // A download that failed (and said so) has brought no table: the
    // update is not done, and the checks must not run on the old ones.
    const bool scaricato = mostraScarico();
    OpzioniTabelleDecodifica opzioni;
    opzioni.rendiconto = true;
    if (!scaricato || !AggiornaTabelleDecodifica(opzioni)) {
        kl::MsgBox(righeMessaggio(
            {QStringLiteral("L'aggiornamento delle tabelle di decodifica non è andato a buon fine,"),
             QStringLiteral("non è possibile proseguire con i controlli relativi alla "),
             QStringLiteral("corretta compilazione del ") + documento + QStringLiteral(". Ritentare l'operazione e,"),
             QStringLiteral("se il problema persiste, contattare l'assistenza tecnica riportando questo messaggio.")}));
        return false;
    }
    PuntatoreNormale();
    kl::MsgBox(QStringLiteral("Aggiornamento tabelle di decodifica effettuato."));
    g_TabDecodificaAggiornate = true;
    return true;
}
